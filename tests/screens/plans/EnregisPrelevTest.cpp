/*
 * Tests the wizard screen that records a direct debit in the December table: a category is clicked
 * in List1, then Text1 to Text4 take the label, the monthly amount, the number of months and the
 * date. Toolbar button 1 writes one record with Poste "P", NumCheque "PRELEVEMENT" and a Prix
 * holding the monthly amount, blanks and the total; button 2 restarts at the list and button 3
 * quits. Both saving and quitting lead to VoirPrelev. Each test builds its own Harness, account
 * file (december) and month rows (fillTable), then reads the table back to check what was stored
 * or left untouched.
 */
#include <gtest/gtest.h>

#include "core/TableMois.h"
#include "harness/MonthTools.h"

using namespace harness;

namespace {

// Goes through the wizard from the category list to the date step.
void saisit(harness::Harness& h, int rubrique, const QString& libelle, const QString& montant, const QString& mois,
            const QString& date = "01/01/2027") {
    // Enter validates each box and shows the next one, so the four entries must come in this
    // order.
    h.clickList(rubrique);
    h.typeEnter(libelle);
    h.typeEnter(montant);
    h.typeEnter(mois);
    h.typeEnter(date);
}

// A used record 1 carrying the balance.
const Record kPremier = payment("SANTE", "MEDECIN", "1", "25") + Record{{"Reste", "500"}};

}  // namespace

// What one direct debit stores, amounts rounded to cents.
TEST(EnregisPrelev, StoresTheDirectDebitWithItsAmountsRoundedToCents) {
    // Prix joins the monthly amount and the total, which is the monthly amount times the months:
    // 45.50 × 12 = 546. The total is taken from the amount already rounded to cents, so 33,333
    // becomes 33.33 and 33.33 × 3 = 99.99, not 100.00. "2,5" months give 12.50 × 2.5 = 31.25, and
    // an empty amount and month count store 0 and 0.
    struct Case {
        const char* montant;
        const char* mois;
        std::string prix;
        const char* echoMontant;
        const char* echoTotal;
    } cases[] = {
        {"45,50", "12", "45.5" + blancs(31) + "546", "45.50", "546.00"},
        {"-20", "2", "-20" + blancs(30) + "-40", "- 20.00", "- 40.00"},
        {"", "", "0" + blancs(31) + "0", "0.00", "0.00"},
        {"12.5", "2,5", "12.5" + blancs(31) + "31.25", "12.50", "31.25"},
        // Rounded to cents (the rounding is core's, FaitEcheance, tested there).
        {"33,333", "3", "33.33" + blancs(31) + "99.99", "33.33", "99.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.montant) + " x " + c.mois);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", {kPremier});
        ASSERT_TRUE(h.open("EnregisPrelev"));
        // The label is upper-cased but keeps its blanks, and the date is kept as typed, leading
        // blank included.
        saisit(h, 1, " loyer ", c.montant, c.mois, " 01/01/2027");
        EXPECT_EQ(h.label("Label5"), " LOYER ");
        EXPECT_EQ(h.label("Label6").simplified(), c.echoMontant);
        EXPECT_EQ(h.label("Label8").simplified(), c.echoTotal);
        EXPECT_EQ(h.label("Label9"), " 01/01/2027");
        h.clickToolbar(1);
        EXPECT_EQ(h.screenName(), "VoirPrelev");
        EXPECT_TRUE(h.dialogs.shown.empty());
        const auto rows = harness::rows(path, "Decembre");
        ASSERT_EQ(rows.size(), 2u);
        // Record 1 is not free: the direct debit is appended with "0" elsewhere.
        EXPECT_EQ(rows[0].at("Reste"), "500");
        const std::map<std::string, std::string> attendu = {
            {"Depot", "0"},         {"Montant", "0"},     {"Reste", "0"},          {"MontPrecedent", "0"},
            {"Reserve", "0"},       {"Rubriques", "ENERGIE"}, {"Libelle", " LOYER "}, {"NumCheque", "PRELEVEMENT"},
            {"Prix", c.prix},       {"Date", " 01/01/2027"}, {"Poste", "P"}};
        // List entry 1 is ENERGIE, and every column the direct debit does not set is "0".
        EXPECT_EQ(rows[1], attendu);
    }
}

