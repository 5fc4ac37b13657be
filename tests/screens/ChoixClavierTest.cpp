// Every screen that waits for a pick in a list or a grid, driven by the
// keyboard alone: the control is reached with Tab, the row with the arrows,
// and Enter, the keypad's Enter or Space picks it. Each pick must leave the
// screen as a click on the same row leaves it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "harness/Vitrine.h"

namespace {


// What a person sees of the screen, and what the program folder holds.
std::string Etat(harness::Harness& h) {
    std::ostringstream o;
    o << "screen " << h.screenName() << "\nfocus " << h.focusName() << "\n";
    for (const auto& message : h.dialogs.shown) o << "message " << message.text.toStdString() << "\n";
    if (ui::Screen* s = h.screen()) {
        for (QWidget* w : s->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || !w->isVisibleTo(s)) continue;
            o << w->objectName().toStdString() << ":";
            if (auto* l = qobject_cast<QLabel*>(w)) o << " " << l->text().toStdString();
            if (auto* e = qobject_cast<QLineEdit*>(w)) o << " [" << e->text().toStdString() << "]";
            if (auto* t = qobject_cast<ui::Toolbar*>(w))
                for (int k = 0; k < t->count(); ++k) o << (t->buttonVisible(k) && t->buttonEnabled(k) ? " 1" : " 0");
            if (auto* l = qobject_cast<ui::ListBox*>(w)) {
                o << " " << l->count() << " current " << l->ListIndex();
                for (int i = 0; i < l->count(); ++i) o << " " << l->List(i).toStdString();
            }
            if (auto* g = qobject_cast<ui::FlexGrid*>(w)) {
                o << " row " << g->Row();
                for (int r = 0; r < std::min(g->rows(), 40); ++r)
                    for (int c = 0; c < g->cols(); ++c) o << (c ? "|" : "\n  ") << g->textMatrix(r, c).toStdString();
                for (const auto& [r, c] : h.highlighted(g->objectName().toUtf8().constData()))
                    o << "\n  highlighted " << r << "," << c;
            }
            o << "\n";
        }
    }
    for (const auto& f : std::filesystem::directory_iterator(h.folder.path()))
        if (f.is_regular_file())
            o << "file " << f.path().filename().string() << " " << f.file_size() << "\n";
    return o.str();
}

// Tab until the control has the keyboard focus (it may have it already).
void Atteint(harness::Harness& h, const char* nom) {
    for (int i = 0; i < 40 && h.focusName() != nom; ++i) h.key(Qt::Key_Tab);
    ASSERT_EQ(h.focusName(), nom) << "Tab never reaches " << nom;
}

