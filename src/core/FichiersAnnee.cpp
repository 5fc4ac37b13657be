#include "core/FichiersAnnee.h"

#include <cctype>

#include "core/HandOff.h"
#include "base/files/Files.h"

namespace quenza {

std::string AnneeDuNom(const std::string& nomFichier) {
    // An account's name stands before the year.
    if (nomFichier.size() < 9 || nomFichier[nomFichier.size() - 9] == '/') return {};
    std::string fin = nomFichier.substr(nomFichier.size() - 4);
    for (auto& c : fin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string annee = nomFichier.substr(nomFichier.size() - 8, 4);
    return fin == ".kad" && AnneeValide(annee) ? annee : std::string();
}

std::string NomEnConstruction(const std::string& fichier) {
    return files::EnTemporaire(fichier, files::Ecriture::Construction);
}

namespace {

// Opens dossier + nom (found whatever its letter case) in place of BaseCompte;
// returns the name opened, "" when it could not be opened. The file already
// open, still the same file, stays open with the pages it read, unless they
// take more memory than a month's screen needs (the twelve months read
// whole): it is then opened anew, the memory given back.
std::string Ouvre(Module1& m, const std::string& dossier, const std::string& nom) {
    constexpr std::int64_t kPagesGardees = 1 << 20;
    const std::string d = files::AvecSeparateur(dossier);
    std::string trouve = files::TrouveFichier(d, nom);
    if (trouve.empty()) trouve = nom;
    const std::string chemin = d + trouve;
    if (m.BaseCompte && m.BaseCompte->path() == chemin && m.BaseCompte->sameFileAsOpened() &&
        m.BaseCompte->cachedBytes() <= kPagesGardees) {
        m.FermeTable();
        return trouve;
    }
    try {
        auto base = db::Database::open(chemin);
        m.FermeTable();
        m.BaseCompte = std::move(base);
        return trouve;
    } catch (const db::Error&) {
        return {};
    }
}

}  // namespace

bool OuvreAnnee(Module1& m, bool archive, const std::string& annee) {
    // The year and the account name become part of a file name.
    if (!AnneeValide(annee) || Trim(m.PrefixeFichier).empty()) return false;
    const std::string nom =
        Ouvre(m, archive ? m.DossierArchives : m.DossierDonnees, m.PrefixeFichier + annee + ".kad");
    if (nom.empty()) return false;
    (archive ? m.NomFichierArchive : m.NomFichierCompte) = nom;
    return true;
}

bool RouvreAnneeCourante(Module1& m) {
    if (m.NomFichierCompte.empty()) return false;
    return !Ouvre(m, m.DossierDonnees, m.NomFichierCompte).empty();
}

bool RetourAnneeCourante(Module1& m) {
    if (RouvreAnneeCourante(m)) return true;
    m.FermeTable();
    m.BaseCompte.reset();
    return false;
}

}  // namespace quenza
