// The year-wide search: its steps and texts, each criterion over a year with
// payments, direct debits and forecasts in several months and categories, the
// layout of the grid, an archived year, the refused year, the file that cannot
// be opened, and leaving on the current year's file.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/AnneesEssai.h"
#include "core/HandOff.h"

using harness::fillTable;
using harness::payment;
using harness::Record;
using harness::operator+;

namespace {

std::string Paire(const std::string& a, const std::string& b) { return a + std::string(30, ' ') + b; }

struct Recherche {
    explicit Recherche(const std::string& langue = "Français") : h(langue) {
        comptes = harness::Cree(h);
        fillTable(comptes.courant, "Janvier",
                  {payment("MAISON", "LOYER", "1204518", "650", "05/01/2026") + Record{{"Reste", "1000"}},
                   payment("VOITURE", "PLEIN", "CARTE", "50", "08/01/2026", "C"),
                   Record{},  // a free row
                   payment("ENERGIE", "EDF", "PRELEVEMENT", Paire("50", "550"), "10/01/2026", "P"),
                   payment("MAISON", "ASSURANCE MOI", "PREVISION", Paire("150", "1200"), "12/01/2026", "R"),
                   payment("ANCIENNE", "CADEAU", "77", "250", "20/01/2026"),  // a category no longer listed
                   payment("", "DIVERS", "78", "12.5", "21/01/2026")});
        fillTable(comptes.courant, "Fevrier",
                  {payment("ENERGIE", "EDF", "PRELEVEMENT", Paire("50", "500"), "10/02/2026", "P"),
                   payment("SANTE", "PHARMACIE", "CARTE", "18.90", "15/02/2026", "C")});
        fillTable(comptes.courant, "Juillet",
                  {payment("LOISIRS", "CINEMA MOI", "1204520", "24", "14/07/2026"),
                   payment("VOITURE", "GARAGE", "1204521", "320", "20/07/2026"),
                   payment("LOISIRS", "PISCINE", "CARTE", "6.5", "21/07/2026", "C")});
        fillTable(comptes.courant, "January", {payment("HOUSE", "RENT", "999", "650", "01/05/2026")});
        fillTable(comptes.archive, "Avril",
                  {payment("SANTE", "LUNETTES", "78", "200.50", "10/04/2024"),
                   payment("ANCIENNE", "CADEAU", "79", "30", "11/04/2024")});
        ouvre();
    }
    void ouvre() { ASSERT_TRUE(h.open("MoisThem")); }
    // From the start: the year (E, or A and the year), then criterion button k
    // and the text.
    void cherche(int bouton, const QString& texte, const char* annee = nullptr) {
        h.typeEnter(annee ? "A" : "E", "Text5");
        if (annee) h.typeEnter(annee, "Text6");
        h.clickToolbar(bouton);
        if (texte.isEmpty()) h.erase();  // the last search's text, shown again
        h.typeEnter(texte);
    }
    // The rows listed, as "MONTH/CATEGORY/label/number/date/amount", read from
    // the grid's headings.
    std::vector<std::string> trouves() const {
        std::vector<std::string> out;
        const int n = h.gridRows();
        auto vide = [&](int r) {
            if (r < 0 || r >= n) return false;
            for (int c = 0; c < 4; ++c)
                if (!h.cell(r, c).isEmpty()) return false;
            return true;
        };
        auto paiement = [&](int r) { return r < n - 1 && !h.cell(r, 3).isEmpty(); };
        QString mois, rubrique;
        for (int r = 2; r < n - 1; ++r) {
            const QString c1 = h.cell(r, 1);
            if (c1.startsWith("MOIS DE  ") || c1.startsWith("MONTH OF  ")) {
                mois = c1.mid(c1.indexOf("  ") + 2);
            } else if (paiement(r)) {
                out.push_back((mois + "/" + rubrique + "/" + h.cell(r, 0).mid(2) + "/" + c1 + "/" + h.cell(r, 2) +
                               "/" + h.cell(r, 3).trimmed())
                                  .toStdString());
            } else if (c1.isEmpty() && h.cell(r, 3).isEmpty() && vide(r - 1) && vide(r + 1) && paiement(r + 2)) {
                rubrique = h.cell(r, 0);  // a category heading: empty rows around it, a row after them
            }
        }
        return out;
    }
    QString total() const { return h.cell(h.gridRows() - 1, 3).trimmed(); }
    ui::Toolbar* toolbar() const { return h.find<ui::Toolbar>("Toolbar1"); }
    std::string ouvert() const { return h.m.BaseCompte ? h.m.BaseCompte->path() : std::string("<none>"); }

