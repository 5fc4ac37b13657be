// The hand-off files on disk, byte for byte, and their layouts.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/Conventions.h"
#include "core/HandOff.h"

using namespace quenza;
namespace fs = std::filesystem;

namespace {

// Guard for the decimal separator that number lines are written with: the constructor sets it and
// the destructor restores it. A loop body that declares one therefore gets its separator for that
// iteration only, and the restore still runs when an ASSERT leaves the test early. Copying is
// deleted so the restore runs once per guard.
struct SeparateurFixe {
    explicit SeparateurFixe(char c) { FixeSeparateurDecimal(c); }
    ~SeparateurFixe() { RetablitSeparateurDecimal(); }
    SeparateurFixe(const SeparateurFixe&) = delete;
    SeparateurFixe& operator=(const SeparateurFixe&) = delete;
};

// Gives each test its own empty folder under the system temp folder and removes it afterwards, so
// files left by one test cannot be read by the next.
class HandOff : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id, this counter and a random value. Tests in one
        // process differ by the counter, and concurrent test processes differ by the pid.
        static std::atomic<unsigned> compteur{0};
        std::random_device rd;
        dossier_ = fs::temp_directory_path() /
                   ("quenza_handoff_" + std::to_string(::getpid()) + "_" +
                    std::to_string(compteur++) + "_" + std::to_string(rd()));
        fs::create_directories(dossier_);
    }
    void TearDown() override {
        // The error_code overload is used so that a failed removal in TearDown reports nothing and
        // does not throw.
        std::error_code ec;
        fs::remove_all(dossier_, ec);
    }

    // Only builds a path inside the test folder; the file need not exist.
    std::string Chemin(const std::string& nom) const { return (dossier_ / nom).string(); }

    // Reads the raw bytes in binary mode, so CR LF and single-byte accented characters come back
    // exactly as stored. A missing file gives an empty string.
    static std::string Octets(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    // Writes exactly the given bytes, truncating any earlier content. It plants files the program
    // did not write itself: hand-edited, short, or with other line ends.
    static void Pose(const std::string& chemin, const std::string& octets) {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    }

    fs::path dossier_;
};

}  // namespace

// Text lines round-trip as is: commas, quotes, surrounding blanks and the empty text are not
// quoted or trimmed on the way out or back.
TEST_F(HandOff, TextesRendusEntiers) {
    const std::string lire = Chemin("Lire.ruv");
    const std::vector<std::string> textes = {
        "ALIMENTATION, DIVERS", "DIT \"BONJOUR\"", "  BLANCS AUTOUR  ", "", "Français",
        "L'ÉTÉ; 1 000,50 €", ",", "\"",
    };
    for (const auto& t : textes) {
        // The pair is the category text and its position 7 in the list.
        ASSERT_TRUE(EcrireChoixRubrique(lire, {t, 7}));
        const ChoixRubrique c = LireChoixRubrique(lire);
        EXPECT_EQ(c.rubrique, t);
        EXPECT_EQ(c.position, 7);
    }
    // On disk: Windows-1252, every line ended by CR LF.
    ASSERT_TRUE(EcrireChoixRubrique(lire, {"Français, \"X\" ", 12}));
    // The UTF-8 "ç" of the source becomes the single byte \xE7. The position 12 is written " 12 ":
    // a blank in the sign's place before it and a blank after it.
    EXPECT_EQ(Octets(lire), std::string("Fran\xE7" "ais, \"X\" \r\n 12 \r\n"));
}

