// One category's movements, in the three states of "Encour".
#include <gtest/gtest.h>

#include <filesystem>

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

using harness::MonthTable;

namespace {

// List positions clicked to choose a category; the tests expect 7 to give VOITURE (CAR in English)
// and 9 to give SANTE, out of the 10 entries of List1.
constexpr int kSante = 9, kVoiture = 7;

// Each test starts logged in to an account FAMILLE for 2026 that holds a January and a March
// table, so the screen opens on that account file.
struct LireRubriques : ::testing::Test {
    harness::Harness h{"Français"};
    std::string chemin;

    void SetUp() override {
        chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        // These rows test the filter: MonthInProgress expects only PLEIN, CREDIT, PNEUS and LAVAGE
        // under VOITURE, so the blank label, the lowercase "Voiture" and the SANTE row stay out.
        // "12,5" reads as 12.50, "ABC" as 0.00, and the 12-month CREDIT shows its monthly 50.
        MonthTable()
            .balance("100")
            .payment("VOITURE", "PLEIN", "123", "40", "02/01/2026")
            .directDebit("VOITURE", "CREDIT", 50, 12, "01/01/2026")
            .payment("VOITURE", "PNEUS", "CARTE", "12,5", "03/01/2026", "C")
            .payment("VOITURE", " ", "9", "7", "03/01/2026")
            .payment("Voiture", "PARKING", "CARTE", "3", "04/01/2026", "C")
            .payment("SANTE", "PHARMACIE", "CARTE", "9", "01/01/2026", "C")
            .payment("VOITURE", "LAVAGE", "8", "ABC", "05/01/2026")
            .write(chemin, "Janvier");
        MonthTable().balance("300").payment("VOITURE", "VIDANGE", "55", "80", "10/03/2026").write(chemin, "Mars");
        h.login("FAMILLE");
    }
    // The listed rows: column 0 without its two leading blanks, and the amount.
    std::vector<std::pair<QString, QString>> Lignes() const {
        std::vector<std::pair<QString, QString>> out;
        // Rows 0 to 4 are headers and the last two are a blank row and the total, so movements sit
        // from row 5 to gridRows() - 3; with four movements gridRows() is 11 and rows 5 to 8 are
        // read.
        for (int r = 5; r < h.gridRows() - 2; ++r) out.emplace_back(h.cell(r, 0).mid(2), h.cell(r, 3).trimmed());
        return out;
    }
    QString Total() const { return h.cell(h.gridRows() - 1, 3).trimmed(); }
};

TEST_F(LireRubriques, MonthInProgress) {
    // The month shown follows the Encour hand-off: Label8 and cell(1, 0) still read JANVIER
    // although NomDuMois is set to Mars.
    quenza::EcrireEncour(h.m.Fichier("Encour"));
    h.m.NomDuMois = "Mars";  // recomputed from NumMois
    ASSERT_TRUE(h.open("LireRubriques"));
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    // Until a category is clicked, only button 2 (the way back, as QuitFollowsEncour shows) is
    // offered; the click swaps it for button 1, SUITE.
    EXPECT_FALSE(bar->buttonVisible(1));
    EXPECT_TRUE(bar->buttonVisible(2));
    EXPECT_EQ(h.find<ui::ListBox>("List1")->count(), 10);
    h.clickList(kVoiture);
    EXPECT_TRUE(bar->buttonVisible(1));
    EXPECT_FALSE(bar->buttonVisible(2));
    EXPECT_EQ(h.label("Label9"), "Compte FAMILLE");
    EXPECT_EQ(h.label("Label8"), "Mois JANVIER  Rubrique VOITURE");
    EXPECT_EQ(h.cell(0, 1), "NUMERO PAIEMENT");
    EXPECT_EQ(h.cell(1, 0), "MOIS DE  JANVIER");
    EXPECT_EQ(h.cell(2, 1), "VOITURE");
    const std::vector<std::pair<QString, QString>> attendu = {
        {"PLEIN", "40.00 €"}, {"CREDIT", "50.00 €"}, {"PNEUS", "12.50 €"}, {"LAVAGE", "0.00 €"}};
    EXPECT_EQ(Lignes(), attendu);
    // Seven fixed rows (five headers, the blank row and the total) plus one row per movement.
    EXPECT_EQ(h.gridRows(), 7 + 4);
    EXPECT_EQ(h.cell(5, 1), "123");
    EXPECT_EQ(h.cell(5, 2), "02/01/2026");
    EXPECT_EQ(h.cell(h.gridRows() - 2, 0), "");
    EXPECT_EQ(h.cell(h.gridRows() - 1, 0), QString::fromUtf8("  Total Des Dépenses"));
    // 40 + 50 + 12.50 + 0 = 102.50, with the LAVAGE row counting as zero.
    EXPECT_EQ(Total(), "102.50 €");

    // SUITE, then a category without rows: only the total line.
    h.clickToolbar(1);
    EXPECT_TRUE(h.visible("List1"));
    h.clickList(0);
    // With no movement, the grid keeps only its seven fixed rows and a zero total.
    EXPECT_EQ(h.gridRows(), 7);
    EXPECT_EQ(Total(), "0.00 €");
}

TEST_F(LireRubriques, EmptyMonthShowsTheMessageAndNoTotal) {
    quenza::EcrireEncour(h.m.Fichier("Encour"));
    // An empty January replaces the blank and total rows with one message row spread over columns
    // 0 to 2, so the grid has 6 rows.
    MonthTable().write(chemin, "Janvier");  // no record at all
    ASSERT_TRUE(h.open("LireRubriques"));
    h.clickList(kVoiture);
    ASSERT_EQ(h.gridRows(), 6);
    EXPECT_EQ(h.cell(5, 0), " PAS DE MOUVEMENT ");
    EXPECT_EQ(h.cell(5, 1), " POUR CETTE ");
    EXPECT_EQ(h.cell(5, 2), " RUBRIQUE ");
}

TEST_F(LireRubriques, ConsultedMonthOfTheOpenYear) {
    // Encour is in the consult state for month 3: March is listed, and BaseCompte stays on the
    // account file of the open year.
    quenza::EcrireEncourConsult(h.m.Fichier("Encour"), 3, 1);
    h.m.NomDuMois = "Mars";
    ASSERT_TRUE(h.open("LireRubriques"));
    h.clickList(kVoiture);
    EXPECT_EQ(h.cell(1, 0), "MOIS DE  MARS");
    EXPECT_EQ(Lignes(), (std::vector<std::pair<QString, QString>>{{"VIDANGE", "80.00 €"}}));
    EXPECT_EQ(h.m.BaseCompte->path(), chemin);
}

TEST_F(LireRubriques, ArchivedYearIsReadFromTheArchivesFolder) {
    namespace fs = std::filesystem;
    const std::string ancien = h.folder.createAccount("FAMILLE", "SECRET", 2025);
    MonthTable()
        .balance("10")
        .payment("SANTE", "DENTISTE", "77", "120", "12/02/2025")
        .payment("SANTE", "LUNETTES", "78", "200,5", "13/02/2025")
        .write(ancien, "Fevrier");
    MonthTable().balance("10").payment("VOITURE", "ANCIEN", "1", "1", "01/01/2025").write(ancien, "Janvier");
    // Moving the 2025 file into DossierArchives as FAMILLE2025.kad, then naming month 2 and year
    // "2025" in Encour, makes the screen open that archive in place of the current account file.
    fs::create_directories(h.m.DossierArchives);
    const std::string archive = h.m.DossierArchives + "FAMILLE2025.kad";
    fs::rename(ancien, archive);
    quenza::EcrireEncourArchive(h.m.Fichier("Encour"), 2, "2025");
    h.m.NumMois = 2;
    ASSERT_TRUE(h.open("LireRubriques"));
    h.clickList(kSante);
    EXPECT_EQ(h.m.BaseCompte->path(), archive);
    EXPECT_EQ(h.cell(1, 0), "MOIS DE  FEVRIER");
    // The January row ANCIEN is left out because only month 2 is read; 120 + 200.50 = 320.50.
    EXPECT_EQ(Lignes(), (std::vector<std::pair<QString, QString>>{{"DENTISTE", "120.00 €"}, {"LUNETTES", "200.50 €"}}));
    EXPECT_EQ(Total(), "320.50 €");

    // A second category after SUITE reads the same archived file again.
    h.clickToolbar(1);
    h.clickList(kVoiture);
    EXPECT_EQ(h.m.BaseCompte->path(), archive);
    // The archive has no February VOITURE row, so the grid holds only its seven fixed rows.
    EXPECT_EQ(Lignes(), (std::vector<std::pair<QString, QString>>{}));
    EXPECT_EQ(h.gridRows(), 7);
}

// An archived year that cannot be opened: a message, the way back, and the
// account file that was open stays open and usable.
TEST_F(LireRubriques, ArchivedYearThatCannotBeOpened) {
    namespace fs = std::filesystem;
    fs::create_directories(h.m.DossierArchives);
    harness::writeBytes(h.m.DossierArchives + "FAMILLE2023.kad", "not a database");
    harness::writeBytes(h.m.DossierArchives + "FAMILLE.kad", "");
    // The years cover a missing file (2024), a file that is not a database (2023), an empty year
    // that names the empty FAMILLE.kad, a relative path, five digits and a letter O; each case
    // must end the same way.
    for (const std::string annee : {"2024", "2023", "", "../FAMILLE2026", "20255", "2O25"}) {
        SCOPED_TRACE(annee);
        quenza::EcrireEncourArchive(h.m.Fichier("Encour"), 2, annee);
        // Without this clear, a case that showed no message would still pass on the previous
        // case's text.
        h.dialogs.shown.clear();
        ASSERT_TRUE(h.open("LireRubriques"));
        h.clickList(kSante);
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Le fichier de l'année archivée ne peut pas être ouvert."));
        EXPECT_EQ(h.screenName(), "MoisConsulter");
        ASSERT_TRUE(h.m.BaseCompte);
        EXPECT_EQ(h.m.BaseCompte->path(), chemin);
        db::Recordset rs(*h.m.BaseCompte, db::Selection{"Janvier", {}});
        // The seven January rows from SetUp are still readable through BaseCompte, so the failed
        // open left the account file usable.
        EXPECT_EQ(rs.RecordCount(), 7);
    }
}

TEST_F(LireRubriques, QuitFollowsEncour) {
    struct Cas {
        const char* ligne1;
        const char* ecran;
    };
    // The letter case of the word is tested with the return rule.
    for (const Cas& c : {Cas{"ENCOUR", "MoisEnCours"}, Cas{"CONSULT", "MoisConsulter"}}) {
        // Encour is reduced to one text line, and that word alone decides the screen button 2
        // returns to.
        quenza::EcrireFichier(h.m.Fichier("Encour"), {quenza::LigneFichier::Texte(c.ligne1)});
        ASSERT_TRUE(h.open("LireRubriques"));
        h.clickToolbar(2);
        EXPECT_EQ(h.screenName(), c.ecran) << c.ligne1;
    }
}

TEST(LireRubriquesAnglais, EnglishTexts) {
    harness::Harness h{"English"};
    const std::string chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    MonthTable().balance("100").payment("CAR", "FUEL", "123", "40", "01/02/2026").write(chemin, "January");
    h.login("FAMILLE");
    quenza::EcrireEncour(h.m.Fichier("Encour"));
    ASSERT_TRUE(h.open("LireRubriques"));
    h.clickList(kVoiture);
    EXPECT_EQ(h.label("Label8"), "Month JANUARY  Category CAR");
    EXPECT_EQ(h.label("Label9"), "Account FAMILLE");
    EXPECT_EQ(h.cell(1, 0), "MONTH OF  JANUARY");
    // The label keeps the two leading blanks that Lignes strips.
    EXPECT_EQ(h.cell(5, 0), "  FUEL");
    EXPECT_EQ(h.cell(h.gridRows() - 1, 0), "  Total Of Expenses");
}

}  // namespace
