// The roll-over screen as the user meets it: the summary, the question when the
// next month holds entries, the messages of a failure or a damaged month, the
// year end with its disk prompt, and the printout read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "screens/closing/MoisSuivant.h"
#include "harness/Harness.h"
#include "harness/MonthTools.h"
#include "desktop/print/Printer.h"
#include "harness/PdfOutput.h"

using namespace harness;
namespace fs = std::filesystem;

namespace {

// Twenty blanks that join the two halves of a paired value in Prix or Reserve, as in "45.5" + k20
// + "455"; the first half is what the summary shows for the month, and the refusal cases below
// call the second half the remaining total.
const std::string k20(20, ' ');

// Each instance creates the account FAMILLE for 2026 and logs in at month 1. It then writes the
// month under test straight into Mois.Encour, so the screen opened next reads that month as the
// one in progress.
struct Ecran {
    // The defaults are French and month 3, so table(3) is "Mars", the table the other tests fill
    // by name. The month is a double and is stored through TexteNombreTrim, so 3.0 is stored as
    // "3".
    explicit Ecran(const std::string& langue = "Français", double mois = 3) : h(langue) {
        fichier = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE", 2026, 1);
        auto base = db::Database::open(fichier);
        // The UPDATE has no WHERE, so every row of Mois takes the new Encour; base goes out of
        // scope when the constructor ends.
        base->exec("UPDATE Mois SET Encour = '" + quenza::TexteNombreTrim(mois) + "'");
    }
    bool francais() const { return h.m.Francais(); }
    std::string table(double mois) const { return quenza::NomTableMois(mois, francais()); }
    // The first row's Encour as stored text. After a roll-over from 3 the tests expect "4"; after
    // a refusal they expect the text written by the constructor.
    std::string encour() const { return harness::rows(fichier, "Mois").at(0).at("Encour"); }
    ui::Toolbar* toolbar() { return h.find<ui::Toolbar>("Toolbar1"); }
    QString cell(int row, int col) const { return h.cell(row, col).trimmed(); }

    // Members are built in declaration order, so this separator is in place before the harness and
    // outlives it; every expected amount below is written with '.'.
    Separator point{'.'};
    harness::Harness h;
    std::string fichier;
};

// A month with a direct debit going on, one paid off, a forecast, a payment
// and a reserve of 100 a month.
std::vector<Record> moisAvecArticles(bool francais) {
    // The record order matters because the refusal tests replace columns by index: 0 holds the
    // balance 1000 and the monthly reserve 100, 1 MUTUELLE, 2 GAZ, 3 VOYAGE. Traced through the
    // roll-over, the next month's balance is 1000 - 45.5 - 30 - 100 - 120.25 = 704.25. The LOYER
    // payment never shows in the summary.
    return {
        payment("MAISON", francais ? "LOYER" : "RENT", "1", "650") +
            Record{{"Reste", "1000"}, {"Reserve", "100"}},
        payment("ASSURANCES", "MUTUELLE", "PRELEVEMENT", "45.5" + k20 + "455", "", "P") +
            Record{{"Reserve", " 0" + k20 + " 500"}},
        payment("ENERGIE", "GAZ", "PRELEVEMENT", "30" + k20 + "30", "", "P"),
        payment("VACANCES", "VOYAGE", "PREVISION", "120.25" + k20 + "1202.5", "", "R"),
    };
}

}  // namespace