    harness::Harness h;
    harness::Comptes comptes;
};

// The search's rule (each criterion, the order, the rows kept) is core's and
// tested there; here the ways through the screen: a text typed in small
// letters found in capitals, every row, nothing found.
TEST(MoisThem, FoundEverythingAndNothingOverTheYear) {
    using V = std::vector<std::string>;
    struct Cas {
        int bouton;
        QString texte;
        V attendu;
        QString total;
    };
    const Cas cas[] = {
        {1, "carte",
         {"JANVIER/VOITURE/PLEIN/CARTE/08/01/2026/50.00 €", "FEVRIER/SANTE/PHARMACIE/CARTE/15/02/2026/18.90 €",
          "JUILLET/LOISIRS/PISCINE/CARTE/21/07/2026/6.50 €"},
         "75.40 €"},
        // Every row of a listed category, the empty category under the empty
        // last entry of the list.
        {3, "",
         {"JANVIER/ENERGIE/EDF/PRELEVEMENT/10/01/2026/50.00 €", "JANVIER/MAISON/LOYER/1204518/05/01/2026/650.00 €",
          "JANVIER/MAISON/ASSURANCE MOI/PREVISION/12/01/2026/150.00 €",
          "JANVIER/VOITURE/PLEIN/CARTE/08/01/2026/50.00 €", "JANVIER//DIVERS/78/21/01/2026/12.50 €",
          "FEVRIER/ENERGIE/EDF/PRELEVEMENT/10/02/2026/50.00 €", "FEVRIER/SANTE/PHARMACIE/CARTE/15/02/2026/18.90 €",
          "JUILLET/LOISIRS/CINEMA MOI/1204520/14/07/2026/24.00 €", "JUILLET/LOISIRS/PISCINE/CARTE/21/07/2026/6.50 €",
          "JUILLET/VOITURE/GARAGE/1204521/20/07/2026/320.00 €"},
         "1 331.90 €"},
        {3, "RIEN", {}, "0.00 €"},
    };
    Recherche t;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString() + " " + std::to_string(c.bouton));
        t.cherche(c.bouton, c.texte);
        EXPECT_EQ(t.trouves(), c.attendu);
        EXPECT_EQ(t.total(), c.total);
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
        EXPECT_TRUE(t.toolbar()->buttonVisible(5));
        t.h.clickToolbar(5);
    }
    // A search with nothing found still lists the twelve months.
    t.cherche(3, "RIEN");
    EXPECT_EQ(t.h.gridRows(), 2 + 12 * 2 + 1);
}