// Each case sets the separator, checks the line text, checks its bytes on disk with CR LF, and
// reads it back through LigneNombre.
TEST_F(HandOff, LignesNombre) {
    struct Cas {
        double valeur;
        char separateur;
        std::string ligne;  // on disk, without CR LF
        double relu;        // ValeurTexte of the line
    };
    // Traces of the format: 3 gives " 3 " and -2 gives "-2 ", the minus taking the leading blank's
    // place. -0.5 with ',' gives "-,5 " with no leading zero, and reading it back stops at the
    // comma after the sign, so it reads 0. Values as large as 1e16 use the exponent form " 1E+16
    // ".
    const std::vector<Cas> cas = {
        {0, '.', " 0 ", 0},
        {0, ',', " 0 ", 0},
        {12, ',', " 12 ", 12},
        {3, '.', " 3 ", 3},
        {-2, ',', "-2 ", -2},
        {12.5, '.', " 12.5 ", 12.5},
        {12.5, ',', " 12,5 ", 12},   // the reading stops at the comma, as the program reads numbers
        {-0.5, ',', "-,5 ", 0},
        {1e16, ',', " 1E+16 ", 1e16},
    };
    const std::string lire = Chemin("Lire.ruv");
    for (const auto& c : cas) {
        // Declared inside the loop so each case gets its own separator, restored before the next
        // case sets its own.
        SeparateurFixe sep(c.separateur);
        EXPECT_EQ(LigneFichier::Nombre(c.valeur).texte, c.ligne);
        ASSERT_TRUE(EcrireFichier(lire, {LigneFichier::Nombre(c.valeur)}));
        EXPECT_EQ(Octets(lire), c.ligne + "\r\n");
        // Index 0 is the first line of the file just written.
        EXPECT_EQ(LigneNombre(LireLignes(lire), 0), c.relu) << c.ligne;
    }
}

// LireLignes takes CR LF, a lone LF or a lone CR as a line end. A last line without an end still
// counts. An empty file gives no lines, while "\r\n" gives one empty line. Bytes are read as
// Windows-1252, so \xE7 and \x80 come back as "ç" and "€".
TEST_F(HandOff, LireLignesFinsDeLigne) {
    struct Cas {
        std::string octets;
        std::vector<std::string> lignes;
    };
    const std::vector<Cas> cas = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB\n", {"A", "B"}},
        {"A\r\nB", {"A", "B"}},            // last line without its end
        {"A\rB\r", {"A", "B"}},
        {"A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"\r\n", {""}},
        {"", {}},
        {"Fran\xE7" "ais\r\n\x80\r\n", {"Français", "€"}},
    };
    const std::string chemin = Chemin("Modif.ruv");
    for (const auto& c : cas) {
        Pose(chemin, c.octets);
        EXPECT_EQ(LireLignes(chemin), c.lignes);
    }
    // A missing file is not an error for the reader: it gives no lines.
    EXPECT_TRUE(LireLignes(Chemin("absent.ruv")).empty());
}

// Each write replaces the whole file. A shorter content leaves no tail of the old one, and an
// empty list leaves a zero-byte file.
TEST_F(HandOff, FichierReecritEntier) {
    const std::string chemin = Chemin("Ecrire.ruv");
    ASSERT_TRUE(EcrireFichier(chemin, {LigneFichier::Texte("UN"), LigneFichier::Texte("DEUX"),
                                       LigneFichier::Texte("TROIS")}));
    ASSERT_TRUE(EcrireFichier(chemin, {LigneFichier::Texte("X")}));
    EXPECT_EQ(Octets(chemin), "X\r\n");
    ASSERT_TRUE(EcrireFichier(chemin, {}));
    EXPECT_EQ(Octets(chemin), "");
    // The folder "absent" does not exist, so the write fails and reports false.
    EXPECT_FALSE(EcrireFichier(Chemin("absent/Lire.ruv"), {LigneFichier::Texte("X")}));
}

// Readers fill every line missing from a short or absent file with "" for texts and 0 for numbers,
// and do not fail.
TEST_F(HandOff, FichiersCourtsOuAbsents) {
    const std::string absent = Chemin("absent.ruv");
    EXPECT_EQ(LigneTexte({}, 0), "");
    EXPECT_EQ(LigneNombre({}, 3), 0);

    const ChoixRubrique c0 = LireChoixRubrique(absent);
    EXPECT_EQ(c0.rubrique, "");
    EXPECT_EQ(c0.position, 0);
    const ContexteMois m0 = LireContexteMois(absent);
    EXPECT_EQ(m0.mode, "");
    EXPECT_EQ(m0.nombre, 0);
    EXPECT_EQ(m0.annee, "");
    const EtatEncour e0 = LireEncour(absent);
    EXPECT_EQ(e0.mot, "");
    EXPECT_EQ(e0.mois, 0);
    EXPECT_EQ(e0.ligne3, "");
    const CritereRecherche r0 = LireCritereRecherche(absent);
    EXPECT_EQ(r0.texte, "");
    EXPECT_EQ(r0.code, "");

    const std::string court = Chemin("Lire.ruv");
    Pose(court, "ALIMENTATION\r\n");
    const ChoixRubrique c1 = LireChoixRubrique(court);
    EXPECT_EQ(c1.rubrique, "ALIMENTATION");
    EXPECT_EQ(c1.position, 0);
    // The layouts share file names and the readers do not check which screen wrote the file. The
    // Lire.ruv holding a category is read here as a month context whose mode is that category.
    const ContexteMois m1 = LireContexteMois(court);
    EXPECT_EQ(m1.mode, "ALIMENTATION");
    EXPECT_EQ(m1.annee, "");

    // A number line that does not begin with a number reads as 0; lines after
    // the layout are ignored.
    Pose(court, "X\r\nABC\r\nplus\r\nencore\r\n");
    // "ABC" on the position line reads as 0, and the two lines after the layout's end change
    // nothing.
    EXPECT_EQ(LireChoixRubrique(court).position, 0);
}

