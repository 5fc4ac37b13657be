// The hand-off files, their line format and layouts, and the return
// rule RetourMois. Files are bytes in Windows-1252 on disk and UTF-8 in memory.
#include "core/HandOff.h"

#include <algorithm>
#include <cmath>

#include "core/Conventions.h"
#include "base/files/Files.h"

namespace quenza {

LigneFichier LigneFichier::Nombre(double v) {
    // TexteNombre and one blank; a fraction takes the system's separator.
    std::string t = TexteNombre(v) + " ";
    const char sep = SeparateurDecimal();
    std::replace(t.begin(), t.end(), '.', sep);
    return {t};
}

// The new content goes to a temporary file beside the file, flushed to the
// disk, then renamed over it (files::EcritContenu): a failed write (a full disk,
// a kill) leaves the file as it was, never empty or half written. Nothing is ever appended. A text
// is written character for character (a text holding a line end of its own
// would read back as two lines; entry boxes cannot produce one).
bool EcrireFichier(const std::string& path, const std::vector<LigneFichier>& lignes) {
    std::string contenu;
    for (const LigneFichier& l : lignes) {
        contenu += Utf8VersCp1252(l.texte);
        contenu += "\r\n";
    }
    return files::EcritContenu(path, contenu, files::Ecriture::Echange);
}

// A line ends at CR LF, at LF alone or at CR alone (the classic Line Input took
// a lone CR as a line end too); a last line without an end counts; an empty
// file has no line.
// A file that cannot be read whole (a folder or a pipe of that name, a read
// error) gives no line, as a missing one does.
std::vector<std::string> LireLignes(const std::string& path) {
    std::vector<std::string> lignes;
    const auto lu = files::LitContenu(path);
    if (!lu) return lignes;
    const std::string& contenu = *lu;
    std::string courante;
    bool enCours = false;  // characters seen since the last line end
    for (std::size_t i = 0; i < contenu.size(); ++i) {
        const char c = contenu[i];
        if (c == '\r' || c == '\n') {
            lignes.push_back(Cp1252VersUtf8(courante));
            courante.clear();
            enCours = false;
            if (c == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') ++i;
        } else {
            courante += c;
            enCours = true;
        }
    }
    if (enCours) lignes.push_back(Cp1252VersUtf8(courante));
    return lignes;
}

std::string LigneTexte(const std::vector<std::string>& lignes, std::size_t k) {
    return k < lignes.size() ? lignes[k] : std::string();
}

double LigneNombre(const std::vector<std::string>& lignes, std::size_t k) {
    return k < lignes.size() ? ValeurTexte(lignes[k]) : 0.0;
}

// "Surrounding blanks" are spaces and tabs, as the classic Input # skipped them.
std::string LireLangue(const std::string& path) {
    const std::string premiere = LigneTexte(LireLignes(path), 0);
    std::string valeur = premiere.substr(0, premiere.find(','));
    const std::size_t a = valeur.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const std::size_t b = valeur.find_last_not_of(" \t");
    return valeur.substr(a, b - a + 1);
}

bool EcrireLangue(const std::string& path, const std::string& langue) {
    return EcrireFichier(path, {LigneFichier::Texte(langue)});
}

bool EcrireContexteMois(const std::string& path, const ContexteMois& c) {
    return EcrireFichier(path, {LigneFichier::Texte(c.mode), LigneFichier::Nombre(c.nombre),
                                LigneFichier::Texte(c.annee)});
}

ContexteMois LireContexteMois(const std::string& path) {
    const auto l = LireLignes(path);
    ContexteMois c;
    c.mode = LigneTexte(l, 0);
    c.nombre = LigneNombre(l, 1);
    c.annee = LigneTexte(l, 2);
    return c;
}

std::optional<ContexteMois> LireContexteMoisComplet(const std::string& path) {
    const auto l = LireLignes(path);
    if (l.size() < 3) return std::nullopt;
    return ContexteMois{l[0], ValeurTexte(l[1]), l[2]};
}

bool EcrireChoixRubrique(const std::string& path, const ChoixRubrique& c) {
    return EcrireFichier(path, {LigneFichier::Texte(c.rubrique), LigneFichier::Nombre(c.position)});
}

ChoixRubrique LireChoixRubrique(const std::string& path) {
    const auto l = LireLignes(path);
    ChoixRubrique c;
    c.rubrique = LigneTexte(l, 0);
    c.position = LigneNombre(l, 1);
    return c;
}

long PositionDansListe(double position, std::size_t taille) {
    if (!(position >= 0 && position < static_cast<double>(taille))) return -1;
    if (position != std::floor(position)) return -1;
    return static_cast<long>(position);
}

bool NommeRubrique(const std::string& texte, const std::string& nom) {
    if (Trim(nom).empty()) return false;
    return texte == nom || texte == Majuscules(nom);
}

std::string RubriqueDuChoix(const ChoixRubrique& c, const std::vector<std::string>& liste) {
    const long p = PositionDansListe(c.position, liste.size());
    if (p < 0) return {};
    const std::string& nom = liste[static_cast<std::size_t>(p)];
    return NommeRubrique(c.rubrique, nom) ? nom : std::string();
}

bool RubriqueListee(const std::string& texte, const std::vector<std::string>& liste, double nombre) {
    const std::size_t listees = nombre >= static_cast<double>(liste.size())
                                    ? liste.size()
                                    : static_cast<std::size_t>(std::max(0.0, nombre));
    return std::any_of(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(listees),
                       [&](const std::string& nom) { return NommeRubrique(texte, nom); });
}

bool EcrireCritereRecherche(const std::string& path, const CritereRecherche& c) {
    return EcrireFichier(path, {LigneFichier::Texte(c.texte), LigneFichier::Texte(c.code)});
}

CritereRecherche LireCritereRecherche(const std::string& path) {
    const auto l = LireLignes(path);
    CritereRecherche c;
    c.texte = LigneTexte(l, 0);  // whole; the search trims it itself
    c.code = LigneTexte(l, 1);
    return c;
}

bool EcrireEncour(const std::string& path) {
    return EcrireFichier(path, {LigneFichier::Texte("ENCOUR")});
}

bool EcrireEncourConsult(const std::string& path, double mois, double moisEnCours) {
    return EcrireFichier(path, {LigneFichier::Texte("CONSULT"), LigneFichier::Nombre(mois),
                                LigneFichier::Nombre(moisEnCours)});
}

bool EcrireEncourArchive(const std::string& path, double mois, const std::string& annee) {
    return EcrireFichier(path, {LigneFichier::Texte("ARCHIVE"), LigneFichier::Nombre(mois),
                                LigneFichier::Texte(annee)});
}

EtatEncour LireEncour(const std::string& path) {
    const auto l = LireLignes(path);
    EtatEncour e;
    e.mot = LigneTexte(l, 0);
    e.mois = LigneNombre(l, 1);
    e.ligne3 = LigneTexte(l, 2);
    return e;
}

bool RetourVersMoisEnCours(const std::string& encourPath) {
    return LigneTexte(LireLignes(encourPath), 0) == "ENCOUR";
}

namespace {
// A record identity read back from a number line: a whole number above 0, else 0.
std::int64_t IdentiteLue(const std::vector<std::string>& lignes, std::size_t k) {
    const double v = LigneNombre(lignes, k);
    if (!(v >= 1 && v <= 9007199254740992.0) || v != static_cast<double>(static_cast<std::int64_t>(v))) return 0;
    return static_cast<std::int64_t>(v);
}
}  // namespace

bool EcrireChoixPrelevement(const std::string& path, const ChoixPrelevement& c) {
    return EcrireFichier(path, {LigneFichier::Texte(c.libelle), LigneFichier::Nombre(c.position),
                                LigneFichier::Texte(c.ensemble),
                                LigneFichier::Nombre(static_cast<double>(c.identite))});
}

ChoixPrelevement LireChoixPrelevement(const std::string& path) {
    const auto l = LireLignes(path);
    ChoixPrelevement c;
    c.libelle = LigneTexte(l, 0);
    c.position = LigneNombre(l, 1);
    c.ensemble = LigneTexte(l, 2);
    c.identite = IdentiteLue(l, 3);
    return c;
}

bool EcrireChoixPrevision(const std::string& path, const ChoixPrevision& c) {
    return EcrireFichier(path, {LigneFichier::Nombre(c.position),
                                LigneFichier::Nombre(static_cast<double>(c.identite))});
}

ChoixPrevision LireChoixPrevision(const std::string& path) {
    const auto l = LireLignes(path);
    ChoixPrevision c;
    c.position = LigneNombre(l, 0);
    c.identite = IdentiteLue(l, 1);
    return c;
}

bool EcrireFicheModif(const std::string& path, const FicheModif& f) {
    return EcrireFichier(path, {LigneFichier::Texte(f.libelle), LigneFichier::Nombre(f.montant),
                                LigneFichier::Texte(f.reste), LigneFichier::Texte(f.date)});
}

FicheModifLue LireFicheModif(const std::string& path) {
    const auto l = LireLignes(path);
    return {LigneTexte(l, 0), LigneTexte(l, 1), LigneTexte(l, 2), LigneTexte(l, 3)};
}

bool EcrireFicheCheque(const std::string& path, const FicheCheque& f) {
    return EcrireFichier(path, {LigneFichier::Texte(f.rubrique), LigneFichier::Texte(f.numCheque),
                                LigneFichier::Texte(f.date), LigneFichier::Texte(f.libelle),
                                LigneFichier::Texte(f.montant)});
}

FicheCheque LireFicheCheque(const std::string& path) {
    const auto l = LireLignes(path);
    return {LigneTexte(l, 0), LigneTexte(l, 1), LigneTexte(l, 2), LigneTexte(l, 3), LigneTexte(l, 4)};
}

bool EcrireModePrevision(const std::string& path, const std::string& mot) {
    return EcrireFichier(path, {LigneFichier::Texte(mot)});
}

std::string LireModePrevision(const std::string& path) {
    const std::string mot = LigneTexte(LireLignes(path), 0);
    return mot.substr(0, mot.find(','));
}

namespace {
bool EcrirePosition(const std::string& path, double position) {
    return EcrireFichier(path, {LigneFichier::Nombre(position)});
}

std::optional<double> LirePosition(const std::string& path) {
    const auto l = LireLignes(path);
    if (l.empty()) return std::nullopt;
    return LigneNombre(l, 0);
}
}  // namespace

bool EcrireRubriquePrelevement(const std::string& path, double position) { return EcrirePosition(path, position); }
std::optional<double> LireRubriquePrelevement(const std::string& path) { return LirePosition(path); }
bool EcrireRubriqueAVoir(const std::string& path, double position) { return EcrirePosition(path, position); }
std::optional<double> LireRubriqueAVoir(const std::string& path) { return LirePosition(path); }

bool EcrireRubriqueMouvement(const std::string& path, const std::string& rubrique) {
    return EcrireFichier(path, {LigneFichier::Texte(rubrique)});
}

bool EcrireDepartMouvement(const std::string& path, const DepartMouvement& d) {
    return EcrireFichier(path, {LigneFichier::Texte(d.rubrique), LigneFichier::Texte(d.libelle)});
}

DepartMouvement LireDepartMouvement(const std::string& path) {
    const auto l = LireLignes(path);
    return {LigneTexte(l, 0), LigneTexte(l, 1)};
}

bool EcrireRechercheAnnee(const std::string& path, const DemandeRechercheAnnee& r) {
    return EcrireFichier(path, {LigneFichier::Texte(r.texte), LigneFichier::Texte(std::to_string(r.code)),
                                LigneFichier::Texte(r.lieu), LigneFichier::Texte(r.annee)});
}

DemandeRechercheAnnee LireRechercheAnnee(const std::string& path) {
    const auto l = LireLignes(path);
    DemandeRechercheAnnee r;
    r.texte = LigneTexte(l, 0);
    // The code is cast only when it fits an int; anything else is no criterion.
    const double code = LigneNombre(l, 1);
    r.code = code >= -1e9 && code <= 1e9 ? static_cast<int>(code) : 0;
    r.lieu = LigneTexte(l, 2);
    r.annee = LigneTexte(l, 3);
    return r;
}

bool EcrireReglagesSauvegarde(const std::string& path, const ReglagesSauvegarde& r) {
    return EcrireFichier(path, {LigneFichier::Texte(r.dossier), LigneFichier::Texte(r.donnees),
                                LigneFichier::Texte(r.date)});
}

std::optional<ReglagesSauvegarde> LireReglagesSauvegarde(const std::string& path) {
    const auto l = LireLignes(path);
    if (l.size() < 3) return std::nullopt;
    return ReglagesSauvegarde{l[0], l[1], l[2]};
}

std::string LireDossierSauvegarde(const std::string& path) { return LigneTexte(LireLignes(path), 0); }

std::string LireDateSauvegarde(const std::string& path) { return LigneTexte(LireLignes(path), 2); }

bool EcrireEncourRetourAnnee(const std::string& path, const std::string& annee, const std::string& anneeVue) {
    return EcrireFichier(path, {LigneFichier::Texte("ENCOUR"), LigneFichier::Texte(annee),
                                LigneFichier::Texte(anneeVue)});
}

bool AnneeValide(const std::string& annee) {
    return annee.size() == 4 &&
           std::all_of(annee.begin(), annee.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace quenza
