// Search within the month shown, in the three states of "Encour".
#include <gtest/gtest.h>

#include <filesystem>

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

using harness::MonthTable;

namespace {

// Each test starts logged in to FAMILLE 2026, with a seven-record January (a free record among
// them) and a one-row March.
struct Theme : ::testing::Test {
    harness::Harness h{"Français"};
    std::string chemin;

    void SetUp() override {
        chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        // The expected results show the listing rules: the free row and the SANTE row labelled "0"
        // are never found, the 12-month CREDIT and ASSURANCE MOTO show their monthly 50.00 and
        // 20.00, and everything listed sums to 40 + 50 + 12.50 + 20 + 30 = 152.50.
        MonthTable()
            .balance("100")
            .payment("VOITURE", "PLEIN", "123", "40", "02/01/2026")
            .directDebit("VOITURE", "CREDIT", 50, 12, "14/12/2026")
            .payment("MAISON", "MOIS LOYER", "CARTE", "12.5", "14/12/2026", "C")
            .freeRow()
            .payment("SANTE", "0", "CARTE 9", "9", "03/01/2026", "C")
            .payment("VOITURE", "ASSURANCE MOTO", "PRELEVEMENT", MonthTable::directDebitPrice(20, 7.5), "01/01/2026", "R")
            .payment("ANCIENNE", "CADEAU", "456", "30", "05/01/2026")
            .write(chemin, "Janvier");
        MonthTable().balance("300").payment("SANTE", "DENTISTE", "55", "80", "10/03/2026").write(chemin, "Mars");
        h.login("FAMILLE");
    }
    // Button k, then the text typed into the box the button shows.
    void Cherche(int bouton, const QString& texte) {
        // Going by the cases, button 1 searches the cheque column, 2 the date, 3 the label and 4
        // the amount, each through a box that Enter validates.
        h.clickToolbar(bouton);
        h.typeEnter(texte);
    }
    // The listed rows as (category, label, amount); checks the grid's shape.
    std::vector<std::vector<QString>> Trouves() const {
        std::vector<std::vector<QString>> out;
        const int n = h.gridRows();
        // Three header rows, two rows per movement, and the blank and total rows make the count 5
        // plus an even number; a single match gives 7 rows.
        EXPECT_GE(n, 5);
        EXPECT_EQ((n - 5) % 2, 0);
        // The category is in column 0 of the first row of each pair, and the label (after two
        // blanks) and the amount are in the second row. With 7 rows only r = 3 passes, since 5 + 1
        // is not below 5.
        for (int r = 3; r + 1 < n - 2; r += 2)
            out.push_back({h.cell(r, 0), h.cell(r + 1, 0).mid(2), h.cell(r + 1, 3).trimmed()});
        return out;
    }
    QString Total() const { return h.cell(h.gridRows() - 1, 3).trimmed(); }
};

TEST_F(Theme, CriteriaOfTheMonthInProgress) {
    quenza::EcrireEncour(h.m.Fichier("Encour"));
    using V = std::vector<std::vector<QString>>;
    struct Cas {
        int bouton;
        QString texte;
        V attendu;
        QString total;
    };
    // The label search ignores letter case and the blanks around the text. "50" finds both direct
    // debits, a date part such as "/01/" keeps only the January dates, "12,5" does not match the
    // stored "12.5", and an empty text lists every movement.
    const std::vector<Cas> cas = {
        {3, "moi", {{"MAISON", "MOIS LOYER", "12.50 €"}}, "12.50 €"},
        {3, "MOTO", {{"VOITURE", "ASSURANCE MOTO", "20.00 €"}}, "20.00 €"},
        {1, "carte", {{"MAISON", "MOIS LOYER", "12.50 €"}}, "12.50 €"},  // the label "0" is never listed
        {4, "50",
         {{"VOITURE", "CREDIT", "50.00 €"}, {"VOITURE", "ASSURANCE MOTO", "20.00 €"}},
         "70.00 €"},
        {4, "12,5", {}, "0.00 €"},
        {2, "/01/", {{"VOITURE", "PLEIN", "40.00 €"}, {"VOITURE", "ASSURANCE MOTO", "20.00 €"}, {"ANCIENNE", "CADEAU", "30.00 €"}}, "90.00 €"},
        {3, "  LOYER  ", {{"MAISON", "MOIS LOYER", "12.50 €"}}, "12.50 €"},
        {3, "",
         {{"VOITURE", "PLEIN", "40.00 €"},
          {"VOITURE", "CREDIT", "50.00 €"},
          {"MAISON", "MOIS LOYER", "12.50 €"},
          {"VOITURE", "ASSURANCE MOTO", "20.00 €"},
          {"ANCIENNE", "CADEAU", "30.00 €"}},
         "152.50 €"},
        {3, "RIEN", {}, "0.00 €"},
    };
    ASSERT_TRUE(h.open("Theme"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        Cherche(c.bouton, c.texte);
        EXPECT_EQ(Trouves(), c.attendu);
        EXPECT_EQ(Total(), c.total);
        EXPECT_EQ(h.cell(2, 1), "MOIS DE  JANVIER");
        EXPECT_EQ(h.label("Label8"), "COMPTE  FAMILLE");
        EXPECT_EQ(h.cell(h.gridRows() - 1, 0), QString::fromUtf8("  Total Des Dépenses"));
        // Button 5 brings the criteria back for the next case; StepsAndPresets shows it appears
        // only once a search has run.
        h.clickToolbar(5);
    }
    // The search writes nothing into the month.
    EXPECT_EQ(harness::rows(chemin, "Janvier")[3].at("Rubriques"), "0");
    EXPECT_EQ(harness::rows(chemin, "Janvier").size(), 7u);
}

TEST_F(Theme, StepsAndPresets) {
    quenza::EcrireEncour(h.m.Fichier("Encour"));
    ASSERT_TRUE(h.open("Theme"));
    auto* bar = h.find<ui::Toolbar>("Toolbar1");
    EXPECT_EQ(h.label("Label2"), QString::fromUtf8("Thème de Recherche"));
    EXPECT_FALSE(bar->buttonVisible(5));
    h.clickToolbar(2);
    for (int b = 1; b <= 4; ++b) EXPECT_FALSE(bar->buttonVisible(b));
    // Button 2 hides the four criteria buttons and proposes 14/12/2026, the date carried by the
    // CREDIT and MOIS LOYER rows.
    EXPECT_EQ(h.label("Label2"), "Par Date");
    EXPECT_EQ(h.label("Label3"), "JJ/MM/AAAA ou 00");
    EXPECT_EQ(h.find<QLineEdit>("Text2")->text(), "14/12/2026");
    h.typeEnter("14/12/2026", "Text2");
    // The criterion and its button number are written to Lire.ruv, and the two rows dated
    // 14/12/2026 are found.
    EXPECT_EQ(quenza::LireLignes(h.m.Fichier("Lire.ruv")), (std::vector<std::string>{"14/12/2026", "2"}));
    EXPECT_EQ(Trouves().size(), 2u);
    EXPECT_TRUE(bar->buttonVisible(5));
    EXPECT_FALSE(bar->buttonVisible(1));
    h.clickToolbar(5);
    h.clickToolbar(4);
    EXPECT_EQ(h.find<QLineEdit>("Text4")->text(), "0");
}

TEST_F(Theme, ConsultedMonthOfTheOpenYear) {
    // Month 3 is in the consult state, so the March table is searched.
    quenza::EcrireEncourConsult(h.m.Fichier("Encour"), 3, 1);
    h.m.NomDuMois = "Mars";
    ASSERT_TRUE(h.open("Theme"));
    Cherche(3, "");
    EXPECT_EQ(h.cell(2, 1), "MOIS DE  MARS");
    EXPECT_EQ(Trouves(), (std::vector<std::vector<QString>>{{"SANTE", "DENTISTE", "80.00 €"}}));
}

TEST_F(Theme, ArchivedYearAndASecondSearch) {
    namespace fs = std::filesystem;
    const std::string ancien = h.folder.createAccount("FAMILLE", "SECRET", 2025);
    MonthTable().balance("10").payment("SANTE", "LUNETTES", "78", "200,5", "13/04/2025").write(ancien, "Avril");
    fs::create_directories(h.m.DossierArchives);
    const std::string archive = h.m.DossierArchives + "FAMILLE2025.kad";
    fs::rename(ancien, archive);
    // Month 4 and year "2025" in Encour send the search to the archived FAMILLE2025.kad.
    quenza::EcrireEncourArchive(h.m.Fichier("Encour"), 4, "2025");
    h.m.NumMois = 4;
    ASSERT_TRUE(h.open("Theme"));
    Cherche(3, "LUN");
    EXPECT_EQ(h.m.BaseCompte->path(), archive);
    EXPECT_EQ(h.cell(2, 1), "MOIS DE  AVRIL");
    EXPECT_EQ(Trouves(), (std::vector<std::vector<QString>>{{"SANTE", "LUNETTES", "200.50 €"}}));
    h.clickToolbar(5);
    // A second search, by the cheque number "78", still reads the archive rather than the current
    // account file.
    Cherche(1, "78");
    EXPECT_EQ(h.m.BaseCompte->path(), archive);
    EXPECT_EQ(Total(), "200.50 €");
}

TEST_F(Theme, ArchivedYearThatCannotBeOpened) {
    // A missing year, an absolute path and a three-digit year each fail; afterwards BaseCompte is
    // still the current account file and its one March row is readable.
    for (const std::string annee : {"2024", "/etc", "202"}) {
        SCOPED_TRACE(annee);
        quenza::EcrireEncourArchive(h.m.Fichier("Encour"), 4, annee);
        ASSERT_TRUE(h.open("Theme"));
        Cherche(3, "");
        EXPECT_EQ(h.lastMessage(), QString::fromUtf8("Le fichier de l'année archivée ne peut pas être ouvert."));
        EXPECT_EQ(h.screenName(), "MoisConsulter");
        ASSERT_TRUE(h.m.BaseCompte);
        EXPECT_EQ(h.m.BaseCompte->path(), chemin);
        db::Recordset rs(*h.m.BaseCompte, db::Selection{"Mars", {}});
        EXPECT_EQ(rs.RecordCount(), 1);
    }
}

TEST_F(Theme, QuitFollowsEncour) {
    quenza::EcrireEncour(h.m.Fichier("Encour"));
    ASSERT_TRUE(h.open("Theme"));
    h.clickToolbar(6);
    EXPECT_EQ(h.screenName(), "MoisEnCours");
    quenza::EcrireEncourConsult(h.m.Fichier("Encour"), 3, 1);
    ASSERT_TRUE(h.open("Theme"));
    // Button 1 is pressed first in the consult state, and button 6 still leads back to
    // MoisConsulter, as Encour says.
    h.clickToolbar(1);
    h.clickToolbar(6);
    EXPECT_EQ(h.screenName(), "MoisConsulter");
}

TEST(ThemeAnglais, EnglishDatePresetAndTexts) {
    harness::Harness h{"English"};
    const std::string chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    MonthTable().balance("100").payment("CAR", "FUEL", "123", "40", "12/14/2026").write(chemin, "January");
    h.login("FAMILLE");
    quenza::EcrireEncour(h.m.Fichier("Encour"));
    ASSERT_TRUE(h.open("Theme"));
    h.clickToolbar(2);
    // English dates put the month first, both in the caption and in the proposed date.
    EXPECT_EQ(h.label("Label3"), "MM/DD/YYYY or 00");
    EXPECT_EQ(h.find<QLineEdit>("Text2")->text(), "12/14/2026");
    h.typeEnter("12/14/2026");
    EXPECT_EQ(h.cell(2, 1), "MONTH OF  JANUARY");
    EXPECT_EQ(h.cell(3, 0), "CAR");
    EXPECT_EQ(h.cell(4, 0), "  FUEL");
    EXPECT_EQ(h.label("Label8"), "ACCOUNT  FAMILLE");
    EXPECT_EQ(h.cell(h.gridRows() - 1, 0), "  Total Of Expenses");
}

}  // namespace