TEST_F(HandOff, ContexteMoisEtCritere) {
    const std::string lire = Chemin("Lire.ruv");
    ASSERT_TRUE(EcrireContexteMois(lire, {"ENCOUR", 7, "2026"}));
    // The month number gets the blank-padded number form " 7 ", while the year stays plain text
    // "2026".
    EXPECT_EQ(Octets(lire), "ENCOUR\r\n 7 \r\n2026\r\n");
    const ContexteMois m = LireContexteMois(lire);
    EXPECT_EQ(m.mode, "ENCOUR");
    EXPECT_EQ(m.nombre, 7);
    EXPECT_EQ(m.annee, "2026");

    ASSERT_TRUE(EcrireCritereRecherche(lire, {"  DUPONT, \"MARTIN\" ", "3"}));
    // The search code is written as plain text "3" with no padding, and the search text keeps its
    // surrounding blanks and quotes.
    EXPECT_EQ(Octets(lire), "  DUPONT, \"MARTIN\" \r\n3\r\n");
    const CritereRecherche r = LireCritereRecherche(lire);
    EXPECT_EQ(r.texte, "  DUPONT, \"MARTIN\" ");
    EXPECT_EQ(r.code, "3");
}

TEST_F(HandOff, Encour) {
    const std::string encour = Chemin("Encour");
    ASSERT_TRUE(EcrireEncour(encour));
    EXPECT_EQ(Octets(encour), "ENCOUR\r\n");
    EXPECT_EQ(LireEncour(encour).mot, "ENCOUR");

    // Both numbers get the padded form, the third line included.
    ASSERT_TRUE(EcrireEncourConsult(encour, 4, 9));
    EXPECT_EQ(Octets(encour), "CONSULT\r\n 4 \r\n 9 \r\n");
    EtatEncour e = LireEncour(encour);
    EXPECT_EQ(e.mot, "CONSULT");
    EXPECT_EQ(e.mois, 4);
    // The third line is kept as raw text because its meaning depends on the first line: a number
    // after CONSULT, a year after ARCHIVE. The caller converts it, here with ValeurTexte.
    EXPECT_EQ(e.ligne3, " 9 ");
    EXPECT_EQ(ValeurTexte(e.ligne3), 9);

    ASSERT_TRUE(EcrireEncourArchive(encour, 11, "2025"));
    EXPECT_EQ(Octets(encour), "ARCHIVE\r\n 11 \r\n2025\r\n");
    e = LireEncour(encour);
    EXPECT_EQ(e.mot, "ARCHIVE");
    EXPECT_EQ(e.mois, 11);
    EXPECT_EQ(e.ligne3, "2025");
}