TEST(EnregisPrelev, GoesIntoTheFirstFreeRecordTheLastOneIncluded) {
    const auto pris = payment("SANTE", "MEDECIN", "1", "25");
    const Record revenu = {{"Depot", "SALAIRE"}, {"Montant", "1500"}};
    // A record is free when it carries no payment, whatever its deposit columns hold. The direct
    // debit goes into the first such record, the last one included, and is appended only when none
    // is free ("none free" gives 3 records, "empty table" gives 1).
    struct Case {
        const char* nom;
        std::vector<Record> avant;
        std::size_t ligne;
        std::size_t enregistrements;
    } cases[] = {
        {"record 1 free", {Record{{"Reste", "80"}, {"MontPrecedent", "70"}, {"Reserve", "9"}} + revenu, pris}, 0, 2},
        {"second free", {pris + Record{{"Reste", "80"}}, revenu, pris}, 1, 3},
        {"only the last free", {pris, pris, revenu}, 2, 3},
        {"none free", {pris, pris}, 2, 3},
        {"empty table", {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        harness::Harness h("Français");
        const std::string path = december(h);
        fillTable(path, "Decembre", c.avant);
        ASSERT_TRUE(h.open("EnregisPrelev"));
        saisit(h, 0, "EDF", "40", "10");
        h.clickToolbar(1);
        const auto rows = harness::rows(path, "Decembre");
        ASSERT_EQ(rows.size(), c.enregistrements);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == c.ligne) continue;
            // The expected untouched record is the given one, with each month column it omits read
            // back as "0".
            auto avant = c.avant[i];
            for (const auto& col : quenza::ColonnesMois())
                if (!avant.count(col)) avant[col] = "0";
            EXPECT_EQ(rows[i], avant) << "record " << i + 1 << " untouched";
        }
        const auto& ecrit = rows[c.ligne];
        EXPECT_EQ(ecrit.at("Rubriques"), "ASSURANCES");
        EXPECT_EQ(ecrit.at("Libelle"), "EDF");
        // 40 a month for 10 months makes a total of 400.
        EXPECT_EQ(ecrit.at("Prix"), "40" + blancs(31) + "400");
        EXPECT_EQ(ecrit.at("Poste"), "P");
        // The other lanes of a reused record keep their values.
        if (c.ligne < c.avant.size())
            for (const char* col : {"Depot", "Montant", "Reste", "MontPrecedent", "Reserve"}) {
                const auto it = c.avant[c.ligne].find(col);
                EXPECT_EQ(ecrit.at(col), it == c.avant[c.ligne].end() ? "0" : it->second) << col;
            }
        else
            for (const char* col : {"Depot", "Montant", "Reste", "MontPrecedent", "Reserve"})
                EXPECT_EQ(ecrit.at(col), "0") << col;
    }
}

TEST(EnregisPrelev, FinOrQuitterLeavesWithoutWriting) {
    struct Case {
        const char* nom;
        bool quitter;  // "Quitter" at the date step instead of the label FIN
    } cases[] = {{"label fin", false}, {"Quitter", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        harness::Harness h("Français");
        const std::string path = december(h);
        // The empty second record is free, so any write would have landed there; the rows must
        // match what was read before.
        fillTable(path, "Decembre", {kPremier, {}});
        const auto avant = harness::rows(path, "Decembre");
        ASSERT_TRUE(h.open("EnregisPrelev"));
        if (c.quitter) {
            saisit(h, 0, "EDF", "40", "10");
            h.clickToolbar(3);
        } else {
            h.clickList(0);
            // "fin" at the label step ends the wizard at once.
            h.typeEnter("fin");  // typed in small letters, upper case in the box
        }
        EXPECT_EQ(h.screenName(), "VoirPrelev");
        EXPECT_EQ(harness::rows(path, "Decembre"), avant);
    }
}

// " FIN" with a leading blank is not the end word: it is stored as the label, and boxes left empty
// give a Prix of zeros and an empty date.
TEST(EnregisPrelev, FinWithBlanksAndEmptyBoxesAreStored) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier, {}});
    ASSERT_TRUE(h.open("EnregisPrelev"));
    h.clickList(2);
    h.typeEnter(" FIN");
    EXPECT_EQ(h.screenName(), "EnregisPrelev");
    // Boxes 2 to 4 are the amount, the month count and the date.
    for (int boite = 2; boite <= 4; ++boite) {
        h.erase();  // what a box proposes (the date) erased
        h.typeEnter("");
    }
    EXPECT_TRUE(h.find<ui::Toolbar>("Toolbar1")->buttonVisible(1));
    h.clickToolbar(1);
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].at("Rubriques"), "HABILLEMENT");
    EXPECT_EQ(rows[1].at("Libelle"), " FIN");
    EXPECT_EQ(rows[1].at("Prix"), "0" + blancs(31) + "0");
    EXPECT_EQ(rows[1].at("Date"), "");
}

