// The small files through which one screen hands values to the next ("Encour",
// "Lire.ruv", "Ecrire.ruv", "Modif.ruv", "Langue.dat", "Sauve.ruv"): Windows-1252,
// one value per line, every line ended by CR LF, each file rewritten whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quenza {

// One line of a hand-off file, text or number.
struct LigneFichier {
    std::string texte;  // UTF-8 in memory
    static LigneFichier Texte(const std::string& t) { return {t}; }
    // TexteNombre plus one blank, with the system's separator for a fraction.
    static LigneFichier Nombre(double v);
};

// Rewrites path whole with the given lines (each ended by CR LF), through its
// temporary name for a hand-off file (files::Ecriture::Echange) renamed over it. Returns false when the file cannot
// be written; it then keeps its old content.
bool EcrireFichier(const std::string& path, const std::vector<LigneFichier>& lignes);
// The lines of path without their line ends, converted to UTF-8; an empty list
// when the file is missing or unreadable.
std::vector<std::string> LireLignes(const std::string& path);
// Line k (0-based) as a text: "" when the file is shorter.
std::string LigneTexte(const std::vector<std::string>& lignes, std::size_t k);
// Line k (0-based) as a number (ValeurTexte): 0 when missing.
double LigneNombre(const std::vector<std::string>& lignes, std::size_t k);

// The first value of "Langue.dat": the text up to the first comma or the end of
// the first line, surrounding blanks removed ("" when the file is missing).
std::string LireLangue(const std::string& path);
bool EcrireLangue(const std::string& path, const std::string& langue);

// Layouts of "Lire.ruv", "Ecrire.ruv" and "Encour".
struct ContexteMois {
    std::string mode;  // "ENCOUR" or "ARCHIVE"
    double nombre = 0; // the month number (hub) or a list position
    std::string annee; // the year of the account file, text
};
bool EcrireContexteMois(const std::string& path, const ContexteMois& c);
ContexteMois LireContexteMois(const std::string& path);
// The context as the statement reads it: none when the file holds fewer than
// its three lines.
std::optional<ContexteMois> LireContexteMoisComplet(const std::string& path);

// ChoixRubrique (and RubriqueCible in "Ecrire.ruv"): a category and its position.
struct ChoixRubrique {
    std::string rubrique;
    double position = 0;
};
bool EcrireChoixRubrique(const std::string& path, const ChoixRubrique& c);
ChoixRubrique LireChoixRubrique(const std::string& path);
// A position read back from a hand-off file as an index of a list of taille
// elements: a whole number from 0 to taille - 1; -1 for anything else (a value
// out of range is never cast).
long PositionDansListe(double position, std::size_t taille);
// texte names the category nom: as stored or in capitals as the lists show it;
// a blank name is no category.
bool NommeRubrique(const std::string& texte, const std::string& nom);
// The stored name of the category a choice names in liste: its position is in
// the list and its text names the category there; "" otherwise.
std::string RubriqueDuChoix(const ChoixRubrique& c, const std::vector<std::string>& liste);
// The category is in the list: one of the first nombre names of liste is named
// by texte (NommeRubrique), wherever it stands.
bool RubriqueListee(const std::string& texte, const std::vector<std::string>& liste, double nombre);

// CritereRecherche: the search text in capitals as typed, the criterion code "1".."4".
struct CritereRecherche {
    std::string texte;
    std::string code;
};
bool EcrireCritereRecherche(const std::string& path, const CritereRecherche& c);
CritereRecherche LireCritereRecherche(const std::string& path);

// "Encour": "ENCOUR"; "CONSULT", month, month in progress; "ARCHIVE", month, year.
struct EtatEncour {
    std::string mot;       // line 1 as written
    double mois = 0;       // line 2 as a number
    std::string ligne3;    // line 3 as text (a month in progress or a year)
};
bool EcrireEncour(const std::string& path);  // the month-in-progress state
bool EcrireEncourConsult(const std::string& path, double mois, double moisEnCours);
bool EcrireEncourArchive(const std::string& path, double mois, const std::string& annee);
EtatEncour LireEncour(const std::string& path);

// Where RetourMois goes: the hub when line 1 of "Encour" is exactly "ENCOUR",
// otherwise the month consultation.
bool RetourVersMoisEnCours(const std::string& encourPath);

// "Ecrire.ruv", ChoixPrelevement: the direct debit clicked in the direct-debit
// modification. Line 1 the label as listed, line 2 its position among the month's
// direct debits (0 for the first), line 3 the word "Prelevement", line 4 the
// stored identity of its record (the record a save or an erase acts on).
struct ChoixPrelevement {
    std::string libelle;
    double position = 0;
    std::string ensemble = "Prelevement";
    std::int64_t identite = 0;  // 0: none
};
bool EcrireChoixPrelevement(const std::string& path, const ChoixPrelevement& c);
ChoixPrelevement LireChoixPrelevement(const std::string& path);

