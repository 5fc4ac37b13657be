// A whole session driven by the keyboard alone, as a person without a mouse
// drives the program: the login, a payment, the statement, a direct debit
// created and modified, the month roll-over and back to the login. No mouse
// event reaches the program.
#include <gtest/gtest.h>

#include <QEvent>
#include <QToolButton>

#include "core/HandOff.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace {

// Counts the mouse buttons pressed anywhere in the program.
class Souris : public QObject {
public:
    Souris() { qApp->installEventFilter(this); }
    ~Souris() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) ++clics;
        return false;
    }
    int clics = 0;
};

// Tab until the control has the keyboard focus (it may have it already).
void Atteint(harness::Harness& h, QWidget* controle, const std::string& quoi) {
    for (int i = 0; i < 60 && h.focus() != controle; ++i) h.key(Qt::Key_Tab);
    ASSERT_EQ(h.focus(), controle) << "Tab never reaches " << quoi << " on " << h.screenName();
}

// Toolbar button k of the screen, reached by Tab and pressed by Enter.
void Bouton(harness::Harness& h, int k) {
    auto* barre = h.find<ui::Toolbar>("Toolbar1");
    ASSERT_TRUE(barre && barre->button(k)) << h.screenName();
    Atteint(h, barre->button(k), "button " + std::to_string(k));
    h.key(Qt::Key_Return);
}

// Row `ligne` of a list or grid, reached by Tab and the arrows, picked by Enter.
void Choisit(harness::Harness& h, const char* nom, int ligne) {
    auto* liste = h.find<ui::ListBox>(nom);
    auto* grille = h.find<ui::FlexGrid>(nom);
    ASSERT_TRUE(liste || grille) << nom << " on " << h.screenName();
    Atteint(h, liste ? static_cast<QWidget*>(liste) : grille, nom);
    auto courante = [&] { return liste ? liste->currentRow() : grille->currentIndex().row(); };
    // A grid's current cell stands in the column a click picks.
    if (grille && grille->currentIndex().column() == 0) h.key(Qt::Key_Right);
    for (int i = 0; i < 100 && courante() != ligne; ++i) h.key(courante() < ligne ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(courante(), ligne) << nom;
    h.key(Qt::Key_Return);
}

// Each step typed into the box that has the focus, then Enter; an empty step
// keeps what the box proposes.
void Etapes(harness::Harness& h, std::initializer_list<const char*> textes) {
    for (const char* texte : textes) {
        if (*texte) {
            h.key(Qt::Key_A, Qt::ControlModifier);
            h.keys(QString::fromUtf8(texte));
        }
        h.key(Qt::Key_Return);
    }
}

// The row of the month table whose Libelle is `libelle`.
std::map<std::string, std::string> Ligne(const std::string& chemin, const std::string& table,
                                         const std::string& libelle) {
    for (const auto& r : harness::rows(chemin, table))
        if (r.at("Libelle") == libelle) return r;
    return {};
}

}  // namespace