// An amount that would not fit its 15 characters is refused and typed again.
// The limit of every typed amount: at most 999 999 999 999.99 once rounded to
// cents, for the monthly amount and for the total it makes.
TEST(EnregisPrelev, RefusesAnAmountThatDoesNotFit) {
    harness::Harness h("English");
    const std::string path = december(h);
    fillTable(path, "December", {kPremier});
    const auto avant = harness::rows(path, "December");
    ASSERT_TRUE(h.open("EnregisPrelev"));
    h.clickList(0);
    h.typeEnter("BIG");
    // Each refused amount adds exactly one dialog and leaves Text2 shown: 13 or 14 integer digits
    // are too large, and 999999999999.995 rounds up to the 13-digit 1 000 000 000 000.00.
    std::size_t messages = 0;
    // An exponent is no way to type an amount: refused as no number.
    for (const char* montant : {"1234567890123,45", "12345678901234", "1e15", "1E999", "999999999999.995"}) {
        SCOPED_TRACE(montant);
        h.typeEnter(montant);
        ASSERT_EQ(h.dialogs.shown.size(), ++messages);
        EXPECT_EQ(h.lastMessage(), QString(montant).contains('E', Qt::CaseInsensitive)
                                       ? QString("\"%1\" is not an amount: type it again.").arg(QString(montant).toUpper())
                                       : QString("This amount is too large to be recorded: type another amount."));
        EXPECT_TRUE(h.visible("Text2"));
        EXPECT_FALSE(h.visible("Text3"));
    }
    h.typeEnter("999999999999,99");  // the largest amount
    EXPECT_TRUE(h.visible("Text3"));
    // 999 999 999 999.99 × 2 would make a total over the limit, so the month count is refused and
    // Text3 stays.
    h.typeEnter("2");  // but not twice that
    EXPECT_EQ(h.dialogs.shown.size(), ++messages);
    EXPECT_TRUE(h.visible("Text3"));
    // Nothing is written while a step is refused.
    EXPECT_EQ(harness::rows(path, "December"), avant);
    h.typeEnter("1");
    EXPECT_TRUE(h.visible("Text4"));
    h.typeEnter("01/01/2027");
    h.clickToolbar(1);
    const auto rows = harness::rows(path, "December");
    ASSERT_EQ(rows.size(), 2u);
    // Each half whole in the 15 characters its readers take.
    EXPECT_EQ(rows[1].at("Prix"), "999999999999.99" + blancs(30) + "999999999999.99");
}

// A category without a name, or named "0" (the mark of a free record), is never
// given to a direct debit: the list stays.
TEST(EnregisPrelev, CategoryWithoutANameIsRefused) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    // The Rubriques rows set to "0" and to blanks are list entries 0 and 1, which the loop clicks.
    harness::setColumn(path, "Rubriques", 1, "Rubrique", "0");
    harness::setColumn(path, "Rubriques", 2, "Rubrique", "  ");
    const auto avant = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("EnregisPrelev"));
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        h.dialogs.shown.clear();
        h.clickList(k);
        // One dialog per click, with the list still shown and Text1 hidden, so the wizard does not
        // move on.
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.lastMessage(),
                  QString::fromUtf8("Une rubrique vide ou nommée \"0\" ne peut pas être choisie : choisissez une autre rubrique."));
        EXPECT_TRUE(h.visible("List1"));
        EXPECT_FALSE(h.visible("Text1"));
    }
    EXPECT_EQ(harness::rows(path, "Decembre"), avant);
    h.dialogs.shown.clear();
    saisit(h, 2, "EAU", "10", "3");
    h.clickToolbar(1);
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    // The stored category is compared with the name read from the Rubriques table at index 2, the
    // entry clicked.
    EXPECT_EQ(harness::rows(path, "Decembre").at(1).at("Rubriques"), harness::rows(path, "Rubriques").at(2).at("Rubrique"));
}