// "Ecrire.ruv", ChoixPrevision: the forecast clicked in the forecast modification.
// Line 1 its position in the whole month table (its N° less 1), line 2 the stored
// identity of its record.
struct ChoixPrevision {
    double position = 0;
    std::int64_t identite = 0;  // 0: none
};
bool EcrireChoixPrevision(const std::string& path, const ChoixPrevision& c);
ChoixPrevision LireChoixPrevision(const std::string& path);

// "Modif.ruv", FicheModif: the chosen direct debit or forecast as stored. Line 1
// its label, line 2 its monthly amount written as a number, line 3 the remaining
// total's text as stored (a "," left in place), line 4 its date.
struct FicheModif {
    std::string libelle;
    double montant = 0;  // a number, not a Montant: a stored amount past the range is proposed as it stands
    std::string reste;
    std::string date;
};
bool EcrireFicheModif(const std::string& path, const FicheModif& f);
// The four lines as whole texts, line 2 included (" 45,5 " as written): the
// modification's boxes propose them unchanged.
struct FicheModifLue {
    std::string libelle, montant, reste, date;
};
FicheModifLue LireFicheModif(const std::string& path);

// "Modif.ruv", FicheCheque: the payment chosen in the payment modification, as
// stored. Line 1 its category as chosen, line 2 its cheque number, line 3 its
// date, line 4 its label, line 5 its amount as the amount box proposes it.
struct FicheCheque {
    std::string rubrique, numCheque, date, libelle, montant;
};
bool EcrireFicheCheque(const std::string& path, const FicheCheque& f);
FicheCheque LireFicheCheque(const std::string& path);

// "Ecrire.ruv", ModePrevision: the word of the forecasts' screen, "ECRIRE" (the
// create mode) or "VOIR". Read back up to the first comma.
bool EcrireModePrevision(const std::string& path, const std::string& mot);
std::string LireModePrevision(const std::string& path);

// "Lire.ruv", one position of the category list: RubriquePrelevement (the
// category of a new direct debit) and RubriqueAVoir (the category shown and
// renamed). None when the file holds no line.
bool EcrireRubriquePrelevement(const std::string& path, double position);
std::optional<double> LireRubriquePrelevement(const std::string& path);
bool EcrireRubriqueAVoir(const std::string& path, double position);
std::optional<double> LireRubriqueAVoir(const std::string& path);

// "Lire.ruv", DepartMouvement: where a move starts. Line 1 the category as
// listed, written alone once the category is picked; line 2 the label of the
// row picked in it ("" until then).
struct DepartMouvement {
    std::string rubrique;
    std::string libelle;
};
bool EcrireRubriqueMouvement(const std::string& path, const std::string& rubrique);
bool EcrireDepartMouvement(const std::string& path, const DepartMouvement& d);
DepartMouvement LireDepartMouvement(const std::string& path);

// "Lire.ruv", DemandeRechercheAnnee: the year search. Line 1 the text in capitals as
// typed, line 2 the criterion code 1..4, line 3 "ARCHIVES" when the year is an
// archived one, line 4 that year.
struct DemandeRechercheAnnee {
    std::string texte;
    int code = 0;
    std::string lieu;
    std::string annee;
};
bool EcrireRechercheAnnee(const std::string& path, const DemandeRechercheAnnee& r);
DemandeRechercheAnnee LireRechercheAnnee(const std::string& path);

// "Sauve.ruv", ReglagesSauvegarde: line 1 the backup folder, line 2 the data
// folder, line 3 the date of the last backup. None when the file holds fewer
// than three lines (the backup has never been set up).
struct ReglagesSauvegarde {
    std::string dossier;
    std::string donnees;
    std::string date;
};
bool EcrireReglagesSauvegarde(const std::string& path, const ReglagesSauvegarde& r);
std::optional<ReglagesSauvegarde> LireReglagesSauvegarde(const std::string& path);
// The backup folder alone (line 1, "" when missing): what the restore starts from.
std::string LireDossierSauvegarde(const std::string& path);
// The date of the last backup alone (line 3, "" when missing).
std::string LireDateSauvegarde(const std::string& path);

// "Encour" as the twelve-month view leaves it when it goes back to the year in
// progress: "ENCOUR", the open year, the year it showed.
bool EcrireEncourRetourAnnee(const std::string& path, const std::string& annee, const std::string& anneeVue);

// A year that becomes part of a file name: exactly four digits.
bool AnneeValide(const std::string& annee);

}  // namespace quenza
