// The hub of a consulted month: a month of the open year and a month of an
// archived year, its texts, its hand-offs to the three month views and their
// return, the archive that cannot be opened, and leaving with the month in
// progress and the current year's file.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/AnneesEssai.h"
#include "core/HandOff.h"

using harness::fillTable;
using harness::payment;
using harness::Record;
using harness::operator+;

namespace {

// The current year: March with a balance written with a decimal comma and a
// payment; the archived year 2024: April with its balance and a payment of a
// category only the archive lists.
struct Consultation {
    explicit Consultation(const std::string& langue) : h(langue) {
        const bool fr = langue == "Français";
        comptes = harness::Cree(h);
        fillTable(comptes.courant, fr ? "Mars" : "March",
                  {payment(fr ? "VOITURE" : "CAR", "PLEIN", "123", "40", "02/03/2026") + Record{{"Reste", "1234,5"}}});
        fillTable(comptes.courant, fr ? "Decembre" : "December", {Record{{"Reste", "900"}}});
        fillTable(comptes.archive, fr ? "Avril" : "April",
                  {payment(fr ? "SANTE" : "HEALTH", "LUNETTES", "78", "200.50", "10/04/2024") + Record{{"Reste", "777.25"}},
                   payment(fr ? "ANCIENNE" : "FORMER", "CADEAU", "79", "30", "11/04/2024")});
    }
    void consulte() { ASSERT_TRUE(h.open("MoisConsulter")); }
    std::vector<QString> liste() const {
        std::vector<QString> out;
        if (auto* l = h.find<ui::ListBox>("List1"))
            for (int i = 0; i < l->count(); ++i) out.push_back(l->List(i));
        return out;
    }
    ui::Toolbar* toolbar() const { return h.find<ui::Toolbar>("Toolbar1"); }
    std::string ouvert() const { return h.m.BaseCompte ? h.m.BaseCompte->path() : std::string("<none>"); }

    harness::Harness h;
    harness::Comptes comptes;
};

TEST(MoisConsulter, ConsultedMonthOfTheOpenYearInBothLanguages) {
    struct Cas {
        const char* langue;
        QString legende, titre, mois, date;
        std::vector<QString> boutons;
        QString premiereRubrique;
    };
    const Cas cas[] = {
        {"Français", QString::fromUtf8("Mois Consulté"), " QUENZA FAMILIAL ", "Mois Consulter  Mars",
         QString::fromUtf8("LUNDI 14 DÉCEMBRE 2026"),
         {"VOIR COMPTE", "VOIR THEME", "VOIR RUBRIQUES", "QUITTER"}, "ASSURANCES"},
        {"English", "Consulted month", " DOMESTIC QUENZA ", "Month to Consult  March", "DECEMBER 14 MONDAY 2026",
         {"To SEE ACCOUNT", "To SEE THEME", "To SEE CATEGORIES", "To LEAVE"}, "INSURANCES"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        Consultation t(c.langue);
        t.h.frame->setWindowTitle("Menu Quenza");
        quenza::EcrireEncourConsult(t.h.m.Fichier("Encour"), 3, 12);
        t.consulte();
        EXPECT_EQ(t.h.screen()->windowTitle(), c.legende);
        EXPECT_EQ(t.h.frame->legende(), "Menu Quenza");  // the frame keeps the main menu's caption
        EXPECT_EQ(t.h.label("Label1"), c.titre);
        EXPECT_EQ(t.h.label("Label6"), c.date);
        EXPECT_EQ(t.h.label("Label7"), c.mois);
        // The balance written with a decimal comma is read as the same amount.
        EXPECT_EQ(t.h.label("Label8"), QString::fromUtf8("FAMILLE     1 234.50 €"));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(t.toolbar()->caption(k), c.boutons[static_cast<std::size_t>(k - 1)]);
            EXPECT_TRUE(t.toolbar()->buttonVisible(k));
        }
        const auto liste = t.liste();
        ASSERT_EQ(liste.size(), 10u);
        EXPECT_EQ(liste[0], c.premiereRubrique);
        // The views find the consulted month of the open year's file.
        EXPECT_EQ(t.h.m.NumMois, 3);
        EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")), "ENCOUR\r\n 3 \r\n2026\r\n");
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
        EXPECT_TRUE(t.h.dialogs.shown.empty());
        // A click on the list does nothing.
        t.h.clickList(2);
        EXPECT_EQ(t.h.screenName(), "MoisConsulter");
    }
}

TEST(MoisConsulter, ArchivedMonthOpensTheArchivedYearsFile) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Consultation t(langue);
        quenza::EcrireEncourArchive(t.h.m.Fichier("Encour"), 4, "2024");
        t.consulte();
        EXPECT_EQ(t.ouvert(), t.comptes.archive);
        EXPECT_EQ(t.h.m.NumMois, 4);
        EXPECT_EQ(t.h.label("Label7"), langue[0] == 'F' ? "Mois Consulter  Avril" : "Month to Consult  April");
        // The archived month's own balance.
        EXPECT_EQ(t.h.label("Label8"), QString::fromUtf8("FAMILLE      777.25 €"));
        // The list was filled before the archive was opened: the current year's categories.
        EXPECT_EQ(t.liste().size(), 10u);
        EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")), "ARCHIVE\r\n 4 \r\n2024\r\n");
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(t.toolbar()->buttonVisible(k));
    }
}