TEST(MoisThem, GridLayoutAndRequest) {
    Recherche t;
    t.cherche(2, "/02/");
    std::vector<QString> attendu = {"INTITULE|NUMERO PAIEMENT|DATE|MONTANT",
                                    "|||",
                                    "|MOIS DE  JANVIER||",
                                    "|||",
                                    "|MOIS DE  FEVRIER||",
                                    "|||",
                                    "ENERGIE|||",
                                    "|||",
                                    QString::fromUtf8("  EDF|PRELEVEMENT|10/02/2026|   50.00 €"),
                                    "|||",
                                    "SANTE|||",
                                    "|||",
                                    QString::fromUtf8("  PHARMACIE|CARTE|15/02/2026|   18.90 €"),
                                    "|||"};
    for (const char* mois : {"MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOUT", "SEPTEMBRE", "OCTOBRE", "NOVEMBRE",
                             "DECEMBRE"}) {
        attendu.push_back(QString("|MOIS DE  ") + mois + "||");
        attendu.push_back("|||");
    }
    attendu.push_back(QString::fromUtf8("  Total Des Dépenses|||   68.90 €"));
    EXPECT_EQ(harness::Grille(t.h), attendu);
    auto* g = t.h.find<ui::FlexGrid>("MSFlexGrid1");
    EXPECT_FALSE(g->isHidden());
    EXPECT_EQ(g->cellAlignment(0, 1), ui::FlexGrid::Centre);
    EXPECT_EQ(g->cellAlignment(2, 1), ui::FlexGrid::Centre);
    EXPECT_EQ(g->cellAlignment(6, 0), ui::FlexGrid::Centre);
    EXPECT_EQ(g->cellAlignment(8, 0), ui::FlexGrid::Left);
    for (int c = 1; c < 4; ++c) EXPECT_EQ(g->cellAlignment(8, c), ui::FlexGrid::Right);
    const int last = g->rows() - 1;
    EXPECT_EQ(g->cellAlignment(last, 0), ui::FlexGrid::Left);
    EXPECT_EQ(g->cellAlignment(last, 3), ui::FlexGrid::Right);
    // The request as handed to the search: the text in capitals, not trimmed.
    t.h.clickToolbar(5);
    t.cherche(3, " moi");
    EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")), " MOI\r\n3\r\nENCOUR\r\n2026\r\n");
    EXPECT_EQ(t.trouves(), (std::vector<std::string>{"JANVIER/MAISON/ASSURANCE MOI/PREVISION/12/01/2026/150.00 €",
                                                     "JUILLET/LOISIRS/CINEMA MOI/1204520/14/07/2026/24.00 €"}));
    t.h.clickToolbar(5);
    t.cherche(3, "moi ");
    EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")), "MOI \r\n3\r\nENCOUR\r\n2026\r\n");
    EXPECT_EQ(t.trouves(), std::vector<std::string>{});
    EXPECT_EQ(t.h.label("Label7"), "FAMILLE");
    EXPECT_EQ(t.h.label("Label8"), "Compte  FAMILLE");
}

