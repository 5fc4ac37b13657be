// Every screen entered by the keyboard: the control a person uses first has
// the keyboard focus, shown and marked; Escape does what the screen's way back
// does, where it has one, and stores nothing.
#include <gtest/gtest.h>

#include <QStyleOption>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <sstream>

#include "harness/Harness.h"
#include "harness/Vitrine.h"

namespace {


std::string Octets(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Entree {
    const char* ecran;
    const char* focus;   // the control that has the keyboard focus once entered
    const char* retour;  // the screen Escape leads to ("" when it stays)
};

// The showcase's day has a backup older than ten days: the month hub's way
// back goes through the backup screen.
const Entree kEntrees[] = {
    {"MotDePasse", "MSFlexGrid1", ""},
    {"MenuQuenza", "Button1", ""},
    {"MoisEnCours", "Button1", "Sauvegarde"},
    {"EnregisUn", "List1", "MoisEnCours"},
    {"ModifCheque", "List1", "MoisEnCours"},
    {"Mouvement", "List1", "MoisEnCours"},
    {"Transfert", "List1", "Mouvement"},
    {"BanqueUn", "Text1", "MoisEnCours"},
    {"CompteEncours", "MSFlexGrid1", "MoisEnCours"},
    {"Theme", "Button1", "MoisEnCours"},
    {"LireRubriques", "List1", "MoisEnCours"},
    {"Prevision", "Button1", "MoisEnCours"},
    {"VoirPrelev", "Button1", "Prevision"},
    {"EnregisPrelev", "List1", "VoirPrelev"},
    {"ModifPrel", "MSFlexGrid1", "VoirPrelev"},
    {"ModifPrevi", "MSFlexGrid1", "Prevision"},
    {"Reserve", "Button1", "MoisEnCours"},
    {"EnregisReserve", "Text1", "Reserve"},
    {"RubriqueVoir", "Text2", "MenuQuenza"},
    {"MoisConsulter", "Button1", "MenuQuenza"},
    {"VoirDouze", "Text1", "MenuQuenza"},
    {"MoisThem", "Text5", "MenuQuenza"},
    {"MoisSuivant", "Button1", "MotDePasse"},
    {"Sauvegarde", "Text1", "MotDePasse"},
    {"Creer", "MSFlexGrid1", "MotDePasse"},
    {"Supprime", "MSFlexGrid1", "MotDePasse"},
    {"Code", "MSFlexGrid1", "MotDePasse"},
    {"Language", "Combo1", ""},
};

TEST(EcransClavier, EachScreenEnteredHasItsFirstControlFocusedAndEscapeGoesBack) {
    for (const char* langue : {"Français", "English"}) {
        harness::Harness h(langue);
        h.now = harness::Jour();
        harness::RemplitCompte(h.folder);
        for (const Entree& e : kEntrees) {
            SCOPED_TRACE(std::string(langue) + " " + e.ecran);
            harness::Connecte(h.m);
            const std::string sauve = harness::Avant(h.m, e.ecran);
            ASSERT_TRUE(h.open(e.ecran));
            EXPECT_EQ(h.focusName(), e.focus);
            QWidget* f = h.focus();
            ASSERT_TRUE(f);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(h.obstacle(f), "");
            // The mark shows as after a Tab.
            QStyleOption option;
            option.initFrom(f);
            EXPECT_TRUE(option.state & QStyle::State_HasFocus);
            EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);

            const std::string compte = Octets(h.folder.file(harness::kFichier));
            const std::size_t messages = h.dialogs.shown.size();
            h.key(Qt::Key_Escape);
            EXPECT_EQ(h.screenName(), *e.retour ? e.retour : e.ecran);
            EXPECT_EQ(h.dialogs.shown.size(), messages) << h.lastMessage().toStdString();
            EXPECT_FALSE(h.ended);
            EXPECT_EQ(Octets(h.folder.file(harness::kFichier)), compte);
            harness::Apres(h.m, sauve);
        }
    }
}

// After a payment saved and after a statement printed, by keys alone, the
// focus is on the control a person uses next, not on the screen itself.
TEST(EcransClavier, AfterASaveAndAPrintTheFocusIsOnTheControlUsedNext) {
    harness::Harness h("Français");
    h.now = harness::Jour();
    harness::RemplitCompte(h.folder);

    harness::Connecte(h.m);
    ASSERT_TRUE(h.open("EnregisUn"));
    ASSERT_EQ(h.focusName(), "List1");
    h.key(Qt::Key_Down);
    h.key(Qt::Key_Return);
    for (const char* etape : {"loyer", "1234", "650", ""}) {
        h.keys(etape);
        h.key(Qt::Key_Return);
    }
    ASSERT_EQ(h.focusName(), "Button1");
    h.key(Qt::Key_Return);
    EXPECT_EQ(h.screenName(), "EnregisUn");
    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(h.focusName(), "List1");
    ASSERT_TRUE(h.focus());
    EXPECT_TRUE(h.focus()->isVisible());

    harness::Connecte(h.m);
    ASSERT_TRUE(h.open("CompteEncours"));
    auto* barre = h.find<ui::Toolbar>("Toolbar1");
    for (int i = 0; i < 20 && h.focus() != barre->button(2); ++i) h.key(Qt::Key_Tab);
    ASSERT_EQ(h.focus(), barre->button(2));
    h.key(Qt::Key_Return);
    ASSERT_FALSE(h.dialogs.shown.empty());  // no printer: the PDF written
    EXPECT_EQ(h.screenName(), "CompteEncours");
    EXPECT_EQ(h.focusName(), "MSFlexGrid1");
    ASSERT_TRUE(h.focus());
    EXPECT_TRUE(h.focus()->isVisible());
}

}  // namespace