// Each button opens its view on the consulted month; each view comes back to
// the hub, which opens the same month again (the archive included).
TEST(MoisConsulter, EachViewOpensOnTheConsultedMonthAndComesBack) {
    struct Vue {
        int bouton;
        const char* ecran;
        std::vector<int> quitter;  // the view's buttons back to the hub
    };
    const Vue vues[] = {{1, "CompteEncours", {1}}, {2, "Theme", {6}}, {3, "LireRubriques", {1, 2}}};
    struct Etat {
        bool archive;
        const char* libelle;  // the row the view must show
        int rubrique;         // its category's position in the view's list
        const char* mois;
    };
    const Etat etats[] = {{false, "PLEIN", 7, "Mois Consulter  Mars"}, {true, "LUNETTES", 9, "Mois Consulter  Avril"}};
    for (const Etat& e : etats) {
        for (const Vue& v : vues) {
            SCOPED_TRACE(std::string(v.ecran) + (e.archive ? " archive" : " consult"));
            Consultation t("Français");
            if (e.archive) quenza::EcrireEncourArchive(t.h.m.Fichier("Encour"), 4, "2024");
            else quenza::EcrireEncourConsult(t.h.m.Fichier("Encour"), 3, 12);
            t.consulte();
            t.h.clickToolbar(v.bouton);
            ASSERT_EQ(t.h.screenName(), v.ecran);
            if (v.bouton == 2) {  // the search: by label, every row
                t.h.clickToolbar(3);
                t.h.typeEnter("");
            } else if (v.bouton == 3) {
                t.h.clickList(e.rubrique);
            }
            EXPECT_TRUE(harness::GrilleContient(t.h, QString("  ") + e.libelle));
            EXPECT_EQ(t.ouvert(), e.archive ? t.comptes.archive : t.comptes.courant);
            EXPECT_TRUE(t.h.dialogs.shown.empty());
            for (int k : v.quitter) t.h.clickToolbar(k);
            ASSERT_EQ(t.h.screenName(), "MoisConsulter");
            EXPECT_EQ(t.h.label("Label7"), e.mois);
            EXPECT_EQ(t.ouvert(), e.archive ? t.comptes.archive : t.comptes.courant);
            EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")),
                      e.archive ? "ARCHIVE\r\n 4 \r\n2024\r\n" : "ENCOUR\r\n 3 \r\n2026\r\n");
            // Back from a view that left the archive open, the list holds the
            // categories of the database open at that moment.
            EXPECT_EQ(t.liste().size(), e.archive ? 11u : 10u);
        }
    }
}

// "Lire.ruv" that cannot be written: the message of the other screens, and the
// statement, which reads the month from it, is not offered; the stale context
// (here another year) stays as it was. The two other views take their month
// from "Encour" and stay offered.
TEST(MoisConsulter, MonthContextThatCannotBeWritten) {
    struct Cas {
        bool archive;
        const char* ancien;  // the context a former screen left
    };
    for (const Cas& c : {Cas{false, "ARCHIVE\r\n 3 \r\n2024\r\n"}, Cas{true, "ENCOUR\r\n 4 \r\n2026\r\n"}}) {
        SCOPED_TRACE(c.archive ? "archive" : "consult");
        Consultation t("Français");
        harness::writeBytes(t.h.folder.file("Lire.ruv"), c.ancien);
        std::filesystem::create_directory(t.h.folder.file("Lire.ruv.tmp"));  // no file can be written under that name
        if (c.archive) quenza::EcrireEncourArchive(t.h.m.Fichier("Encour"), 4, "2024");
        else quenza::EcrireEncourConsult(t.h.m.Fichier("Encour"), 3, 12);
        t.consulte();
        ASSERT_EQ(t.h.dialogs.shown.size(), 1u);
        EXPECT_EQ(t.h.lastMessage(), QString::fromUtf8("Le fichier n'a pas pu être écrit : Lire.ruv"));
        EXPECT_FALSE(t.toolbar()->buttonVisible(1));
        for (int k = 2; k <= 4; ++k) EXPECT_TRUE(t.toolbar()->buttonVisible(k));
        EXPECT_EQ(t.h.label("Label7"), c.archive ? "Mois Consulter  Avril" : "Mois Consulter  Mars");
        EXPECT_EQ(t.ouvert(), c.archive ? t.comptes.archive : t.comptes.courant);
        EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")), c.ancien);
        t.h.clickToolbar(4);
        EXPECT_EQ(t.h.screenName(), "MenuQuenza");
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
    }
}

