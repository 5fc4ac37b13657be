#include "core/Sauvegarde.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/db/Database.h"
#include "base/files/Verrou.h"
#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/FichiersAnnee.h"

namespace fs = std::filesystem;

namespace quenza {

namespace {

constexpr const char* kSousDossierArchives = "Archives/";

// The names of the program's own small files: restored under these names when
// the data folder holds no file of that name in any case.
const char* const kNomsProgramme[] = {"Base.ruv", "Langue.dat", "Sauve.ruv", "Lire.ruv", "Ecrire.ruv", "Modif.ruv"};

bool contientNom(const std::vector<std::string>& noms, const std::string& nom) {
    return std::any_of(noms.begin(), noms.end(), [&](const std::string& n) { return files::MemeNomFichier(n, nom); });
}

void ajouteNom(std::vector<std::string>& noms, const std::string& nom) {
    if (!contientNom(noms, nom)) noms.push_back(nom);
}

bool fichierOrdinaire(const std::string& chemin) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(chemin, ec));
}

// dossier holds an entry spelt exactly nom (a medium that ignores letter case
// would answer for any spelling).
bool entreeExacte(const fs::path& dossier, const std::string& nom) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(dossier / nom, ec))) return false;
    for (fs::directory_iterator it(dossier, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string() == nom) return true;
    return false;
}

std::string nomDe(const std::string& chemin) { return fs::path(chemin).filename().string(); }

// The line of the list's section that names a program folder's copies in the
// backup's archives: the program folder's line (ending with "/") followed by
// "/Archives/". A folder's own line, made from its absolute form, never holds
// "//", so the two kinds of sections cannot be taken for each other.
std::string LigneArchives(const std::string& auteur) { return auteur + "/" + kSousDossierArchives; }