TEST(SessionClavier, AMonthKeptWithTheKeyboardAlone) {
    harness::Harness h("Français");
    const std::string chemin = h.folder.createAccount("FAMILLE", "SECRET", 2026);
    harness::MonthTable().balance("1000").write(chemin, "Janvier");
    // A backup made today: leaving the month does not remind of one.
    ASSERT_TRUE(quenza::EcrireReglagesSauvegarde(h.folder.file("Sauve.ruv"), {"/media/cle/", h.folder.path(), "14/12/2026"}));
    Souris souris;

    // The login: the account's row in the grid, then its password.
    ASSERT_TRUE(h.open("MotDePasse"));
    Choisit(h, "MSFlexGrid1", 1);
    ASSERT_EQ(h.focusName(), "Text1");
    h.keys("secret");
    h.key(Qt::Key_Return);
    ASSERT_EQ(h.screenName(), "MenuQuenza");

    // A payment, its category picked in the list.
    Bouton(h, 1);
    ASSERT_EQ(h.screenName(), "MoisEnCours");
    Bouton(h, 5);
    ASSERT_EQ(h.screenName(), "EnregisUn");
    Choisit(h, "List1", 4);
    Etapes(h, {"loyer", "1234", "650", ""});
    EXPECT_EQ(h.focusName(), "Button1");
    h.key(Qt::Key_Return);
    const auto paiement = Ligne(chemin, "Janvier", "LOYER");
    EXPECT_EQ(paiement.count("NumCheque") ? paiement.at("NumCheque") : "", "1234");
    EXPECT_EQ(harness::rows(chemin, "Janvier").at(0).at("Reste"), "350");
    Bouton(h, 4);
    ASSERT_EQ(h.screenName(), "MoisEnCours");

    // The statement shows it.
    Bouton(h, 1);
    ASSERT_EQ(h.screenName(), "CompteEncours");
    bool montre = false;
    for (int r = 0; r < h.gridRows(); ++r)
        for (int c = 0; c < 8; ++c) montre = montre || h.cell(r, c).trimmed() == "LOYER";
    EXPECT_TRUE(montre);
    Bouton(h, 1);
    ASSERT_EQ(h.screenName(), "MoisEnCours");

    // A direct debit created, then modified.
    Bouton(h, 6);
    ASSERT_EQ(h.screenName(), "Prevision");
    Bouton(h, 2);
    ASSERT_EQ(h.screenName(), "VoirPrelev");
    Bouton(h, 1);
    ASSERT_EQ(h.screenName(), "EnregisPrelev");
    Choisit(h, "List1", 1);
    Etapes(h, {"habitation", "30,50", "12", ""});
    EXPECT_EQ(h.focusName(), "Button1");
    h.key(Qt::Key_Return);
    ASSERT_EQ(h.screenName(), "VoirPrelev");
    EXPECT_EQ(Ligne(chemin, "Janvier", "HABITATION").count("Prix") ? Ligne(chemin, "Janvier", "HABITATION").at("Prix")
                                                                   : "",
              "30.5" + std::string(31, ' ') + "366");

    Bouton(h, 3);
    ASSERT_EQ(h.screenName(), "ModifPrel");
    Choisit(h, "MSFlexGrid1", 1);
    Etapes(h, {"", "loyer parking", "40", "6", ""});
    EXPECT_EQ(h.focusName(), "Button1");
    h.key(Qt::Key_Return);
    EXPECT_TRUE(Ligne(chemin, "Janvier", "HABITATION").empty());
    const auto modifie = Ligne(chemin, "Janvier", "LOYER PARKING");
    EXPECT_EQ(modifie.count("NumCheque") ? modifie.at("NumCheque") : "", "PRELEVEMENT");
    if (h.screenName() == "ModifPrel") Bouton(h, 3);
    ASSERT_EQ(h.screenName(), "VoirPrelev");
    Bouton(h, 4);
    ASSERT_EQ(h.screenName(), "Prevision");
    Bouton(h, 6);
    ASSERT_EQ(h.screenName(), "MoisEnCours");
    Bouton(h, 10);
    ASSERT_EQ(h.screenName(), "MenuQuenza");

    // The month rolled over: February is the month in progress, the direct
    // debit's instalment taken; then the login.
    Bouton(h, 2);
    ASSERT_EQ(h.screenName(), "MoisSuivant");
    EXPECT_EQ(harness::rows(chemin, "Mois").at(0).at("Encour"), "2");
    EXPECT_FALSE(Ligne(chemin, "Fevrier", "LOYER PARKING").empty());
    Bouton(h, 1);
    EXPECT_EQ(h.screenName(), "MotDePasse");

    EXPECT_TRUE(h.dialogs.shown.empty()) << h.lastMessage().toStdString();
    EXPECT_EQ(souris.clics, 0);
}