// The whole road from the main menu and back: the menu shows the month in
// progress and the current year's balance again, and the month hub opened next
// works on the current year's file.
TEST(MoisConsulter, LeavingRestoresTheMonthInProgressAndTheCurrentFile) {
    struct Cas {
        const char* choix;
        const char* annee;  // nullptr: the open year
        const char* mois;
    };
    for (const Cas& c : {Cas{"E", nullptr, "3"}, Cas{"A", "2024", "4"}, Cas{"E", nullptr, "12"}}) {
        SCOPED_TRACE(std::string(c.choix) + c.mois);
        Consultation t("Français");
        ASSERT_TRUE(t.h.open("MenuQuenza"));
        t.h.clickToolbar(4);
        t.h.typeEnter(c.mois, "Text2");
        t.h.typeEnter(c.choix, "Text3");
        if (c.annee) t.h.typeEnter(c.annee, "Text4");
        ASSERT_EQ(t.h.screenName(), "MoisConsulter");
        EXPECT_EQ(t.ouvert(), c.annee ? t.comptes.archive : t.comptes.courant);
        t.h.clickToolbar(1);  // a view in between
        t.h.clickToolbar(1);
        ASSERT_EQ(t.h.screenName(), "MoisConsulter");
        t.h.clickToolbar(4);
        ASSERT_EQ(t.h.screenName(), "MenuQuenza");
        EXPECT_EQ(t.h.m.NumMois, 12);
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
        EXPECT_EQ(t.h.label("Label3"), "Mois En Cours Decembre");
        EXPECT_EQ(t.h.label("Label4"), QString::fromUtf8("Compte FAMILLE      900.00 €"));
        t.h.clickToolbar(1);
        ASSERT_EQ(t.h.screenName(), "MoisEnCours");
        EXPECT_EQ(t.h.label("Label8"), QString::fromUtf8("FAMILLE      900.00 €"));
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
    }
}

// An archived year whose file is missing, is not a database or is no year: a
// message on the hub, no view to open, and the open file stays open and
// usable; leaving goes back to the main menu on it.
TEST(MoisConsulter, ArchiveThatCannotBeOpened) {
    struct Cas {
        const char* annee;
        QString message;
    };
    const Cas cas[] = {
        {"2023", QString::fromUtf8("Le fichier de l'année archivée 2023 ne peut pas être ouvert.")},
        {"2022", QString::fromUtf8("Le fichier de l'année archivée 2022 ne peut pas être ouvert.")},
        {"../FAMILLE2026", QString::fromUtf8("Le fichier de l'année archivée ../FAMILLE2026 ne peut pas être ouvert.")},
        {"", QString::fromUtf8("Le fichier de l'année archivée  ne peut pas être ouvert.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.annee);
        Consultation t("Français");
        harness::writeBytes(t.h.m.DossierArchives + "FAMILLE2022.kad", "not a database");
        quenza::EcrireEncourArchive(t.h.m.Fichier("Encour"), 4, c.annee);
        t.consulte();
        EXPECT_EQ(t.h.label("Label8"), c.message);
        EXPECT_EQ(t.h.label("Label7"), "Mois Consulter  Avril");
        for (int k = 1; k <= 3; ++k) EXPECT_FALSE(t.toolbar()->buttonVisible(k));
        EXPECT_TRUE(t.toolbar()->buttonVisible(4));
        EXPECT_TRUE(t.h.dialogs.shown.empty());
        ASSERT_TRUE(t.h.m.BaseCompte);
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
        {
            db::Recordset rs(*t.h.m.BaseCompte, db::Selection{"Decembre", {}});
            EXPECT_EQ(rs.RecordCount(), 1);
        }
        t.h.clickToolbar(4);
        EXPECT_EQ(t.h.screenName(), "MenuQuenza");
        EXPECT_EQ(t.h.m.NumMois, 12);
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
    }
}

// Leaving the archived month reads the month in progress from the current
// year's file, and leaving a consulted month takes it from "Encour".
TEST(MoisConsulter, MonthInProgressOnLeaving) {
    Consultation t("Français");
    {
        auto base = db::Database::open(t.comptes.courant);
        base->exec("UPDATE Mois SET Encour = '7'");
    }
    quenza::EcrireEncourArchive(t.h.m.Fichier("Encour"), 4, "2024");
    t.consulte();
    t.h.clickToolbar(4);
    EXPECT_EQ(t.h.m.NumMois, 7);
    quenza::EcrireEncourConsult(t.h.m.Fichier("Encour"), 2, 5);
    t.consulte();
    EXPECT_EQ(t.h.m.NumMois, 2);
    t.h.clickToolbar(4);
    EXPECT_EQ(t.h.m.NumMois, 5);
    EXPECT_EQ(t.ouvert(), t.comptes.courant);
    // A state without the month in progress: the month is read from the file.
    for (const char* encour : {"CONSULT\r\n 2 \r\n", "CONSULT\r\n 2 \r\n 13 \r\n", ""}) {
        SCOPED_TRACE(encour);
        harness::writeBytes(t.h.folder.file("Encour"), encour);
        t.consulte();
        t.h.clickToolbar(4);
        EXPECT_EQ(t.h.screenName(), "MenuQuenza");
        EXPECT_EQ(t.h.m.NumMois, 7);
    }
}

}  // namespace