TEST(MoisSuivant, RollsOverAndShowsTheSummaryInBothLanguages) {
    struct Cas {
        const char* langue;
        QString titre, prelevement, reserve, total, prevision, totalPrevision;
    } cas[] = {
        {"Français", "Avril", "PRELEVEMENT", QString::fromUtf8("Montant De La Réserve"),
         QString::fromUtf8("Montant Total du Prélèvement"), "PREVISION", QString::fromUtf8("Montant Total De Prévision")},
        {"English", "April", "TAKING", "Bringing up The Reserve", "Total amount of the Taking", "FORECASTING",
         "Total amount Of Forecasting"},
    };
    // Each language gets its own Ecran, so each case starts from a fresh account file.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        Ecran e(c.langue);
        fillTable(e.fichier, e.table(3), moisAvecArticles(e.francais()));
        ASSERT_TRUE(e.h.open("MoisSuivant"));
        // April is empty, so no question is asked and no dialog appears.
        EXPECT_TRUE(e.h.dialogs.shown.empty());
        EXPECT_TRUE(e.h.visible("MSFlexGrid1"));
        // Both buttons are enabled after a roll-over that succeeded; on a failure only button 1
        // stays enabled.
        EXPECT_TRUE(e.toolbar()->buttonEnabled(1));
        EXPECT_TRUE(e.toolbar()->buttonEnabled(2));
        // There are 14 rows: the next month's name, the direct debit block, its total 45.50 +
        // 30.00 + 100.00 = 175.50, then the forecast block. Item amounts carry two blanks before
        // the euro sign and totals one.
        const std::vector<std::pair<QString, QString>> attendu = {
            {c.titre, ""},
            {c.prelevement, ""},
            {"MUTUELLE", "45.50  €"},
            {"GAZ", "30.00  €"},
            {c.reserve, "100.00 €"},
            {"", ""},
            {c.total, "175.50 €"},
            {"", ""},
            {"", ""},
            {"", ""},
            {c.prevision, ""},
            {"", ""},
            {"VOYAGE", "120.25  €"},
            {c.totalPrevision, "120.25 €"},
        };
        ASSERT_EQ(e.h.gridRows(), static_cast<int>(attendu.size()));
        for (int r = 0; r < static_cast<int>(attendu.size()); ++r) {
            EXPECT_EQ(e.cell(r, 0), attendu[r].first) << r;
            EXPECT_EQ(e.cell(r, 1), attendu[r].second) << r;
        }
        // The raw cell shows that items are indented by two blanks.
        EXPECT_EQ(e.h.cell(2, 0), "  MUTUELLE");
        // The month in progress moves from 3 to 4, and April's balance is the 704.25 traced at
        // moisAvecArticles.
        EXPECT_EQ(e.encour(), "4");
        EXPECT_EQ(harness::rows(e.fichier, e.table(4)).at(0).at("Reste"), "704.25");

        // Button 1 leaves for the login screen.
        e.h.clickToolbar(1);
        EXPECT_EQ(e.h.screenName(), "MotDePasse");
    }
}