// The layouts each screen writes and reads back: bytes on disk, the values read
// back, and what a missing or short file gives.
TEST_F(HandOff, LayoutsEcritsEtRelus) {
    const std::string lire = Chemin("Lire.ruv");
    const std::string absent = Chemin("absent.ruv");

    // The statement's context: whole or none.
    ASSERT_TRUE(EcrireContexteMois(lire, {"ARCHIVE", 3, "2024"}));
    // LireContexteMoisComplet gives a value only when all three lines are present. The loop checks
    // an empty file and two files that stop after the number line.
    const auto contexte = LireContexteMoisComplet(lire);
    ASSERT_TRUE(contexte.has_value());
    EXPECT_EQ(contexte->mode, "ARCHIVE");
    EXPECT_EQ(contexte->nombre, 3);
    EXPECT_EQ(contexte->annee, "2024");
    for (const char* court : {"", "ASSURANCES\r\n 0 \r\n", "ENCOUR\r\n 12 \r\n"}) {
        Pose(lire, court);
        EXPECT_FALSE(LireContexteMoisComplet(lire).has_value()) << court;
    }
    EXPECT_FALSE(LireContexteMoisComplet(absent).has_value());
    // What another screen left there (a move's two lines) is no context.
    ASSERT_TRUE(EcrireDepartMouvement(lire, {"VOITURE", "PLEIN"}));
    // A move's departure has only two lines, so it fails the same way as the short files above.
    EXPECT_FALSE(LireContexteMoisComplet(lire).has_value());

    // A move's departure: the category alone, then with the row's label.
    ASSERT_TRUE(EcrireRubriqueMouvement(lire, "VOITURE"));
    // The category alone is one line; the reader then gives an empty label.
    EXPECT_EQ(Octets(lire), "VOITURE\r\n");
    DepartMouvement d = LireDepartMouvement(lire);
    EXPECT_EQ(d.rubrique, "VOITURE");
    EXPECT_EQ(d.libelle, "");
    ASSERT_TRUE(EcrireDepartMouvement(lire, {"VOITURE", "PLEIN Été"}));
    // "É" and "é" are written as the single bytes \xC9 and \xE9.
    EXPECT_EQ(Octets(lire), "VOITURE\r\nPLEIN \xC9t\xE9\r\n");
    d = LireDepartMouvement(lire);
    EXPECT_EQ(d.rubrique, "VOITURE");
    EXPECT_EQ(d.libelle, "PLEIN Été");
    d = LireDepartMouvement(absent);
    EXPECT_EQ(d.rubrique, "");
    EXPECT_EQ(d.libelle, "");

    // A position of the category list: 0 is a position, a missing file none.
    for (auto [ecrire, relire] : {std::pair{&EcrireRubriquePrelevement, &LireRubriquePrelevement},
                                  std::pair{&EcrireRubriqueAVoir, &LireRubriqueAVoir}}) {
        ASSERT_TRUE(ecrire(lire, 0));
        EXPECT_EQ(Octets(lire), " 0 \r\n");
        EXPECT_EQ(relire(lire), std::optional<double>(0));
        ASSERT_TRUE(ecrire(lire, 12));
        EXPECT_EQ(relire(lire), std::optional<double>(12));
        EXPECT_FALSE(relire(absent).has_value());
        Pose(lire, "");
        EXPECT_FALSE(relire(lire).has_value());
        Pose(lire, "ALIMENTATION\r\n");
        EXPECT_EQ(relire(lire), std::optional<double>(0));
    }

    // The year search.
    ASSERT_TRUE(EcrireRechercheAnnee(lire, {"DUPONT", 3, "ARCHIVES", "2024"}));
    // In the year search the code is plain text "3", and place and year are plain text lines too.
    EXPECT_EQ(Octets(lire), "DUPONT\r\n3\r\nARCHIVES\r\n2024\r\n");
    DemandeRechercheAnnee r = LireRechercheAnnee(lire);
    EXPECT_EQ(r.texte, "DUPONT");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.lieu, "ARCHIVES");
    EXPECT_EQ(r.annee, "2024");
    // A code line too large for the code's type reads as 0, not as a huge or wrapped value.
    Pose(lire, "DUPONT\r\n1e300\r\n");
    EXPECT_EQ(LireRechercheAnnee(lire).code, 0);
    Pose(lire, "DUPONT\r\n");
    r = LireRechercheAnnee(lire);
    EXPECT_EQ(r.texte, "DUPONT");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.lieu, "");
    EXPECT_EQ(r.annee, "");
}

