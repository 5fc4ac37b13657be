// What a person's mouse and keys reach on the screens: a label lies beneath
// every control, whatever the order they were made in, and the harness clicks
// and types only where a person can.
#include <gtest/gtest.h>

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <vector>
#include <memory>

#include "harness/Harness.h"
#include "harness/Vitrine.h"

namespace {

// A list of ten rows with a label placed after it across its left half, as a
// screen's prompts are: the label is drawn first, the list over it.
class EcranAtteinte : public ui::Screen {
public:
    explicit EcranAtteinte(ui::App& app) : ui::Screen(app, "EcranAtteinte") {
        List1 = place(new ui::ListBox, "List1", 3600, 2000, 4800, 4000, 10);
        for (int i = 0; i < 10; ++i) List1->addItem(QString("RUBRIQUE %1").arg(i));
        Label1 = addLabel("Label1", 1200, 2000, 4800, 4000, 11, true);
        connect(List1, &ui::ListBox::Click, this, [this] { ++clics; });
    }
    void Form_Load() override {
        ChargeEcran();
        show();
    }
    ui::ListBox* List1;
    QLabel* Label1;
    int clics = 0;
};

QUENZA_SCREEN(EcranAtteinte)

EcranAtteinte& Ouvre(harness::Harness& h) {
    EXPECT_TRUE(h.open("EcranAtteinte"));
    return *static_cast<EcranAtteinte*>(h.screen());
}

// The message of what a gesture threw ("" when it threw nothing).
std::string Refus(const std::function<void()>& geste) {
    try {
        geste();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// Captions of every kind a screen shows: bold or not, centred, on the right,
// on several lines, with margins, disabled, coloured by a style sheet, and
// two that overlap.
class EcranLegendes : public ui::Screen {
public:
    explicit EcranLegendes(ui::App& app) : ui::Screen(app, "EcranLegendes") {
        legendes = {addLabel("Label1", 600, 300, 6000, 600, 18, true), addLabel("Label2", 600, 1100, 6000, 400, 11),
                    addLabel("Label3", 600, 1700, 6000, 400, 11, true), addLabel("Label4", 600, 2300, 3000, 900, 10),
                    addLabel("Label5", 600, 3400, 6000, 400, 11), addLabel("Label6", 600, 4000, 6000, 600, 14),
                    addLabel("Label7", 600, 4800, 6000, 400, 12), addLabel("Label8", 2000, 4900, 6000, 400, 12)};
        legendes[1]->setAlignment(Qt::AlignCenter);
        legendes[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        legendes[3]->setWordWrap(true);
        legendes[4]->setEnabled(false);
        legendes[5]->setStyleSheet("color: #000080;");
        legendes[5]->setMargin(3);
    }
    void Form_Load() override {
        ChargeEcran();
        const char* const textes[] = {"QUENZA FAMILIAL", "Mois En Cours", "1 411.55 €", "UNE LEGENDE SUR PLUSIEURS LIGNES",
                                      "GRISEE", "EN COULEUR", "DESSOUS, UNE LEGENDE QUI PASSE SOUS L'AUTRE", "DESSUS"};
        for (std::size_t i = 0; i < legendes.size(); ++i) legendes[i]->setText(textes[i]);
        show();
    }
    std::vector<QLabel*> legendes;
};

QUENZA_SCREEN(EcranLegendes)

// A screen's captions painted from their copies look as labels painted in
// place over the same colour do: at their first painting and the next ones,
// and once a text changed for another of the same size.
TEST(Screen, CaptionsPaintedFromTheirCopiesLookAsLabels) {
    harness::Harness h;
    ASSERT_TRUE(h.open("EcranLegendes"));
    auto& e = *static_cast<EcranLegendes*>(h.screen());
    QWidget temoin;
    temoin.setAutoFillBackground(true);
    temoin.setPalette(e.palette());
    temoin.setFont(e.font());
    std::vector<QLabel*> labels;
    for (QLabel* l : e.legendes) {
        auto* t = new QLabel(&temoin);
        t->setFont(l->font());
        t->setAlignment(l->alignment());
        t->setWordWrap(l->wordWrap());
        t->setEnabled(l->isEnabled());
        t->setMargin(l->margin());
        t->setStyleSheet(l->styleSheet());
        t->setGeometry(l->geometry());
        labels.push_back(t);
    }
    const auto compare = [&] {
        QCoreApplication::processEvents();
        temoin.resize(e.size());
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(e.legendes[i]->text());
        EXPECT_EQ(e.grab().toImage(), temoin.grab().toImage());
    };
    ui::Toolbar::oublieMesures();
    compare();
    compare();
    e.legendes[2]->setText("1 411.55 €");
    compare();
    // Figures as wide as each other: a caption of the same size.
    e.legendes[2]->setText("4 111.55 €");
    compare();
}

TEST(Screen, ALabelNeverTakesAClickMeantForAControlUnderIt) {
    harness::Harness h;
    EcranAtteinte& e = Ouvre(h);
    // Empty or not, placed after the list or made once the screen is shown.
    for (const QString& texte : {QString(), QString("CHOISISSEZ")}) {
        SCOPED_TRACE(texte.toStdString());
        e.Label1->setText(texte);
        for (int i = 0; i < 10; ++i) {
            h.clickList(i);
            EXPECT_EQ(e.List1->ListIndex(), i);
        }
    }
    auto* tardive = new QLabel("PLUS TARD", &e);
    tardive->setGeometry(e.List1->geometry());
    tardive->show();
    h.clickList(3);
    EXPECT_EQ(e.List1->ListIndex(), 3);
    EXPECT_EQ(e.clics, 21);
    EXPECT_EQ(h.unreachable(), "");
}

TEST(Screen, TheHarnessRefusesWhatAPersonCannotClick) {
    struct Cas {
        const char* nom;
        std::function<void(EcranAtteinte&)> change;
        const char* raison;  // part of the message
        bool offert;         // the list is still offered: the screen's survey lists it
    };
    const Cas cas[] = {
        {"hidden", [](EcranAtteinte& e) { e.List1->hide(); }, "ListBox \"List1\" is hidden", false},
        {"disabled", [](EcranAtteinte& e) { e.List1->setEnabled(false); }, "ListBox \"List1\" is disabled", false},
        {"covered",
         [](EcranAtteinte& e) {
             auto* cache = new QFrame(&e);
             cache->setObjectName("Cache");
             cache->setGeometry(e.List1->geometry());
             cache->show();
         },
         "is covered by QFrame \"Cache\"", true},
        {"outside the frame", [](EcranAtteinte& e) { e.List1->move(e.List1->x(), e.height() - 5); },
         "outside the visible part of the frame", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        harness::Harness h;
        EcranAtteinte& e = Ouvre(h);
        c.change(e);
        const std::string refus = Refus([&] { h.clickList(4); });
        EXPECT_NE(refus.find(c.raison), std::string::npos) << refus;
        EXPECT_EQ(e.clics, 0);
        EXPECT_EQ(h.unreachable().find("List1 row 4: ") != std::string::npos, c.offert) << h.unreachable();
    }
}

TEST(Screen, KeysGoToTheBoxThatHasTheFocus) {
    harness::Harness h;
    EcranAtteinte& e = Ouvre(h);
    // No box has the focus: the keys reach none.
    e.List1->setFocus();
    EXPECT_NE(Refus([&] { h.typeEnter("X"); }).find("not on a visible entry box"), std::string::npos);
    auto* boite = new ui::EntryBox(&e);
    boite->setObjectName("Text1");
    boite->setGeometry(10, 10, 100, 24);
    boite->setText("FIOUL");
    boite->show();
    boite->setFocus();
    QString entre;
    QObject::connect(boite, &ui::EntryBox::Enter, [&] { entre = boite->text(); });
    h.typeEnter("TAXE");
    // The text the screen left there was selected as the box took the focus.
    EXPECT_EQ(entre, "TAXE");
    boite->hide();
    EXPECT_NE(Refus([&] { h.typeEnter("X"); }), "");
    EXPECT_NE(Refus([&] { h.typeEnter("X", "Text1"); }).find("is hidden"), std::string::npos);
}

// Every screen the program opens, as it opens and in the working states the
// screen pictures draw: every toolbar button, button, entry box, list row and
// grid cell shown can be reached by a person, in both languages and on the
// smallest display.
TEST(Screen, EveryScreenCanBeReached) {
    for (const char* langue : {"Français", "English"})
        for (int ratio : {100, 123}) {
            SCOPED_TRACE(std::string(langue) + " RatioV " + std::to_string(ratio));
            harness::Harness h(langue);
            h.now = harness::Jour();
            h.m.RatioV = ratio;
            h.frame->resize(ui::Screen::px(120.0 * ratio), ui::Screen::px(90.0 * ratio));
            harness::RemplitCompte(h.folder);
            for (const std::string& nom : harness::EcransDuProgramme(h.app)) {
                SCOPED_TRACE(nom);
                harness::Connecte(h.m);
                const std::string sauve = harness::Avant(h.m, nom);
                ASSERT_TRUE(h.open(nom));
                EXPECT_EQ(h.unreachable(), "");
                harness::Apres(h.m, sauve);
            }
            const harness::Gestes gestes = harness::GestesDe(h);
            for (const auto& etat : harness::Etats()) {
                SCOPED_TRACE(etat.fichier);
                harness::Connecte(h.m);
                ASSERT_TRUE(h.open(etat.ecran));
                EXPECT_EQ(Refus([&] { etat.gestes(*h.frame, gestes); }), "");
                EXPECT_EQ(h.unreachable(), "");
            }
        }
}

}  // namespace

namespace {

// A box whose Enter ends its step (hidden or disabled), a toolbar whose
// button 1 leaves, a command button: each counts its presses.
class EcranClavier : public ui::Screen {
public:
    explicit EcranClavier(ui::App& app) : ui::Screen(app, "EcranClavier") {
        Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
        Toolbar1->addButton("Quitter");
        Toolbar1->addButton("Enregistrer");
        Text1 = place(new ui::EntryBox, "Text1", 3600, 3000, 4800, 420, 11);
        Retour = place(new QPushButton("Retour"), "Retour", 5100, 7600, 1800, 500, 10);
        connect(Toolbar1, &ui::Toolbar::ButtonClick, this, [this](int k) { ++boutons[k]; });
        connect(Retour, &QPushButton::clicked, this, [this] { ++retours; });
        connect(Text1, &ui::EntryBox::Enter, this, [this] { finEtape(); });
    }
    void Form_Load() override {
        ChargeEcran();
        show();
        Text1->setFocus();
    }
    void Confirmation() { AttendConfirmation(Toolbar1, 2); }
    ui::Toolbar* Toolbar1;
    ui::EntryBox* Text1;
    QPushButton* Retour;
    std::function<void()> finEtape = [] {};
    std::map<int, int> boutons;
    int retours = 0;
};

QUENZA_SCREEN(EcranClavier)

}  // namespace

// A box that ends its step with the focus hands it to no button: Space and
// Enter then press nothing, until the screen gives the focus on.
TEST(Screen, ABoxWhoseStepEndsHandsItsFocusToNoButton) {
    const std::pair<const char*, std::function<void(EcranClavier&)>> fins[] = {
        {"hidden", [](EcranClavier& e) { e.Text1->hide(); }},
        {"disabled", [](EcranClavier& e) { e.Text1->setEnabled(false); }},
        {"toolbar hidden with its button", [](EcranClavier& e) { e.Toolbar1->hide(); }},
    };
    for (const auto& [nom, fin] : fins) {
        SCOPED_TRACE(nom);
        harness::Harness h;
        ASSERT_TRUE(h.open("EcranClavier"));
        auto& e = *static_cast<EcranClavier*>(h.screen());
        if (std::string(nom) == "toolbar hidden with its button") e.Toolbar1->button(1)->setFocus();
        else e.finEtape = [&e, fin = fin] { fin(e); };
        ASSERT_EQ(h.focusName(), std::string(nom).starts_with("toolbar") ? "Button1" : "Text1");
        if (std::string(nom).starts_with("toolbar")) fin(e);
        else h.key(Qt::Key_Return);
        EXPECT_EQ(h.focusName(), "EcranClavier");
        for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) h.key(k);
        EXPECT_TRUE(e.boutons.empty());
        EXPECT_EQ(e.retours, 0);
        // Tab still moves it on.
        h.key(Qt::Key_Tab);
        EXPECT_NE(h.focusName(), "EcranClavier");
    }
}

// Enter, keypad Enter and Space press the toolbar button or the command button
// that has the focus; a repeat of a held Enter presses nothing.
TEST(Screen, EnterAndSpacePressTheFocusedButton) {
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        harness::Harness h;
        ASSERT_TRUE(h.open("EcranClavier"));
        auto& e = *static_cast<EcranClavier*>(h.screen());
        e.Confirmation();
        ASSERT_EQ(h.focusName(), "Button2");
        h.key(k);
        EXPECT_EQ(e.boutons, (std::map<int, int>{{2, 1}}));
        e.Retour->setFocus(Qt::TabFocusReason);
        h.key(k);
        EXPECT_EQ(e.retours, 1);
        if (k == Qt::Key_Space) continue;
        for (QWidget* w : std::initializer_list<QWidget*>{e.Retour, e.Toolbar1->button(2)}) {
            w->setFocus(Qt::TabFocusReason);
            QTest::simulateEvent(h.frame->windowHandle(), true, k, Qt::NoModifier, "\r", true);
            QTest::simulateEvent(h.frame->windowHandle(), false, k, Qt::NoModifier, "\r", false);
            harness::Harness::settle();
        }
        EXPECT_EQ(e.retours, 1);
        EXPECT_EQ(e.boutons, (std::map<int, int>{{2, 1}}));
    }
}
