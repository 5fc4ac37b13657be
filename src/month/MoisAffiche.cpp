/*
 * Picks which month's data the month screen shows, going by the state word read from the Encour
 * file, and holds two small helpers on amounts and names.
 */
#include "month/MoisAffiche.h"

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "platform/system/Files.h"

namespace quenza {

bool ChoisitMoisAffiche(Module1& m) {
    const EtatEncour etat = LireEncour(m.Fichier("Encour"));
    if (etat.mot == "ENCOUR") {
        m.NomMois(m.NumMois);
        return true;
    }
    if (etat.mot != "ARCHIVE") return true;  // a consulted month of the open year

    // The year becomes part of a file name: only four digits pass.
    if (!AnneeValide(etat.ligne3) || m.PrefixeFichier.empty()) return false;
    const std::string dossier = sys::AvecSeparateur(m.DossierArchives);
    const std::string voulu = m.PrefixeFichier + etat.ligne3 + ".kad";
    std::string nom = sys::TrouveFichier(dossier, voulu);
    // With no match found in the folder, the wanted name is tried as written.
    if (nom.empty()) nom = voulu;
    std::unique_ptr<db::Database> archive;
    try {
        archive = db::Database::open(dossier + nom);
    } catch (const db::Error&) {
        // A failed open returns false with the current table and BaseCompte left as they were.
        return false;
    }
    // The current table is closed and BaseCompte replaced only once the archive has opened.
    m.FermeTable();
    m.BaseCompte = std::move(archive);
    m.NomMois(m.NumMois);
    return true;
}

double MontantLigne(const std::string& prix) { return PremierMontant(prix); }

bool MemeNom(const std::string& a, const std::string& b) { return Majuscules(a) == Majuscules(b); }

}  // namespace quenza