TEST_F(HandOff, LayoutsModifEcrireSauveEncour) {
    const std::string absent = Chemin("absent.ruv");

    const std::string modif = Chemin("Modif.ruv");
    // All five fields are strings and are written as given. The amount "45.5" is text here, not a
    // number line, so the separator setting does not touch it.
    ASSERT_TRUE(EcrireFicheCheque(modif, {"VOITURE", "0012", "03/05/2026", "PLEIN", "45.5"}));
    EXPECT_EQ(Octets(modif), "VOITURE\r\n0012\r\n03/05/2026\r\nPLEIN\r\n45.5\r\n");
    FicheCheque f = LireFicheCheque(modif);
    EXPECT_EQ(f.rubrique, "VOITURE");
    EXPECT_EQ(f.numCheque, "0012");
    EXPECT_EQ(f.date, "03/05/2026");
    EXPECT_EQ(f.libelle, "PLEIN");
    EXPECT_EQ(f.montant, "45.5");
    // A file cut after two lines gives "" for every later field.
    Pose(modif, "VOITURE\r\n0012\r\n");
    f = LireFicheCheque(modif);
    EXPECT_EQ(f.numCheque, "0012");
    EXPECT_EQ(f.date, "");
    EXPECT_EQ(f.montant, "");
    EXPECT_EQ(LireFicheCheque(absent).rubrique, "");

    const std::string ecrire = Chemin("Ecrire.ruv");
    ASSERT_TRUE(EcrireModePrevision(ecrire, "ECRIRE"));
    EXPECT_EQ(Octets(ecrire), "ECRIRE\r\n");
    EXPECT_EQ(LireModePrevision(ecrire), "ECRIRE");
    // The mode reader keeps only what comes before the first comma, so "VOIR,1" gives "VOIR".
    Pose(ecrire, "VOIR,1\r\n");
    EXPECT_EQ(LireModePrevision(ecrire), "VOIR");
    EXPECT_EQ(LireModePrevision(absent), "");

    const std::string sauve = Chemin("Sauve.ruv");
    // LireReglagesSauvegarde needs all three lines. The single-field readers below still work on a
    // short file, giving "" for a missing date and for a missing file.
    ASSERT_TRUE(EcrireReglagesSauvegarde(sauve, {"/media/cle/", "/home/a/Quenza", "14/12/2026"}));
    EXPECT_EQ(Octets(sauve), "/media/cle/\r\n/home/a/Quenza\r\n14/12/2026\r\n");
    const auto reglages = LireReglagesSauvegarde(sauve);
    ASSERT_TRUE(reglages.has_value());
    EXPECT_EQ(reglages->dossier, "/media/cle/");
    EXPECT_EQ(reglages->donnees, "/home/a/Quenza");
    EXPECT_EQ(reglages->date, "14/12/2026");
    EXPECT_EQ(LireDossierSauvegarde(sauve), "/media/cle/");
    EXPECT_EQ(LireDateSauvegarde(sauve), "14/12/2026");
    Pose(sauve, "/media/cle/\r\n/home/a/Quenza\r\n");
    EXPECT_FALSE(LireReglagesSauvegarde(sauve).has_value());
    EXPECT_EQ(LireDossierSauvegarde(sauve), "/media/cle/");
    EXPECT_EQ(LireDateSauvegarde(sauve), "");
    EXPECT_FALSE(LireReglagesSauvegarde(absent).has_value());
    EXPECT_EQ(LireDossierSauvegarde(absent), "");

    const std::string encour = Chemin("Encour");
    // The return from the twelve-month view writes the two years as plain text. LireEncour still
    // reads line two as the month number, giving 2026, and the first line ENCOUR keeps the return
    // to the current month.
    ASSERT_TRUE(EcrireEncourRetourAnnee(encour, "2026", "2025"));
    EXPECT_EQ(Octets(encour), "ENCOUR\r\n2026\r\n2025\r\n");
    const EtatEncour e = LireEncour(encour);
    EXPECT_EQ(e.mot, "ENCOUR");
    EXPECT_EQ(e.mois, 2026);
    EXPECT_EQ(e.ligne3, "2025");
    EXPECT_TRUE(RetourVersMoisEnCours(encour));
}