TEST(EnregisPrelev, RestartKeepsTheBoxesAndTheDateComesBack) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier, {}});
    ASSERT_TRUE(h.open("EnregisPrelev"));
    saisit(h, 0, "EDF", "40", "10", "05/05/2027");
    // Button 2 returns to the list, hiding the save button and the Label5 echo of the chosen
    // label.
    h.clickToolbar(2);
    EXPECT_TRUE(h.visible("List1"));
    EXPECT_FALSE(h.find<ui::Toolbar>("Toolbar1")->buttonVisible(1));
    EXPECT_FALSE(h.visible("Label5"));
    h.clickList(1);
    // Enter takes the earlier texts as they stand.
    for (const char* boite : {"Text1", "Text2", "Text3"}) h.enter(boite);
    // The date box proposes 14/12/2026 again instead of keeping the 05/05/2027 typed before the
    // restart.
    EXPECT_EQ(h.find<ui::EntryBox>("Text4")->text(), "14/12/2026");
    h.typeEnter("06/06/2027");
    h.clickToolbar(1);
    const auto rows = harness::rows(path, "Decembre");
    EXPECT_EQ(rows[1].at("Rubriques"), "ENERGIE");
    EXPECT_EQ(rows[1].at("Libelle"), "EDF");
    EXPECT_EQ(rows[1].at("Prix"), "40" + blancs(31) + "400");
    EXPECT_EQ(rows[1].at("Date"), "06/06/2027");
}

TEST(EnregisPrelev, TextsOfBothLanguagesAndTheBalance) {
    // Label4 shows the month's Reste with a blank between thousands, so "1234,5" becomes "1
    // 234.50".
    struct Case {
        const char* langue;
        const char* table;
        std::vector<Record> mois;
        const char* titre;
        const char* compte;
        const char* solde;
        const char* choix;
        const char* choisie;
        const char* libelle;
        const char* date;
    } cases[] = {
        {"Français", "Decembre", {{{"Reste", "1234,5"}}}, "Enregistrer Prelevement", "Compte     FAMILLE", "1 234.50",
         "CHOIX DE LA RUBRIQUE POUR LE PRELEVEMENT", "La Rubrique Choisi est ASSURANCES", "Libelle   ou Fin",
         "Date (jj/mm/aaaa)  "},
        // A month table without records shows a balance of 0.
        {"English", "December", {}, "To record Taking", "Account     FAMILLE", "0.00",
         "CHOICE OF THE CATEGORY FOR THE TAKING", "The Chosen Category is INSURANCES", "Draw Thin either",
         "Date (mm/dd/yyyy)  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        harness::Harness h(c.langue);
        const std::string path = december(h);
        fillTable(path, c.table, c.mois);
        ASSERT_TRUE(h.open("EnregisPrelev"));
        EXPECT_EQ(h.screen()->windowTitle(), c.titre);
        EXPECT_EQ(h.label("Label3"), c.compte);
        EXPECT_EQ(h.label("Label4").trimmed(), c.solde);
        EXPECT_EQ(h.label("Label10"), c.choix);
        EXPECT_EQ(h.find<ui::ListBox>("List1")->count(), 10);
        EXPECT_FALSE(h.visible("Label7"));
        h.clickList(0);
        EXPECT_EQ(h.label("Label10"), c.choisie);
        EXPECT_EQ(h.label("Label2_0"), c.libelle);
        EXPECT_TRUE(h.visible("Label7"));
        // Four entries carry the wizard through the date box; Label2_3 is the date caption, in
        // each language's day and month order.
        h.typeEnter("X");
        h.typeEnter("1");
        h.typeEnter("1");
        h.typeEnter("1");
        EXPECT_EQ(h.label("Label2_3"), c.date);
        EXPECT_TRUE(h.dialogs.shown.empty());
    }
}

// A month table that cannot be read: a message, no crash, the wizard stays.
TEST(EnregisPrelev, MissingMonthTableGivesAMessage) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    ASSERT_TRUE(h.open("EnregisPrelev"));
    saisit(h, 0, "EDF", "40", "10");
    // The table is dropped after the wizard is filled, so only the save finds it missing.
    db::Database::open(path)->exec("DROP TABLE Decembre");
    h.clickToolbar(1);
    EXPECT_EQ(h.screenName(), "EnregisPrelev");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(h.lastMessage().startsWith(
        QString::fromUtf8("Le prélèvement n'a pas pu être enregistré, rien n'a été modifié dans le compte : erreur ")));
    h.clickToolbar(2);
    EXPECT_EQ(h.dialogs.shown.size(), 2u);  // the start cannot read the balance either
    EXPECT_TRUE(h.visible("List1"));
}