// The next month already holds a payment or an income: asked first; No goes
// back to the main menu with the file untouched, Yes rolls over.
TEST(MoisSuivant, AsksBeforeErasingEntriesOfTheNextMonth) {
    // No runs before Yes, each on a fresh fixture, so the No case cannot see a file already rolled
    // over.
    for (int reponse : {ui::vbNo, ui::vbYes}) {
        Ecran e;
        fillTable(e.fichier, "Mars", moisAvecArticles(true));
        // A single payment in April is enough for the screen to ask before erasing.
        fillTable(e.fichier, "Avril", {payment("MAISON", "LOYER AVRIL", "2", "650")});
        // This byte snapshot proves that No writes nothing at all.
        const std::string avant = harness::readBytes(e.fichier);
        // The queued answer is the one the question's dialog takes.
        e.h.dialogs.answers.push_back(reponse);
        ASSERT_TRUE(e.h.open("MoisSuivant"));
        ASSERT_EQ(e.h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(e.h.dialogs.shown[0].text.contains("Avril"));
        // Only the Yes/No bits of the style are compared; any other bits may vary.
        EXPECT_EQ(e.h.dialogs.shown[0].style & ui::vbYesNo, ui::vbYesNo);
        if (reponse == ui::vbNo) {
            EXPECT_EQ(e.h.screenName(), "MenuQuenza");
            EXPECT_EQ(harness::readBytes(e.fichier), avant);
        } else {
            EXPECT_EQ(e.h.screenName(), "MoisSuivant");
            EXPECT_EQ(e.encour(), "4");
            // After Yes, April's first record holds the ongoing direct debit MUTUELLE where "LOYER
            // AVRIL" was.
            EXPECT_EQ(harness::rows(e.fichier, "Avril").at(0).at("Libelle"), "MUTUELLE");
        }
    }
}

// A write that fails, a month in progress out of 1 to 12: a message, the file
// as it was, and only the way out to the login.
TEST(MoisSuivant, FailureAndDamagedMonthGiveAMessageAndChangeNothing) {
    // The trigger makes every insert into Avril abort with "disk full", and the message must
    // repeat that text. The stored text "ZERO" is reported as month 0, and 13 is out of the range
    // 1 to 12.
    const struct {
        const char* cas;
        std::string encour;
        bool trigger;
        QString message;
    } cas[] = {
        {"write refused", "3", true, QString::fromUtf8("Le passage au mois suivant n'a pas pu se faire")},
        {"month 13", "13", false, QString::fromUtf8("Le mois en cours enregistré (13)")},
        {"month 0", "ZERO", false, QString::fromUtf8("Le mois en cours enregistré (0)")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Ecran e;
        fillTable(e.fichier, "Mars", moisAvecArticles(true));
        {
            auto base = db::Database::open(e.fichier);
            base->exec("UPDATE Mois SET Encour = '" + c.encour + "'");
            if (c.trigger)
                base->exec("CREATE TRIGGER refus BEFORE INSERT ON Avril BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
        const std::string avant = harness::readBytes(e.fichier);
        ASSERT_TRUE(e.h.open("MoisSuivant"));
        ASSERT_EQ(e.h.dialogs.shown.size(), 1u);
        EXPECT_TRUE(e.h.lastMessage().startsWith(c.message)) << e.h.lastMessage().toStdString();
        if (c.trigger) {
            EXPECT_TRUE(e.h.lastMessage().contains("disk full"));
        }
        // Byte equality shows that no partial write happened before the failure.
        EXPECT_EQ(harness::readBytes(e.fichier), avant);
        // With the grid hidden and the print button off, button 1 to the login is the only way on.
        EXPECT_FALSE(e.h.visible("MSFlexGrid1"));
        EXPECT_TRUE(e.toolbar()->buttonEnabled(1));
        EXPECT_FALSE(e.toolbar()->buttonEnabled(2));
        e.h.clickToolbar(1);
        EXPECT_EQ(e.h.screenName(), "MotDePasse");
    }
}

// December: the year end on the same screen, titled with January; the disk
// prompt only when the backup folder lies on removable media.
TEST(MoisSuivant, DecemberRunsTheYearEnd) {
    // Paths under /media and /run/media get the disk prompt; a home folder and an empty path get
    // none.
    const struct {
        std::string sauvegarde;
        bool invite;
    } cas[] = {{"/media/usb/Sauvegarde/", true}, {"/run/media/moi/CLE/", true}, {"/home/moi/Sauvegarde/", false},
               {"", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sauvegarde);
        Ecran e("Français", 12);
        fillTable(e.fichier, "Decembre", moisAvecArticles(true));
        // The backup folder is set on the shared state before the screen opens, because the prompt
        // is decided during opening.
        e.h.m.DossierSauvegarde = c.sauvegarde;
        ASSERT_TRUE(e.h.open("MoisSuivant"));
        // Exactly one dialog appears when the prompt is expected and none otherwise, so the year
        // end itself raises no message.
        ASSERT_EQ(e.h.dialogs.shown.size(), c.invite ? 1u : 0u);
        if (c.invite) {
            EXPECT_EQ(e.h.dialogs.shown[0].text,
                      QString::fromStdString("Inserez La disquette de sauvegarde dans " + c.sauvegarde));
            EXPECT_EQ(e.h.dialogs.shown[0].title, "Archive");
        }
        // The summary is titled with the new year's first month, and row 6 holds the same 175.50
        // total as a roll-over.
        EXPECT_EQ(e.cell(0, 0), "Janvier");
        EXPECT_EQ(e.cell(6, 1), "175.50 €");
        EXPECT_EQ(e.h.label("Label2"), "PATIENTEZ JE TRIE VOS ARCHIVES");
        EXPECT_TRUE(e.h.visible("MSFlexGrid1"));
        EXPECT_TRUE(e.toolbar()->buttonEnabled(2));
        // The account moves to FAMILLE2027.kad, the 2026 file leaves the folder for the archives,
        // and January opens with the same 704.25 balance that April gets in a roll-over.
        EXPECT_EQ(e.h.m.NomFichierCompte, "FAMILLE2027.kad");
        EXPECT_TRUE(fs::exists(e.h.folder.file("FAMILLE2027.kad")));
        EXPECT_FALSE(fs::exists(e.fichier));
        EXPECT_TRUE(fs::exists(e.h.m.DossierArchives + "FAMILLE2026.kad"));
        EXPECT_EQ(harness::rows(e.h.folder.file("FAMILLE2027.kad"), "Janvier").at(0).at("Reste"), "704.25");
    }
}

TEST(MoisSuivant, YearEndRefusedWhenTheNewFileExists) {
    Ecran e("English", 12);
    // A file already standing at the new year's name, holding "other", must block the year end.
    harness::writeBytes(e.h.folder.file("FAMILLE2027.kad"), "other");
    const std::string avant = harness::readBytes(e.fichier);
    ASSERT_TRUE(e.h.open("MoisSuivant"));
    ASSERT_EQ(e.h.dialogs.shown.size(), 1u);
    EXPECT_EQ(e.h.lastMessage(), "The year end could not be made, nothing was changed.\n"
                                 "The new year's file already exists: FAMILLE2027.kad");
    // Neither file is touched and the account name stays on 2026, so the session continues on the
    // old year.
    EXPECT_EQ(harness::readBytes(e.fichier), avant);
    EXPECT_EQ(harness::readBytes(e.h.folder.file("FAMILLE2027.kad")), "other");
    EXPECT_EQ(e.h.m.NomFichierCompte, "FAMILLE2026.kad");
    EXPECT_FALSE(e.toolbar()->buttonEnabled(2));
}

// The printout, read back through the printer layer, in both languages; the
// totals carry " €" like the items.
TEST(MoisSuivant, PrintsTheSummary) {
    using Items = std::vector<std::pair<int, QString>>;
    struct Cas {
        const char* langue;
        QString prelevement, total, prevision, totalPrevision;
    } cas[] = {
        {"Français", "PRELEVEMENT", QString::fromUtf8("Montant Total du Prélèvement"), "PREVISION",
         QString::fromUtf8("Montant Total De Prévision")},
        {"English", "TAKING", "Total amount of the Taking", "FORECASTING", "Total amount Of Forecasting"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        Ecran e(c.langue);
        fillTable(e.fichier, e.table(3), moisAvecArticles(e.francais()));
        const std::string pdf = e.h.folder.file("resume.pdf");
        // While out lives, printing goes to this path; its existence is checked after each print.
        PdfOutput out(pdf);
        ASSERT_TRUE(e.h.open("MoisSuivant"));
        // Printing twice must give the same single-page document both times.
        for (int fois = 0; fois < 2; ++fois) {
            e.h.clickToolbar(2);
            const auto& doc = print::lastDocument();
            ASSERT_EQ(doc.pages.size(), 1u);
            EXPECT_EQ(doc.fontName, "Arial");
            // Each printed line is flattened to (column, text) pairs so a whole page compares in
            // one assertion.
            std::vector<Items> lignes;
            for (const auto& l : doc.pages[0].lines) {
                Items items;
                for (const auto& i : l.items) items.emplace_back(i.column, i.text);
                lignes.push_back(items);
            }
            // A rule of 17 dashes at column 60 stands above each total.
            const QString regle(17, '-');
            // Headings are at column 50, labels at 5 and amounts at 60. Items print without
            // trailing zeros ("45.5 €"), while totals go through FormatMontant. No reserve line is
            // printed, yet the total 175.5 still counts its 100.
            const std::vector<Items> attendu = {
                {},
                {},
                {{50, c.prelevement}},
                {{5, "MUTUELLE"}, {60, QString::fromUtf8("45.5 €")}},
                {},
                {{5, "GAZ"}, {60, QString::fromUtf8("30 €")}},
                {},
                {},
                {{60, regle}},
                {},
                {{5, c.total}, {60, QString::fromStdString(quenza::FormatMontant(quenza::Montant::Arrondi(175.5)))}},
                {},
                {},
                {{50, c.prevision}},
                {{5, "VOYAGE"}, {60, QString::fromUtf8("120.25 €")}},
                {},
                {{60, regle}},
                {},
                {{5, c.totalPrevision}, {60, QString::fromStdString(quenza::FormatMontant(quenza::Montant::Arrondi(120.25)))}},
                {},
            };
            EXPECT_EQ(lignes, attendu);
            EXPECT_TRUE(fs::exists(pdf));
        }
        EXPECT_EQ(e.h.dialogs.shown.size(), 2u);  // the PDF's place, each time
    }
}

// A summary without any item or reserve prints the headings, the rules and two
// totals at 0; a printer that fails gives a message and the screen goes on.
TEST(MoisSuivant, EmptySummaryAndPrinterFailure) {
    Ecran e;
    // The folder does not exist, so writing the PDF fails.
    const std::string pdf = (fs::path(e.h.folder.path()) / "no-such-folder" / "x.pdf").string();
    PdfOutput out(pdf);
    ASSERT_TRUE(e.h.open("MoisSuivant"));
    // An empty summary has 11 rows, three fewer than the 14 with items.
    EXPECT_EQ(e.h.gridRows(), 11);
    EXPECT_EQ(e.cell(2, 1), QString::fromUtf8("0.00 €"));
    e.h.clickToolbar(2);
    const auto& lignes = print::lastDocument().pages.at(0).lines;
    ASSERT_EQ(lignes.size(), 15u);
    for (int l : {6, 13}) {
        ASSERT_EQ(lignes[l].items.size(), 2u);
        EXPECT_EQ(lignes[l].items[1].text, QString::fromStdString(quenza::FormatMontant(quenza::Montant())));
    }
    EXPECT_EQ(lignes[6].items[0].text, QString::fromUtf8("Montant Total du Prélèvement"));
    EXPECT_EQ(lignes[9].items.at(0).text, "PREVISION");
    ASSERT_EQ(e.h.dialogs.shown.size(), 1u);
    // The failure gives one message, and the screen stays with its toolbar enabled.
    EXPECT_TRUE(e.h.lastMessage().startsWith(QString::fromUtf8("L'impression n'a pas pu se faire")));
    EXPECT_EQ(e.h.screenName(), "MoisSuivant");
    EXPECT_TRUE(e.toolbar()->isEnabled());
}

// An amount of the closing month that is no finite number, wherever the
// roll-over or the year end reads one: refused with the screen's message, the
// file byte for byte as it was, no new year's file.
TEST(MoisSuivant, AmountsThatAreNotFiniteAreRefused) {
    // Each case makes one stored text unreadable as a finite number: past the double range,
    // negative, with a 'D' exponent, or in the second half of a pair.
    const struct {
        const char* cas;
        int ligne;             // the record of the closing month changed
        const char* colonne;
        std::string valeur;
    } cas[] = {
        {"balance 1e999", 0, "Reste", "1e999"},
        {"balance -1e999", 0, "Reste", "-1e999"},
        {"direct debit 1D999", 1, "Prix", "1D999" + k20 + "455"},
        {"remaining total -1E309", 1, "Prix", "45.5" + k20 + "-1E309"},
        {"forecast 1E400", 3, "Prix", "1E400" + k20 + "1202.5"},
        {"reserve amount 1e999", 0, "Reserve", "1e999"},
        {"reserve pair 1E+999", 1, "Reserve", " 0" + k20 + " 1E+999"},
    };
    // Every case runs at month 3 for the roll-over and at month 12 for the year end, since each
    // path reads the amounts itself.
    for (double mois : {3.0, 12.0}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.cas) + (mois == 12 ? " at the year end" : " at the roll-over"));
            Ecran e("Français", mois);
            auto lignes = moisAvecArticles(true);
            // The index and column match the record order of moisAvecArticles.
            lignes[static_cast<std::size_t>(c.ligne)][c.colonne] = c.valeur;
            fillTable(e.fichier, e.table(mois), lignes);
            const std::string avant = harness::readBytes(e.fichier);
            ASSERT_TRUE(e.h.open("MoisSuivant"));
            ASSERT_EQ(e.h.dialogs.shown.size(), 1u);
            const QString debut = mois == 12 ? QString::fromUtf8("La fin d'année n'a pas pu se faire")
                                             : QString::fromUtf8("Le passage au mois suivant n'a pas pu se faire");
            EXPECT_TRUE(e.h.lastMessage().startsWith(debut)) << e.h.lastMessage().toStdString();
            EXPECT_TRUE(e.h.lastMessage().contains(QString::fromUtf8("n'est pas un nombre fini")))
                << e.h.lastMessage().toStdString();
            EXPECT_EQ(harness::readBytes(e.fichier), avant);
            // At month 12 no new year's file may be left behind either.
            EXPECT_FALSE(fs::exists(e.h.folder.file("FAMILLE2027.kad")));
            EXPECT_EQ(e.encour(), quenza::TexteNombreTrim(mois));
            EXPECT_FALSE(e.h.visible("MSFlexGrid1"));
        }
    }
}

// Finite amounts of a damaged month outside the range of amounts, read or
// computed (a total, the balance): refused as too long, with the stored text
// it came from, the file byte for byte as it was, no new year's file.
TEST(MoisSuivant, AmountsOutsideTheRangeAreRefused) {
    // 1.7E+308 is finite but beyond any amount; max is the upper limit of an amount and min a
    // balance that the direct debits take below the lower limit.
    const std::string grand = "1.7E+308", max = "999999999999.99", min = "-99999999999.99";
    const struct {
        const char* cas;
        // When two records hold the same text, as in the two direct debits, the detail cannot show
        // which record was refused.
        std::vector<std::tuple<std::size_t, const char*, std::string>> valeurs;  // record, column, value
        std::string detail;
    } cas[] = {
        {"an instalment beyond the range",
         {{0, "Reste", grand}, {1, "Prix", "-" + grand + k20 + "-" + grand}},
         "-" + grand},
        {"two direct debits",
         {{1, "Prix", max + k20 + max}, {2, "Prix", max + k20 + max}},
         max + k20 + max},
        {"balance less the direct debits", {{0, "Reste", min}}, min},
    };
    for (double mois : {3.0, 12.0}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.cas) + (mois == 12 ? " at the year end" : " at the roll-over"));
            Ecran e("Français", mois);
            auto lignes = moisAvecArticles(true);
            for (const auto& [ligne, colonne, valeur] : c.valeurs) lignes[ligne][colonne] = valeur;
            fillTable(e.fichier, e.table(mois), lignes);
            const std::string avant = harness::readBytes(e.fichier);
            // Here the screen is reached from the main menu through toolbar button 2, not opened
            // directly.
            ASSERT_TRUE(e.h.open("MenuQuenza"));
            e.h.clickToolbar(2);
            ASSERT_EQ(e.h.dialogs.shown.size(), 1u);
            const QString debut = mois == 12 ? QString::fromUtf8("La fin d'année n'a pas pu se faire")
                                             : QString::fromUtf8("Le passage au mois suivant n'a pas pu se faire");
            EXPECT_TRUE(e.h.lastMessage().startsWith(debut)) << e.h.lastMessage().toStdString();
            // The message ends with the stored text the amount came from; for the first case that
            // is one half of the pair, "-1.7E+308".
            EXPECT_TRUE(e.h.lastMessage().endsWith(QString::fromUtf8("Un montant est trop long pour être enregistré : ") +
                                                   QString::fromStdString(c.detail)))
                << e.h.lastMessage().toStdString();
            EXPECT_EQ(harness::readBytes(e.fichier), avant);
            EXPECT_FALSE(fs::exists(e.h.folder.file("FAMILLE2027.kad")));
            EXPECT_EQ(e.encour(), quenza::TexteNombreTrim(mois));
            EXPECT_FALSE(e.h.visible("MSFlexGrid1"));
        }
    }
}