// The return to the current month is taken only when the first line is exactly "ENCOUR". Letter
// case, a blank before or after, or an empty line before it each rule it out. The line end is
// optional and the rest of the file is ignored. An empty or missing file gives false.
TEST_F(HandOff, RetourMois) {
    struct Cas {
        std::string octets;
        bool versHub;
    };
    const std::vector<Cas> cas = {
        {"ENCOUR\r\n", true},
        {"ENCOUR\r\n2026\r\n2026\r\n", true},  // left by the twelve-month view
        {"ENCOUR\n", true},
        {"ENCOUR", true},
        {"encour\r\n", false},                  // letter case counts
        {"Encour\r\n", false},
        {"CONSULT\r\n 4 \r\n 9 \r\n", false},
        {"ARCHIVE\r\n 4 \r\n2025\r\n", false},
        {"ENCOUR \r\n", false},
        {" ENCOUR\r\n", false},
        {"\r\nENCOUR\r\n", false},
        {"", false},
    };
    const std::string encour = Chemin("Encour");
    for (const auto& c : cas) {
        Pose(encour, c.octets);
        EXPECT_EQ(RetourVersMoisEnCours(encour), c.versHub) << "\"" << c.octets << "\"";
    }
    EXPECT_FALSE(RetourVersMoisEnCours(Chemin("absent")));  // the consultation
}

// The language is written in Windows-1252 with CR LF. On reading, only the first line counts: it
// is cut at the first comma and its surrounding blanks are trimmed. EstFrancais needs "Français"
// exactly, cedilla included.
TEST_F(HandOff, Langue) {
    const std::string langue = Chemin("Langue.dat");
    ASSERT_TRUE(EcrireLangue(langue, "Français"));
    EXPECT_EQ(Octets(langue), std::string("Fran\xE7" "ais\r\n"));
    EXPECT_EQ(LireLangue(langue), "Français");
    EXPECT_TRUE(EstFrancais(LireLangue(langue)));

    struct Cas {
        std::string octets;
        std::string lu;
        bool francais;
    };
    const std::vector<Cas> cas = {
        {"English\r\n", "English", false},
        {"  Fran\xE7" "ais  \r\n", "Français", true},
        {"Fran\xE7" "ais,English\r\n", "Français", true},
        {" English , Fran\xE7" "ais\r\n", "English", false},
        {"Fran\xE7" "ais", "Français", true},         // no line end
        {"francais\r\n", "francais", false},         // without its cedilla
        {"\r\nFran\xE7" "ais\r\n", "", false},       // first line only
        {"", "", false},
    };
    for (const auto& c : cas) {
        Pose(langue, c.octets);
        EXPECT_EQ(LireLangue(langue), c.lu) << c.octets;
        EXPECT_EQ(EstFrancais(LireLangue(langue)), c.francais) << c.octets;
    }
    EXPECT_EQ(LireLangue(Chemin("absent.dat")), "");
}