// The arrows up or down until the current row is `ligne`.
void Va(harness::Harness& h, const char* nom, int ligne) {
    auto courante = [&] {
        if (auto* l = h.find<ui::ListBox>(nom)) return l->currentRow();
        auto* g = h.find<ui::FlexGrid>(nom);
        return g ? g->currentIndex().row() : -2;
    };
    for (int i = 0; i < 200 && courante() != ligne; ++i) h.key(courante() < ligne ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(courante(), ligne) << "the arrows never reach row " << ligne << " of " << nom;
}

struct Choix {
    const char* controle;
    int ligne;
};

struct Cas {
    const char* nom;
    const char* langue;
    // Makes the accounts and opens the screen; the same for both runs.
    std::function<void(harness::Harness&)> ouvre;
    std::vector<Choix> choix;
};

void Vitrine(harness::Harness& h, const char* ecran, const std::function<void(harness::Harness&)>& puis = {}) {
    h.now = harness::Jour();
    harness::RemplitCompte(h.folder);
    harness::Connecte(h.m);
    ASSERT_TRUE(h.open(ecran));
    if (puis) puis(h);
}

void DeuxComptes(harness::Harness& h, const char* ecran) {
    h.folder.createAccount("BANQUE", "AUTRE", 2026);
    h.folder.createAccount("FAMILLE", "SECRET", 2025);
    h.folder.createAccount("FAMILLE", "SECRET", 2026);
    h.login("FAMILLE");
    ASSERT_TRUE(h.open(ecran));
}

const std::vector<Cas>& Ecrans() {
    static const std::vector<Cas> cas = {
        {"login", "Français", [](harness::Harness& h) { DeuxComptes(h, "MotDePasse"); }, {{"MSFlexGrid1", 2}}},
        {"login", "English", [](harness::Harness& h) { DeuxComptes(h, "MotDePasse"); },
         {{"MSFlexGrid1", 1}}},
        {"account deletion", "Français", [](harness::Harness& h) { DeuxComptes(h, "Supprime"); },
         {{"MSFlexGrid1", 2}}},
        {"password change", "English", [](harness::Harness& h) { DeuxComptes(h, "Code"); }, {{"MSFlexGrid1", 3}}},
        {"payment", "Français", [](harness::Harness& h) { Vitrine(h, "EnregisUn"); }, {{"List1", 4}}},
        {"payment", "English", [](harness::Harness& h) { Vitrine(h, "EnregisUn"); }, {{"List1", 0}}},
        {"direct debit", "Français", [](harness::Harness& h) { Vitrine(h, "EnregisPrelev"); }, {{"List1", 2}}},
        {"forecast", "Français",
         [](harness::Harness& h) {
             Vitrine(h, "Prevision", [](harness::Harness& x) {
                 x.clickToolbar(1);
                 x.clickToolbar(3);
             });
         },
         {{"List1", 8}}},
        {"category renamed", "Français",
         [](harness::Harness& h) { Vitrine(h, "RubriqueVoir", [](harness::Harness& x) { x.typeEnter("M", "Text2"); }); },
         {{"List1", 1}}},
        {"category erased", "English",
         [](harness::Harness& h) { Vitrine(h, "RubriqueVoir", [](harness::Harness& x) { x.typeEnter("E", "Text2"); }); },
         {{"List2", 3}}},
        {"move", "Français", [](harness::Harness& h) { Vitrine(h, "Mouvement"); },
         {{"List1", 7}, {"Grid1", 1}, {"List1", 3}}},
        {"payment modification", "Français", [](harness::Harness& h) { Vitrine(h, "ModifCheque"); },
         {{"List1", 7}, {"Grid1", 1}}},
        {"direct debit modification", "Français", [](harness::Harness& h) { Vitrine(h, "ModifPrel"); },
         {{"MSFlexGrid1", 1}}},
        {"forecast modification", "English", [](harness::Harness& h) { Vitrine(h, "ModifPrevi"); },
         {{"MSFlexGrid1", 2}}},
        {"one category of the month", "Français", [](harness::Harness& h) { Vitrine(h, "LireRubriques"); },
         {{"List1", 7}}},
        {"one category of the twelve months", "Français",
         [](harness::Harness& h) {
             Vitrine(h, "VoirDouze", [](harness::Harness& x) {
                 x.enter("Text1");
                 x.clickToolbar(3);
             });
         },
         {{"List1", 4}}},
    };
    return cas;
}

// Runs a case: each pick made by `choisit`; the state after each pick.
std::vector<std::string> Deroule(const Cas& c, const std::function<void(harness::Harness&, const Choix&)>& choisit) {
    harness::Harness h(c.langue);
    c.ouvre(h);
    std::vector<std::string> etats;
    for (const Choix& choix : c.choix) {
        const std::string avant = Etat(h);
        choisit(h, choix);
        etats.push_back(Etat(h));
        EXPECT_NE(etats.back(), avant) << choix.controle << " " << choix.ligne << " changed nothing";
    }
    return etats;
}

TEST(ChoixClavier, EnterOrSpaceOnARowDoesWhatAClickOnItDoes) {
    for (const Cas& c : Ecrans()) {
        SCOPED_TRACE(std::string(c.nom) + " " + c.langue);
        const auto clics = Deroule(c, [](harness::Harness& h, const Choix& choix) {
            if (h.find<ui::ListBox>(choix.controle)) h.clickList(choix.ligne, choix.controle);
            else h.clickGrid(choix.ligne, 1, choix.controle);
        });
        for (const auto& [touche, modificateur] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                                  std::pair{Qt::Key_Enter, Qt::KeypadModifier},
                                                  std::pair{Qt::Key_Space, Qt::NoModifier}}) {
            SCOPED_TRACE(QKeySequence(touche).toString().toStdString());
            const auto touches = Deroule(c, [&](harness::Harness& h, const Choix& choix) {
                Atteint(h, choix.controle);
                Va(h, choix.controle, choix.ligne);
                // A grid's current cell stands in the column a click picks.
                if (auto* g = h.find<ui::FlexGrid>(choix.controle); g && g->currentIndex().column() == 0)
                    h.key(Qt::Key_Right);
                h.key(touche, modificateur);
            });
            ASSERT_EQ(touches.size(), clics.size());
            for (std::size_t i = 0; i < clics.size(); ++i) EXPECT_EQ(touches[i], clics[i]) << "pick " << i;
        }
    }
}

// An account grid that has just taken the keyboard shows no row picked, and
// Enter there picks no account the person has not chosen: the screen stays as
// it was. The arrows then reach a row, and Enter picks it.
TEST(ChoixClavier, EnterOnAnAccountGridPicksNoRowBeforeTheArrowsReachOne) {
    struct Cas {
        const char* ecran;
        int ligne;  // the row Enter then picks: the account, or the creation's free row
    };
    for (const Cas& c : {Cas{"MotDePasse", 1}, Cas{"Creer", 2}, Cas{"Code", 1}, Cas{"Supprime", 1}}) {
        SCOPED_TRACE(c.ecran);
        harness::Harness h("English");
        h.folder.createAccount("FAMILLE", "SECRET", 2026);
        ASSERT_TRUE(h.open(c.ecran));
        Atteint(h, "MSFlexGrid1");
        auto* g = h.find<ui::FlexGrid>("MSFlexGrid1");
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->currentIndex().isValid());
        const std::string avant = Etat(h);
        h.key(Qt::Key_Return);
        EXPECT_EQ(Etat(h), avant);
        Va(h, "MSFlexGrid1", c.ligne);
        h.key(Qt::Key_Return);
        EXPECT_NE(Etat(h), avant);
        EXPECT_TRUE(g->isHidden()) << "the grid gives way to the next step";
    }
}

}  // namespace