// A word typed as the reserve's monthly amount is refused; one an older file
// holds there counts as 0: the roll-over goes through, setting nothing aside.
TEST(MoisSuivant, AWordStoredAsTheReserveAmountCountsAsZero) {
    // Month 1, so the closing table is January's and the roll-over writes February.
    Ecran e("Français", 1);
    fillTable(e.fichier, e.table(1), {{{"Reste", "1000"}}, {}, {}});
    // First the Reserve screen's entry step must refuse the word and keep it in the box for
    // correction.
    ASSERT_TRUE(e.h.open("Reserve"));
    e.h.clickToolbar(1);
    ASSERT_EQ(e.h.screenName(), "EnregisReserve");
    e.h.typeEnter("INFINI", "Text1");
    ASSERT_EQ(e.h.dialogs.shown.size(), 1u);
    EXPECT_EQ(e.h.lastMessage(), QString::fromUtf8("« INFINI » n'est pas un montant : tapez-le à nouveau."));
    EXPECT_TRUE(e.h.visible("Text1"));
    EXPECT_EQ(e.h.find<ui::EntryBox>("Text1")->text(), "INFINI");
    // The refusal is cleared so that the later empty check counts only what the roll-over shows.
    e.h.dialogs.shown.clear();
    // The word is then written straight into the file, as an older file could hold it.
    fillTable(e.fichier, e.table(1), {{{"Reste", "1000"}, {"Reserve", "INFINI"}}, {{"Reserve", "0"}}, {}});

    ASSERT_TRUE(e.h.open("MenuQuenza"));
    e.h.clickToolbar(2);
    ASSERT_EQ(e.h.screenName(), "MoisSuivant");
    EXPECT_TRUE(e.h.dialogs.shown.empty()) << e.h.lastMessage().toStdString();
    EXPECT_TRUE(e.h.visible("MSFlexGrid1"));
    // February opens with the same 1000 that January held, since nothing was set aside.
    EXPECT_EQ(e.encour(), "2");
    const auto fevrier = harness::rows(e.fichier, e.table(2));
    ASSERT_GE(fevrier.size(), 1u);
    EXPECT_EQ(fevrier.at(0).at("Reste"), "1000");
    EXPECT_EQ(fevrier.at(0).at("MontPrecedent"), "1000");
}
