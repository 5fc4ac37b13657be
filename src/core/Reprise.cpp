#include "core/Reprise.h"

#include "core/Compte.h"
#include "core/FichiersAnnee.h"
#include "core/HandOff.h"
#include "core/Module1.h"
#include "base/db/Database.h"
#include "base/files/Files.h"

namespace quenza {

namespace {

// The rows of table Usager of a database.
std::vector<std::pair<std::string, std::string>> Usagers(db::Database& base) {
    std::vector<std::pair<std::string, std::string>> usagers;
    db::Recordset rs(base, db::Selection{"Usager", {}});
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) usagers.emplace_back(rs.Text("NumCompte"), rs.Text("Passe"));
    return usagers;
}

// The new year's file of a year end is a whole account file of the old year's
// user: a sound account file (VerifieFichierCompte) holding the old file's one
// user row, one month in progress, both category lists and the twenty-four
// month tables.
bool SuiteComplete(const std::string& nouveau, const std::string& ancien) {
    if (!VerifieFichierCompte(nouveau).empty()) return false;
    try {
        auto base = db::Database::open(nouveau);
        auto origine = db::Database::open(ancien);
        const auto usagers = Usagers(*base);
        if (usagers.size() != 1 || usagers != Usagers(*origine)) return false;
        if (db::Recordset(*base, db::Selection{"Mois", {}}).RecordCount() != 1) return false;
        for (const char* table : {"Rubriques", "Rubriqueseng"}) db::Recordset(*base, db::Selection{table, {}});
        for (int mois = 1; mois <= 12; ++mois)
            for (const bool francais : {true, false})
                base->exec("SELECT count(*) FROM \"" + NomTableMois(mois, francais) + "\"");
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

// The account file of the year before (after) an account year file's name
// found in dossier whatever its letter case, "" when there is none.
std::string Voisin(const std::string& dossier, const std::string& nom, int decalage) {
    const std::string annee = AnneeDuNom(nom);
    if (annee.empty()) return {};
    const int voisine = std::stoi(annee) + decalage;
    if (voisine < 1000 || voisine > 9999) return {};
    return files::TrouveFichier(dossier, nom.substr(0, nom.size() - 8) + std::to_string(voisine) + ".kad");
}

// An archive copy of the year file ancien (same name, any letter case) that is
// that file byte for byte; "" when there is none.
std::string CopieArchivee(const std::string& dossier, const std::string& archives, const std::string& ancien) {
    const std::string copie = files::TrouveFichier(archives, ancien);
    return !copie.empty() && files::MemeContenu(dossier + ancien, archives + copie) ? copie : std::string();
}

}  // namespace

int ReprendFinsAnnee(const std::string& dossier) {
    const std::string d = files::AvecSeparateur(dossier);
    const std::string archives = d + "Archives/";
    int n = 0;
    // Cut short while the new year's file was under its making name. Settled
    // first, while the old year it names is still in place.
    const std::string fin = NomEnConstruction("");
    for (const std::string& enCours : files::ListeFichiers(d, "*.kad" + fin)) {
        const std::string nouveau = enCours.substr(0, enCours.size() - fin.size());
        const std::string ancien = Voisin(d, nouveau, -1);
        if (ancien.empty()) continue;
        if (files::TrouveFichier(d, nouveau).empty()) {
            const std::string copie = CopieArchivee(d, archives, ancien);
            if (!copie.empty() && files::Supprime(archives + copie)) ++n;
        }
        for (const std::string& f : {enCours, enCours + "-journal"})
            if (files::Supprime(d + f)) ++n;
    }
    // Cut short after the new year's file was put in place.
    for (const std::string& ancien : files::ListeFichiers(d, "*.kad")) {
        const std::string nouveau = Voisin(d, ancien, 1);
        if (nouveau.empty() || files::Existe(d + ancien + "-journal")) continue;
        if (CopieArchivee(d, archives, ancien).empty() || !SuiteComplete(d + nouveau, d + ancien)) continue;
        if (files::Supprime(d + ancien)) ++n;
    }
    return n;
}

}  // namespace quenza