// A valid year is exactly four ASCII digits. Blanks, signs, dots, slashes, a different length and
// full-width digits are all refused, while "0000" passes.
TEST(HandOffAnneeValide, QuatreChiffres) {
    struct Cas {
        std::string annee;
        bool valide;
    };
    const std::vector<Cas> cas = {
        {"2026", true}, {"0000", true},  {"1999", true},   {"226", false},
        {"20261", false}, {"20a6", false}, {"", false},    {" 2026", false},
        {"2026 ", false}, {"-202", false}, {"２０２６", false}, {"20.6", false},
        {"../2", false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(AnneeValide(c.annee), c.valide) << "\"" << c.annee << "\"";
    }
}

// The layouts of the two modifications: bytes on disk and what the readers give back.
TEST_F(HandOff, ChoixEtFicheDesModifications) {
    const std::string ecrire = Chemin("Ecrire.ruv");
    const std::string modif = Chemin("Modif.ruv");

    struct CasPrelevement {
        ChoixPrelevement choix;
        char separateur;
        std::string octets;
    };
    // The identity is written in the padded number form at any size, 123456 as " 123456 ". An
    // empty label still takes its own empty line, so the line count stays four.
    const std::vector<CasPrelevement> prelevements = {
        {{"EDF", 0, "Prelevement", 7}, '.', "EDF\r\n 0 \r\nPrelevement\r\n 7 \r\n"},
        {{"  GAZ, \"ENGIE\" ", 3, "Prelevement", 41}, ',', "  GAZ, \"ENGIE\" \r\n 3 \r\nPrelevement\r\n 41 \r\n"},
        {{"ÉTÉ", 12, "Prelevement", 123456}, ',', "\xC9T\xC9\r\n 12 \r\nPrelevement\r\n 123456 \r\n"},
        {{"", 0, "Prelevement", 0}, '.', "\r\n 0 \r\nPrelevement\r\n 0 \r\n"},
    };
    for (const auto& c : prelevements) {
        SeparateurFixe sep(c.separateur);
        ASSERT_TRUE(EcrireChoixPrelevement(ecrire, c.choix));
        EXPECT_EQ(Octets(ecrire), c.octets);
        const ChoixPrelevement lu = LireChoixPrelevement(ecrire);
        EXPECT_EQ(lu.libelle, c.choix.libelle);
        EXPECT_EQ(lu.position, c.choix.position);
        EXPECT_EQ(lu.ensemble, "Prelevement");
        EXPECT_EQ(lu.identite, c.choix.identite);
    }

    struct CasPrevision {
        ChoixPrevision choix;
        std::string octets;
    };
    // A forecast choice is two padded number lines, position then identity.
    const std::vector<CasPrevision> previsions = {
        {{0, 1}, " 0 \r\n 1 \r\n"},
        {{14, 15}, " 14 \r\n 15 \r\n"},
        {{0, 0}, " 0 \r\n 0 \r\n"},
    };
    for (const auto& c : previsions) {
        ASSERT_TRUE(EcrireChoixPrevision(ecrire, c.choix));
        EXPECT_EQ(Octets(ecrire), c.octets);
        const ChoixPrevision lu = LireChoixPrevision(ecrire);
        EXPECT_EQ(lu.position, c.choix.position);
        EXPECT_EQ(lu.identite, c.choix.identite);
    }

    struct CasFiche {
        FicheModif fiche;
        char separateur;
        std::string octets;
        std::string ligneMontant;  // line 2 as the reader gives it back
    };
    // The amount is a number line that follows the separator, while the rest and the date are
    // plain text. The reader gives the amount line back raw, and NombreVirgule reads it with
    // either separator: " 45,5 " and " 45.5 " both give 45.5, and "-,5 " gives -0.5, unlike
    // ValeurTexte, which stops at the comma.
    const std::vector<CasFiche> fiches = {
        {{"EDF", 45, "540", "01/03/2026"}, ',', "EDF\r\n 45 \r\n540\r\n01/03/2026\r\n", " 45 "},
        {{"LOYER", 45.5, "546,00", ""}, ',', "LOYER\r\n 45,5 \r\n546,00\r\n\r\n", " 45,5 "},
        {{"LOYER", 45.5, "546", "X"}, '.', "LOYER\r\n 45.5 \r\n546\r\nX\r\n", " 45.5 "},
        {{"", -0.5, "-1", "12/31/2026"}, ',', "\r\n-,5 \r\n-1\r\n12/31/2026\r\n", "-,5 "},
    };
    for (const auto& c : fiches) {
        SeparateurFixe sep(c.separateur);
        ASSERT_TRUE(EcrireFicheModif(modif, c.fiche));
        EXPECT_EQ(Octets(modif), c.octets);
        const FicheModifLue lu = LireFicheModif(modif);
        EXPECT_EQ(lu.libelle, c.fiche.libelle);
        EXPECT_EQ(lu.montant, c.ligneMontant);
        EXPECT_EQ(NombreVirgule(lu.montant), c.fiche.montant);
        EXPECT_EQ(lu.reste, c.fiche.reste);
        EXPECT_EQ(lu.date, c.fiche.date);
    }

    // Missing files, short files and identity lines that are no record identity.
    const ChoixPrelevement p0 = LireChoixPrelevement(Chemin("absent.ruv"));
    EXPECT_EQ(p0.libelle, "");
    EXPECT_EQ(p0.identite, 0);
    EXPECT_EQ(LireFicheModif(Chemin("absent.ruv")).reste, "");
    struct CasIdentite {
        std::string ligne;
        std::int64_t identite;
    };
    // An identity counts only as a non-negative whole number that fits in 64 bits. A negative,
    // fractional, non-numeric, empty or too large line reads as 0. The same rule holds in both
    // layouts, on line four of a direct-debit choice and line two of a forecast choice.
    const std::vector<CasIdentite> identites = {
        {" 9 ", 9}, {"-9 ", 0}, {" 2.5 ", 0}, {"ABC", 0}, {"", 0}, {" 1E+300 ", 0},
    };
    for (const auto& c : identites) {
        Pose(ecrire, "EDF\r\n 0 \r\nPrelevement\r\n" + c.ligne + "\r\n");
        EXPECT_EQ(LireChoixPrelevement(ecrire).identite, c.identite) << c.ligne;
        Pose(ecrire, " 4 \r\n" + c.ligne + "\r\n");
        EXPECT_EQ(LireChoixPrevision(ecrire).identite, c.identite) << c.ligne;
    }
    // A file cut after the label gives an empty set name and identity 0.
    Pose(ecrire, "EDF\r\n");
    EXPECT_EQ(LireChoixPrelevement(ecrire).identite, 0);
    EXPECT_EQ(LireChoixPrelevement(ecrire).ensemble, "");
}

// A file that cannot be read (a folder of that name, as a damaged data folder
// may hold) reads as a missing one: never an exception.
TEST_F(HandOff, UnreadableFileReadsAsMissing) {
    // Folders stand where the files would be, so opening them as files fails. Every reader must
    // then give its empty result instead of throwing.
    for (const char* nom : {"Langue.dat", "Lire.ruv", "Sauve.ruv", "Encour"}) fs::create_directories(dossier_ / nom);
    EXPECT_NO_THROW({
        EXPECT_TRUE(LireLignes((dossier_ / "Lire.ruv").string()).empty());
        EXPECT_EQ(LireLangue((dossier_ / "Langue.dat").string()), "");
        EXPECT_EQ(LireChoixRubrique((dossier_ / "Lire.ruv").string()).rubrique, "");
        EXPECT_EQ(LireEncour((dossier_ / "Encour").string()).mot, "");
        EXPECT_TRUE(LireLignes((dossier_ / "Sauve.ruv").string()).empty());
    });
}

// A pipe of a hand-off file's name, with no one writing into it, reads as a
// missing file at once, and a write puts a file in its place.
TEST_F(HandOff, APipeReadsAsMissingWithoutWaiting) {
    const std::string encour = (dossier_ / "Encour").string(), langue = (dossier_ / "Langue.dat").string();
    // Named pipes with no writer. A read that waited for a writer would hang the test, so these
    // reads also check that the readers do not block.
    for (const auto& chemin : {encour, langue}) ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
    EXPECT_EQ(LireLangue(langue), "");
    EXPECT_EQ(LireEncour(encour).mot, "");
    // The write replaces the pipe with a regular file through its rename, and the next read sees
    // the new content.
    ASSERT_TRUE(EcrireEncour(encour));
    EXPECT_TRUE(fs::is_regular_file(encour));
    EXPECT_EQ(LireEncour(encour).mot, "ENCOUR");
}

// A write goes through a temporary file renamed over: when the new content
// cannot be written, the file keeps its old content whole and the write says so;
// nothing is left beside it.
TEST_F(HandOff, FailedWriteKeepsTheOldContent) {
    const std::string chemin = (dossier_ / "Langue.dat").string();
    ASSERT_TRUE(EcrireLangue(chemin, "Français"));
    // The temporary name taken by a folder: the new content has nowhere to go.
    fs::create_directories(chemin + ".tmp");
    EXPECT_FALSE(EcrireLangue(chemin, "English"));
    EXPECT_EQ(LireLangue(chemin), "Français");
    fs::remove(chemin + ".tmp");
    ASSERT_TRUE(EcrireLangue(chemin, "English"));
    EXPECT_EQ(LireLangue(chemin), "English");
    // After a successful write only the target file remains in the folder, so no temporary file is
    // left behind.
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier_)) noms.push_back(e.path().filename().string());
    EXPECT_EQ(noms, std::vector<std::string>{"Langue.dat"});
    // A folder in the file's place is not replaced.
    fs::create_directories(dossier_ / "Encour");
    // A folder at the target path itself also makes the write report false instead of being
    // replaced.
    EXPECT_FALSE(EcrireEncour((dossier_ / "Encour").string()));
}
