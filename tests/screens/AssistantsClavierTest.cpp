// The entry wizards driven by the keyboard alone once their first pick is
// made: each step typed and Enter, then the key that confirms. At the last step
// the keyboard focus is on the wizard's confirming button, so Enter and Space
// store the entry; no key press throws it away.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <functional>

#include "harness/MonthTable.h"
#include "harness/MonthTools.h"

using harness::MonthTable;
using namespace harness;

namespace {

using Rows = std::vector<std::map<std::string, std::string>>;

struct Assistant {
    const char* ecran;
    const char* table;
    // The account and its month table; returns the account file.
    std::function<std::string(harness::Harness&)> prepare;
    // The screen opened, up to the first box of the wizard (a pick by the mouse).
    std::function<void(harness::Harness&)> ouvre;
    std::vector<QString> etapes;  // typed in turn, each followed by Enter
    // What the entry stored, found in the month table (another value before).
    std::function<std::string(const Rows&)> stocke;
};

std::string Janvier(harness::Harness& h, const MonthTable& table) {
    const std::string chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    table.write(chemin, "Janvier");
    h.login("FAMILLE");
    return chemin;
}

// The Libelle of the first row whose field `champ` is `valeur`, or "".
std::function<std::string(const Rows&)> Libelle(const char* champ, const char* valeur,
                                                const char* libelle = "Libelle") {
    return [=](const Rows& rows) {
        for (const auto& r : rows)
            if (r.count(champ) && r.at(champ) == valeur) return r.at(libelle);
        return std::string();
    };
}

std::vector<Assistant> Assistants() {
    const auto prelevement = [](const char* libelle) {
        return MonthTable::paymentRecord("LOGEMENT", libelle, "PRELEVEMENT", " 45" + harness::blanks(30) + " 540",
                                         "05/01/2026", "P");
    };
    const auto prevision = [](const char* libelle) {
        return MonthTable::paymentRecord("LOISIRS", libelle, "PREVISION", " 100" + harness::blanks(30) + " 300",
                                         "05/01/2026", "R");
    };
    return {
        {"EnregisPrelev", "Decembre",
         [](harness::Harness& h) {
             const std::string p = december(h);
             fillTable(p, "Decembre", {{{"Reste", "500"}}});
             return p;
         },
         [](harness::Harness& h) {
             ASSERT_TRUE(h.open("EnregisPrelev"));
             h.clickList(1);
         },
         {"habitation", "30,50", "12", ""},
         Libelle("NumCheque", "PRELEVEMENT")},
        {"EnregisUn", "Decembre",
         [](harness::Harness& h) {
             const std::string p = december(h);
             fillTable(p, "Decembre", {{{"Reste", "500"}}, {}});
             return p;
         },
         [](harness::Harness& h) {
             ASSERT_TRUE(h.open("EnregisUn"));
             h.clickList(1);
         },
         {"loyer", "1234", "10", ""},
         Libelle("NumCheque", "1234")},
        {"BanqueUn", "Decembre",
         [](harness::Harness& h) {
             const std::string p = december(h);
             fillTable(p, "Decembre", {{{"Reste", "500"}}, {}});
             return p;
         },
         [](harness::Harness& h) { ASSERT_TRUE(h.open("BanqueUn")); },
         {"salaire", "1500"},
         Libelle("Montant", "1500", "Depot")},
        {"ModifCheque", "Janvier",
         [](harness::Harness& h) {
             return Janvier(h, MonthTable().balance("100").payment("VOITURE", "PLEIN", "123", "40", "01/01/2026"));
         },
         [](harness::Harness& h) {
             ASSERT_TRUE(h.open("ModifCheque"));
             h.clickList(7);  // VOITURE
             h.clickGrid(1, 1, "Grid1");
         },
         {"M", "plein super", "45", "124", ""},
         Libelle("NumCheque", "124")},
        {"ModifPrel", "Janvier",
         [&](harness::Harness& h) { return Janvier(h, MonthTable().paymentRows({{{"Reste", "100"}}, prelevement("EDF")})); },
         [](harness::Harness& h) {
             ASSERT_TRUE(h.open("ModifPrel"));
             h.clickGrid(1);
         },
         {"M", "gaz", "50", "10", ""},
         Libelle("NumCheque", "PRELEVEMENT")},
        {"ModifPrevi", "Janvier",
         [&](harness::Harness& h) { return Janvier(h, MonthTable().paymentRows({{{"Reste", "100"}}, prevision("VACANCES")})); },
         [](harness::Harness& h) {
             ASSERT_TRUE(h.open("ModifPrevi"));
             h.clickGrid(1);
         },
         {"M", "voyage", "120", "3", ""},
         Libelle("NumCheque", "PREVISION")},
        {"EnregisReserve", "Decembre",
         [](harness::Harness& h) {
             const std::string p = december(h);
             fillTable(p, "Decembre", {{{"Reste", "500"}, {"Reserve", "0"}}, {{"Reserve", "0"}}, {{"Reserve", "0"}}});
             return p;
         },
         [](harness::Harness& h) {
             ASSERT_TRUE(h.open("Reserve"));
             h.clickToolbar(1);
         },
         {"25", "4", ""},
         // Record 1 holds the monthly amount to set aside.
         [](const Rows& rows) { return rows.empty() ? std::string() : rows[0].at("Reserve"); }},
    };
}

const std::map<std::string, std::string> kAttendu = {
    {"EnregisPrelev", "HABITATION"}, {"EnregisUn", "LOYER"},   {"BanqueUn", "SALAIRE"},
    {"ModifCheque", "PLEIN SUPER"},  {"ModifPrel", "GAZ"},     {"ModifPrevi", "VOYAGE"},
    {"EnregisReserve", "25"},
};

// Each step typed as keys, then Enter (Enter alone keeps a proposal).
void Saisit(harness::Harness& h, const Assistant& a) {
    for (const QString& texte : a.etapes) {
        if (!texte.isEmpty()) {
            h.key(Qt::Key_A, Qt::ControlModifier);
            h.keys(texte);
        }
        h.key(Qt::Key_Return);
    }
}

}  // namespace

// The last step gives the focus to button 1, which the confirming key presses.
TEST(AssistantsClavier, TheKeyAtTheLastStepConfirmsTheEntry) {
    for (const auto& [touche, modificateur] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                              std::pair{Qt::Key_Enter, Qt::KeypadModifier},
                                              std::pair{Qt::Key_Space, Qt::NoModifier}}) {
        for (const Assistant& a : Assistants()) {
            SCOPED_TRACE(std::string(a.ecran) + ", key " + QKeySequence(touche).toString().toStdString());
            harness::Harness h("Français");
            const std::string chemin = a.prepare(h);
            a.ouvre(h);
            ASSERT_EQ(h.screenName(), a.ecran);
            Saisit(h, a);
            ASSERT_EQ(h.screenName(), a.ecran);
            EXPECT_EQ(h.focusName(), "Button1");
            const std::string& attendu = kAttendu.at(a.ecran);
            EXPECT_NE(a.stocke(harness::rows(chemin, a.table)), attendu);
            h.key(touche, modificateur);
            EXPECT_EQ(a.stocke(harness::rows(chemin, a.table)), attendu);
            EXPECT_TRUE(h.dialogs.shown.empty());
        }
    }
}