TEST(MoisThem, StepsAndTextsInBothLanguages) {
    struct Cas {
        const char* langue;
        QString legende, bandeau, theme, choix;
        std::vector<QString> boutons, titres, indices, entetes;
        QString moisDe, totalTexte, compte, ligne;
    };
    const Cas cas[] = {
        {"Français", "Voir Theme", " Quenza Familial ", QString::fromUtf8("Thème de Recherche"),
         "E = En Cours  /  A = Archives", {"NUMERO", "DATE", "INTITULE", "MONTANT", "SUITE", "QUITTER"},
         {"Par Numero de Paiement", "Par Date", QString::fromUtf8("Par Intitulé"), "Par Montant"},
         {"CARTE ou 0000 00 00", "JJ/MM/AAAA", "MOI", "524.25"},
         {"INTITULE", "NUMERO PAIEMENT", "DATE", "MONTANT"}, "|MOIS DE  JANVIER||",
         QString::fromUtf8("  Total Des Dépenses"), "Compte  FAMILLE", "  LOYER"},
        {"English", "To see Theme", " Domestic Quenza ", "Theme of Research", "E = In progress  /  A = Archives",
         {"NUMBER", "DATE", "TITLED", "AMOUNT", "FOLLOWING", "To LEAVE"},
         {"By Number of Payment", "By Date", "By Titled", "By Amount"},
         {"MAP or 0000 00 00", "MM/DD/YYYY", "ME", "524.25"},
         {"TITLED", "NUMBER PAYMENT", "DATE", "GOING UP"}, "|MONTH OF  JANUARY||", "  Total Of Expenses",
         "Account  FAMILLE", "  RENT"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        Recherche t(c.langue);
        EXPECT_EQ(t.h.screen()->windowTitle(), c.legende);
        EXPECT_EQ(t.h.frame->legende(), "QUENZA");
        EXPECT_EQ(t.h.label("Label1"), c.bandeau);
        EXPECT_EQ(t.h.label("Label2"), c.theme);
        EXPECT_EQ(t.h.label("Label7"), c.choix);
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text5")->text(), "E");
        EXPECT_TRUE(t.h.visible("Text5"));
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(t.toolbar()->caption(k), c.boutons[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(t.toolbar()->buttonVisible(k), k == 6);
        }
        EXPECT_FALSE(t.h.visible("MSFlexGrid1"));
        // "e" typed is the current year.
        t.h.typeEnter("e", "Text5");
        EXPECT_FALSE(t.h.visible("Label7"));
        EXPECT_FALSE(t.h.visible("Text6"));
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.toolbar()->buttonVisible(k), k != 5);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            t.h.clickToolbar(k);
            EXPECT_EQ(t.h.label("Label2"), c.titres[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(t.h.label("Label7"), c.indices[static_cast<std::size_t>(k - 1)]);
            const std::string boite = "Text" + std::to_string(k);
            EXPECT_TRUE(t.h.visible(boite.c_str()));
            for (int b = 1; b <= 5; ++b) EXPECT_FALSE(t.toolbar()->buttonVisible(b));
            t.h.typeEnter(k == 3 ? "" : "AUCUN", boite.c_str());
            EXPECT_FALSE(t.h.visible(boite.c_str()));
            for (int col = 0; col < 4; ++col) EXPECT_EQ(t.h.cell(0, col), c.entetes[static_cast<std::size_t>(col)]);
            EXPECT_EQ(harness::Grille(t.h)[2], c.moisDe);
            EXPECT_EQ(t.h.cell(t.h.gridRows() - 1, 0), c.totalTexte);
            EXPECT_EQ(t.h.label("Label8"), c.compte);
            EXPECT_EQ(t.h.label("Label7"), "FAMILLE");
            // Each language searches its own tables.
            EXPECT_EQ(harness::GrilleContient(t.h, c.ligne), k == 3);
            EXPECT_EQ(harness::GrilleContient(t.h, c.ligne == "  RENT" ? "  LOYER" : "  RENT"), false);
            t.h.clickToolbar(5);
            t.h.typeEnter("E", "Text5");
        }
        // A criterion chosen again shows the text typed for it last time.
        t.h.clickToolbar(1);
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "AUCUN");
    }
}

TEST(MoisThem, ArchivedYearThenTheCurrentYearThenLeaving) {
    Recherche t;
    // An empty answer is an archived year; last year is proposed.
    t.h.typeEnter("", "Text5");
    EXPECT_EQ(t.h.label("Label7"), "ANNEE DE L'ARCHIVE");
    EXPECT_EQ(t.h.find<ui::EntryBox>("Text6")->text(), "2025");
    // A year that is not four digits, then one without a file: the same step.
    struct Refus {
        const char* annee;
        const char* message;
    };
    for (const Refus& r : {Refus{"20A4", "L'ANNEE S'ECRIT AVEC QUATRE CHIFFRES"}, Refus{"../x", "L'ANNEE S'ECRIT AVEC QUATRE CHIFFRES"},
                           Refus{"2023", "L'ANNEE 2023 N'EST PAS DANS LES ARCHIVES"}}) {
        SCOPED_TRACE(r.annee);
        t.h.typeEnter(r.annee, "Text6");
        EXPECT_EQ(t.h.label("Label7"), r.message);
        EXPECT_TRUE(t.h.visible("Text6"));
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text6")->text(), "2025");
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(t.toolbar()->buttonVisible(k));
        EXPECT_EQ(t.ouvert(), t.comptes.courant);
    }
    t.h.typeEnter("2024", "Text6");
    EXPECT_FALSE(t.h.visible("Label7"));
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(t.toolbar()->buttonVisible(k));
    t.h.clickToolbar(3);
    t.h.typeEnter("");
    // The archived year is searched with its own category list.
    EXPECT_EQ(t.trouves(), (std::vector<std::string>{"AVRIL/SANTE/LUNETTES/78/10/04/2024/200.50 €",
                                                     "AVRIL/ANCIENNE/CADEAU/79/11/04/2024/30.00 €"}));
    EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")), "\r\n3\r\nARCHIVES\r\n2024\r\n");
    EXPECT_EQ(t.ouvert(), t.comptes.archive);

    // A new search of the current year after it.
    t.h.clickToolbar(5);
    t.cherche(1, "1204521");
    EXPECT_EQ(t.trouves(), std::vector<std::string>{"JUILLET/VOITURE/GARAGE/1204521/20/07/2026/320.00 €"});
    EXPECT_EQ(t.ouvert(), t.comptes.courant);

    // Leaving after an archived year: the main menu on the current year's file.
    t.h.clickToolbar(5);
    t.cherche(1, "78", "2024");
    EXPECT_EQ(t.total(), QString::fromUtf8("200.50 €"));
    t.h.clickToolbar(6);
    ASSERT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(t.ouvert(), t.comptes.courant);
    EXPECT_EQ(t.h.label("Label3"), "Mois En Cours Decembre");
    EXPECT_TRUE(t.h.dialogs.shown.empty());
}

// An archived year's file that is not a database: a message, the open file
// stays open and usable, and leaving still closes an archive opened before.
TEST(MoisThem, YearFileThatCannotBeOpened) {
    Recherche t;
    harness::writeBytes(t.h.m.DossierArchives + "FAMILLE2022.kad", "not a database");
    t.cherche(3, "", "2022");
    EXPECT_EQ(t.h.label("Label7"), "LE FICHIER DE L'ANNEE 2022 NE PEUT PAS ETRE OUVERT");
    EXPECT_FALSE(t.h.visible("MSFlexGrid1"));
    EXPECT_TRUE(t.toolbar()->buttonVisible(5));
    EXPECT_TRUE(t.toolbar()->buttonVisible(6));
    EXPECT_EQ(t.ouvert(), t.comptes.courant);
    {
        db::Recordset rs(*t.h.m.BaseCompte, db::Selection{"Juillet", {}});
        EXPECT_EQ(rs.RecordCount(), 3);
    }
    t.h.clickToolbar(5);
    t.cherche(3, "", "2024");
    EXPECT_EQ(t.ouvert(), t.comptes.archive);
    t.h.clickToolbar(5);
    t.cherche(3, "", "2022");
    EXPECT_EQ(t.ouvert(), t.comptes.archive);
    t.h.clickToolbar(6);
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(t.ouvert(), t.comptes.courant);
    EXPECT_TRUE(t.h.dialogs.shown.empty());
}

// The current year's file gone from the data folder: the current-year search
// says so and the database that was open stays open.
TEST(MoisThem, CurrentYearFileThatCannotBeOpened) {
    Recherche t;
    const db::Database* avant = t.h.m.BaseCompte.get();
    std::filesystem::rename(t.comptes.courant, t.comptes.courant + ".ailleurs");
    t.cherche(3, "");
    EXPECT_EQ(t.h.label("Label7"), "LE FICHIER DE L'ANNEE 2026 NE PEUT PAS ETRE OUVERT");
    EXPECT_FALSE(t.h.visible("MSFlexGrid1"));
    EXPECT_EQ(t.h.m.BaseCompte.get(), avant);
    EXPECT_TRUE(t.toolbar()->buttonVisible(5));
}

TEST(MoisThem, LeavingWithoutASearchKeepsTheOpenDatabase) {
    Recherche t;
    const db::Database* avant = t.h.m.BaseCompte.get();
    t.h.typeEnter("A", "Text5");
    t.h.clickToolbar(6);
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(t.h.m.BaseCompte.get(), avant);
}

}  // namespace

namespace {

// Without an account name the months are named and nothing is listed.
TEST(MoisThem, BlankAccountNameListsNothing) {
    Recherche t;
    t.h.m.NumCompteActif = "  ";
    t.cherche(3, "");
    const auto grille = harness::Grille(t.h);
    ASSERT_EQ(grille.size(), 2u + 12u + 1u);
    EXPECT_EQ(grille[2], "|MOIS DE  JANVIER||");
    EXPECT_EQ(grille[13], "|MOIS DE  DECEMBRE||");
    EXPECT_EQ(t.total(), QString::fromUtf8("0.00 €"));
}

}  // namespace