bool EstLigneArchives(const std::string& ligne) {
    const std::string fin = std::string("//") + kSousDossierArchives;
    return ligne.size() >= fin.size() && ligne.compare(ligne.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

bool NomFichierCompte(const std::string& nom) {
    return nom.size() > 4 && files::MemeNomFichier(nom.substr(nom.size() - 4), ".kad");
}

bool EstDossierProgramme(const std::string& dossier) {
    const fs::path d(files::SansSeparateur(dossier));
    std::error_code ec;
    if (dossier.empty() || !fs::is_directory(d, ec)) return false;
    return (entreeExacte(d, "Base.ruv") && fichierOrdinaire((d / "Base.ruv").string())) ||
           (entreeExacte(d, kNomProgramme) && fichierOrdinaire((d / kNomProgramme).string())) ||
           entreeExacte(d, files::kFichierVerrou);
}

RefusCible CibleRefusee(const std::string& cible, const std::string& programme, const std::string& donnees) {
    if (Trim(cible).empty()) return RefusCible::Vide;
    // The program folder is the data folder: neither it, nor a folder inside
    // it, nor a folder that holds it; a data folder read from the settings
    // counts as well.
    if (files::DansDossier(cible, programme) || files::DansDossier(programme, cible) ||
        (!donnees.empty() && files::DansDossier(cible, donnees)))
        return RefusCible::CeProgramme;
    // Another copy's folder, or a folder inside it.
    for (fs::path p = files::Normalise(cible);; p = p.parent_path()) {
        if (EstDossierProgramme(p.string())) return RefusCible::AutreProgramme;
        if (p == p.parent_path() || p.empty()) break;
    }
    return RefusCible::Aucun;
}

std::string NomCopie(const std::string& dossier, const std::string& nom) {
    const std::string majuscules = Majuscules(nom);
    const std::string existant = files::TrouveFichier(dossier, majuscules);
    return existant.empty() ? majuscules : existant;
}

std::string NomRestaure(const std::string& dossier, const std::string& nom, bool fichiersProgramme) {
    const std::string existant = files::TrouveFichier(dossier, nom);
    if (!existant.empty()) return existant;
    if (fichiersProgramme)
        for (const char* p : kNomsProgramme)
            if (files::MemeNomFichier(p, nom)) return p;
    return nom;
}

bool ArchiveANettoyer(const std::string& nom, int anneeCourante) {
    if (!NomFichierCompte(nom)) return false;
    // The four characters before ".kad" are the year, with or without an
    // account's name before them: a name of the year alone keeps its year.
    const std::string annee = AnneeDuNom("_" + nom);
    return (annee.empty() ? 0 : std::stoi(annee)) <= anneeCourante - 6;
}

// ---------------------------------------------------------------------------
// The backup.

EcritureSauvegarde::EcritureSauvegarde(std::string donnees, std::string cible, const std::string& programme)
    : donnees_(std::move(donnees)),
      cible_(std::move(cible)),
      auteur_(files::AvecSeparateur(files::Normalise(programme))),
      auteurArchives_(LigneArchives(auteur_)) {}

bool EcritureSauvegarde::ListeParUnAutre(const std::string& nom, bool archive) const {
    return std::any_of(autres_.begin(), autres_.end(), [&](const files::SectionListe& section) {
        return EstLigneArchives(section.auteur) == archive && contientNom(section.noms, nom);
    });
}

bool EcritureSauvegarde::EcritListe(const std::vector<std::string>& siens) {
    auto sections = autres_;
    sections.push_back({auteur_, siens});
    if (!archivesSiennes_.empty()) sections.push_back({auteurArchives_, archivesSiennes_});
    return files::EcritListe(liste_, sections);
}

bool EcritureSauvegarde::Prepare() {
    liste_ = cible_ + NomCopie(cible_, kListeSauvegarde);
    const std::string archivesCible = cible_ + kSousDossierArchives;
    anciens_.clear();
    archivesSiennes_.clear();
    autres_.clear();
    if (const auto lue = files::LitListe(liste_)) {
        for (const auto& section : *lue) {
            // Of this folder's earlier archives' copies, those still there
            // (the cleaning of the archives deletes some).
            if (section.auteur == auteurArchives_) {
                for (const auto& n : section.noms)
                    if (!files::TrouveFichier(archivesCible, n).empty()) ajouteNom(archivesSiennes_, n);
                continue;
            }
            // A section without its writer is a list of the older form: this
            // folder's, as the backups of one program folder wrote it.
            if (section.auteur != auteur_ && !section.auteur.empty()) {
                autres_.push_back(section);
                continue;
            }
            for (const auto& n : section.noms) ajouteNom(anciens_, n);
        }
    }
    fichiers_.clear();
    archives_.clear();
    nouveaux_.clear();
    refusees_.clear();
    comptesDus_ = comptesCopies_ = 0;
    std::vector<std::string> siens = anciens_;
    for (const auto& n : files::ListeFichiers(donnees_, kMotifsSauvegarde)) {
        const std::string copie = NomCopie(cible_, n);
        nouveaux_.push_back(copie);
        if (NomFichierCompte(n)) ++comptesDus_;
        if (ListeParUnAutre(copie, false)) {
            refusees_.push_back(cible_ + copie);
            continue;
        }
        fichiers_.push_back({donnees_ + n, cible_ + copie});
        ajouteNom(siens, copie);
    }
    const std::string archivesDonnees = donnees_ + kSousDossierArchives;
    for (const auto& n : files::ListeFichiers(archivesDonnees, "*")) {
        const std::string copie = NomCopie(archivesCible, n);
        if (NomFichierCompte(n)) ++comptesDus_;
        if (ListeParUnAutre(copie, true)) {
            refusees_.push_back(archivesCible + copie);
            continue;
        }
        archives_.push_back({archivesDonnees + n, archivesCible + copie});
        ajouteNom(archivesSiennes_, copie);
    }
    return EcritListe(siens);
}

IssueCopie EcritureSauvegarde::CopieFichier(const Copie& copie) {
    const bool compte = NomFichierCompte(copie.source);
    if (compte && !VerifieFichierCompte(copie.source).empty()) {
        endommages_.push_back(copie.source);
        return IssueCopie::Endommagee;
    }
    if (!files::CopieSure(copie.source, copie.destination)) {
        echecs_.push_back(copie.source);
        return IssueCopie::Echec;
    }
    if (compte) ++comptesCopies_;
    return IssueCopie::Copiee;
}

bool EcritureSauvegarde::Nettoie() {
    std::vector<std::string> siens;
    for (const auto& f : fichiers_)
        if (fichierOrdinaire(f.destination)) ajouteNom(siens, nomDe(f.destination));
    // A copy kept for another program folder's backups stays this folder's
    // too when this folder's backups wrote it before: which of them wrote it
    // last, nobody knows.
    for (const auto& r : refusees_)
        if (r == cible_ + nomDe(r) && contientNom(anciens_, nomDe(r))) ajouteNom(siens, nomDe(r));
    for (const auto& ancien : anciens_) {
        if (contientNom(nouveaux_, ancien) || ListeParUnAutre(ancien, false)) continue;
        const std::string trouve = files::TrouveFichier(cible_, ancien);
        if (trouve.empty() || !files::CorrespondMotif(trouve, kMotifsSauvegarde) || !fichierOrdinaire(cible_ + trouve))
            continue;
        if (!files::Supprime(cible_ + trouve)) ajouteNom(siens, trouve);
    }
    return EcritListe(siens);
}

bool EcritureSauvegarde::ActualiseReglages() {
    for (const auto& f : fichiers_) {
        if (!files::MemeNomFichier(nomDe(f.source), "Sauve.ruv") || !fichierOrdinaire(f.destination)) continue;
        if (!files::CopieSure(f.source, f.destination)) {
            echecs_.push_back(f.source);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// The restore.

std::vector<std::string> FichiersARestaurer(const std::string& sauvegarde) {
    std::vector<std::string> sources;
    for (const auto& n : files::ListeFichiers(sauvegarde, kMotifsSauvegarde)) sources.push_back(sauvegarde + n);
    return sources;
}

std::vector<std::string> ArchivesARestaurer(const std::string& sauvegarde) {
    const std::string archives = sauvegarde + kSousDossierArchives;
    std::vector<std::string> sources;
    for (const auto& n : files::ListeFichiers(archives, "*")) sources.push_back(archives + n);
    return sources;
}

Copie CopieRestauree(const std::string& source, const std::string& dossier, bool fichiersProgramme) {
    return {source, dossier + NomRestaure(dossier, nomDe(source), fichiersProgramme)};
}

bool RestaureFichier(const Copie& copie) {
    if (NomFichierCompte(copie.destination)) {
        const std::string journal = copie.destination + "-journal";
        if (files::Existe(journal)) {
            if (files::Existe(copie.destination)) db::VerifieFichier(copie.destination);
            files::Supprime(journal);
        }
    }
    return files::CopieSure(copie.source, copie.destination);
}

}  // namespace quenza