// The stored amounts keep "." whatever the system's decimal separator.
TEST(EnregisPrelev, StoredAmountsIgnoreTheSystemSeparator) {
    harness::Harness h("Français");
    Separator sep(',');
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    ASSERT_TRUE(h.open("EnregisPrelev"));
    // With ',' as separator, 0,125 rounds to .13, and the total .13 × 4.5 = 0.585 rounds to .59;
    // the stored text drops the leading zero.
    saisit(h, 0, "EDF", "0,125", "4,5");
    h.clickToolbar(1);
    const auto rows = harness::rows(path, "Decembre");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].at("Prix"), ".13" + blancs(31) + ".59");
}

// Every category is picked by a click on its name, the step captions beside
// the list standing empty while it waits.
TEST(EnregisPrelev, EveryCategoryIsPickedByAClickOnItsName) {
    // The frame is sized 120 by 90 units times the ratio, so the list is checked at both sizes.
    for (int ratio : {100, 123}) {
        SCOPED_TRACE(ratio);
        harness::Harness h("Français");
        h.m.RatioV = ratio;
        h.frame->resize(ui::Screen::px(120.0 * ratio), ui::Screen::px(90.0 * ratio));
        const std::string path = december(h);
        fillTable(path, "Decembre", {kPremier});
        ASSERT_TRUE(h.open("EnregisPrelev"));
        auto* liste = h.find<ui::ListBox>("List1");
        ASSERT_EQ(liste->count(), 10);
        for (int i = 0; i < liste->count(); ++i) {
            SCOPED_TRACE(i);
            // obstacleList(i) must be empty before each click, and the click must choose entry i,
            // as Label10 shows.
            EXPECT_EQ(h.obstacleList(i), "");
            h.clickList(i);
            EXPECT_EQ(h.label("Label10"), "La Rubrique Choisi est " + liste->List(i));
            h.clickToolbar(3);  // Quitter
            // Quitter leaves the screen, so it is opened again and List1 is looked up on the
            // reopened screen.
            ASSERT_TRUE(h.open("EnregisPrelev"));
            liste = h.find<ui::ListBox>("List1");
        }
    }
}

// A word typed as the monthly amount was stored as 0: it is refused, the
// message showing what was typed, the box keeping it.
TEST(EnregisPrelev, AWordIsNoAmount) {
    harness::Harness h("Français");
    const std::string path = december(h);
    fillTable(path, "Decembre", {kPremier});
    const auto avant = harness::rows(path, "Decembre");
    ASSERT_TRUE(h.open("EnregisPrelev"));
    h.clickList(1);
    h.typeEnter("LOYER");
    h.typeEnter("ABC");
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.lastMessage(), QString::fromUtf8("« ABC » n'est pas un montant : tapez-le à nouveau."));
    EXPECT_TRUE(h.visible("Text2"));
    EXPECT_EQ(h.find<QLineEdit>("Text2")->text(), "ABC");
    EXPECT_FALSE(h.visible("Text3"));
    EXPECT_EQ(harness::rows(path, "Decembre"), avant);
}
