// The screens as a person sees them on a real display: the whole screen in the
// frame, within the desktop, rows and captions tall and wide enough for their
// text, the screen's caption in the frame's title, pictures from the theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/Zoom.h"
#include "desktop/ui/Placement.h"
#include "harness/Harness.h"
#include "harness/MonthTools.h"
#include "harness/Vitrine.h"
#include "desktop/ui/Pictures.h"

namespace {

struct Affichage {
    int largeur, hauteur;
};
const Affichage kAffichages[] = {{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1440}};
// A desktop panel along the bottom edge.
constexpr int kPanneau = 40;

std::string Nom(const Affichage& a) { return std::to_string(a.largeur) + "x" + std::to_string(a.hauteur); }

// The ratios and the frame as the program sets them on a display: the
// background computes the ratios, the frame fits the desktop's room.
QSize Affiche(harness::Harness& h, const Affichage& a) {
    QWidget fond;
    fond.resize(800, 600);
    ui::RetailleForme(fond, h.m, QSize(a.largeur, a.hauteur));
    const QSize disponible(a.largeur, a.hauteur - kPanneau);
    ui::AjusteCadre(*h.frame, h.m, disponible, ui::kDecorationParDefaut);
    h.settle();
    return disponible;
}

// The texts of the screen shown that do not fit their control, one line each:
// a label's text wider (or, wrapped, taller) than its box, a button's caption
// wider than its button, a grid cell's text wider than its column or a column
// out of the grid's view, a list row wider than its list. A picture larger
// than its label (that does not scale it) is cut too.
std::vector<std::string> TextesCoupes(QWidget* ecran) {
    std::vector<std::string> coupes;
    auto coupe = [&coupes](const QWidget* w, const QString& texte, int besoin, int place) {
        coupes.push_back(harness::Harness::describe(w) + " \"" + texte.toStdString() + "\" " + std::to_string(besoin) +
                         " > " + std::to_string(place));
    };
    for (QWidget* w : ecran->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ecran)) continue;
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (const QPixmap image = l->pixmap(); !image.isNull() && !l->hasScaledContents()) {
                const QSize besoin = image.deviceIndependentSize().toSize(), place = l->contentsRect().size();
                if (besoin.width() > place.width() || besoin.height() > place.height())
                    coupe(l, "(picture)", std::max(besoin.width(), besoin.height()), std::min(place.width(), place.height()));
            }
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
            const QRect place = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap()) {
                const int hauteur = fm.boundingRect(place, Qt::TextWordWrap | static_cast<int>(l->alignment()), l->text()).height();
                if (hauteur > place.height()) coupe(l, l->text(), hauteur, place.height());
            } else if (fm.size(0, l->text()).width() > place.width()) {
                coupe(l, l->text(), fm.size(0, l->text()).width(), place.width());
            }
        } else if (auto* b = qobject_cast<QToolButton*>(w)) {
            if (fm.size(0, b->text()).width() > b->width()) coupe(b, b->text(), fm.size(0, b->text()).width(), b->width());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (fm.size(0, b->text()).width() > b->width()) coupe(b, b->text(), fm.size(0, b->text()).width(), b->width());
        } else if (auto* g = qobject_cast<ui::FlexGrid*>(w)) {
            const int marge = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
            const int trait = g->showGrid() ? 1 : 0;
            int droite = 0, commeReglees = 0;
            // The heading and the rows in view.
            int derniere = g->rowAt(g->viewport()->height() - 1);
            if (derniere < 0) derniere = g->rows() - 1;
            for (int c = 0; c < g->cols(); ++c) {
                if (g->isColumnHidden(c) || g->columnWidth(c) <= 0) continue;
                const int largeur = g->columnWidth(c) - trait;
                // The part of the column in view, scrolled to the left edge.
                const int vue = std::min(largeur, g->viewport()->width() - droite);
                droite += g->columnWidth(c);
                commeReglees += g->colWidth(c) / 15;
                for (int r = 0; r <= derniere; r = r == 0 ? std::max(g->rowAt(0), 1) : r + 1) {
                    const QModelIndex i = g->model()->index(r, c);
                    const QString texte = i.data().toString();
                    if (texte.isEmpty()) continue;
                    const QVariant police = i.data(Qt::FontRole);
                    const int a = QFontMetrics(police.isValid() ? police.value<QFont>() : g->font()).horizontalAdvance(texte);
                    // Where the text stands in its cell, by its alignment.
                    const int alignement = i.data(Qt::TextAlignmentRole).toInt();
                    const int fin = (alignement & Qt::AlignRight)     ? largeur - marge
                                    : (alignement & Qt::AlignHCenter) ? (largeur + a + 1) / 2
                                                                      : marge + a;
                    if (a + 2 * marge > largeur || fin > vue) coupe(g, texte, std::max(a + 2 * marge, fin), std::min(largeur, vue));
                }
            }
            // Columns that fit the grid as they were set show without a scroll bar.
            if (droite > g->viewport()->width() && commeReglees <= g->viewport()->width())
                coupe(g, "(columns)", droite, g->viewport()->width());
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < liste->count(); ++i) {
                const QString texte = liste->item(i)->text();
                const int besoin = QFontMetrics(liste->item(i)->font()).horizontalAdvance(texte);
                if (besoin > liste->viewport()->width()) coupe(liste, texte, besoin, liste->viewport()->width());
            }
        }
    }
    return coupes;
}

QSize TailleALEchelle(int ratio) { return {ui::Screen::px(120.0 * ratio), ui::Screen::px(90.0 * ratio)}; }

}  // namespace

TEST(ScreenFit, TheFrameShowsTheWholeScreenWithinTheDesktop) {
    for (const Affichage& a : kAffichages) {
        SCOPED_TRACE(Nom(a));
        harness::Harness h("Français");
        harness::december(h);
        const QSize disponible = Affiche(h, a);
        ASSERT_TRUE(h.open("CompteEncours"));
        const int ratio = h.m.RatioV;
        const QSize ecran = h.screen()->size();
        EXPECT_EQ(ecran, TailleALEchelle(ratio));

        // The frame and its title bar stay within the desktop's room.
        const QSize deco = ui::kDecorationParDefaut;
        EXPECT_LE(h.frame->width() + deco.width(), disponible.width());
        EXPECT_LE(h.frame->height() + deco.height(), disponible.height());

        // Its inner area holds the whole screen: no scroll bar of its own.
        QMdiArea* area = h.frame->area();
        EXPECT_GE(area->viewport()->width(), ecran.width());
        EXPECT_GE(area->viewport()->height(), ecran.height());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());

        // The largest screen that fits: the ratio of the display, or one step
        // more would not fit.
        const QSize plusGrand = TailleALEchelle(ratio + 1);
        EXPECT_TRUE(ratio == 182 || plusGrand.width() + deco.width() > disponible.width() ||
                    plusGrand.height() + deco.height() > disponible.height())
            << "RatioV " << ratio;
    }
}

TEST(ScreenFit, AGridLongerThanItsHeightScrollsInsideTheScreen) {
    harness::Harness h("Français");
    const std::string path = harness::december(h);
    std::vector<harness::Record> lignes;
    for (int i = 0; i < 60; ++i)
        lignes.push_back(harness::payment("MAISON", "LOYER " + std::to_string(i), "CARTE", "10", "05/12/2026"));
    harness::fillTable(path, "Decembre", lignes);
    Affiche(h, kAffichages[1]);
    ASSERT_TRUE(h.open("CompteEncours"));
    auto* grille = h.find<ui::FlexGrid>("MSFlexGrid1");
    ASSERT_NE(grille, nullptr);
    ASSERT_GT(grille->rows(), 40);
    // The grid and its scroll bar lie inside the screen, which lies inside the frame.
    const QRect dansEcran = grille->geometry();
    EXPECT_TRUE(h.screen()->rect().contains(dansEcran)) << dansEcran.bottom() << " " << h.screen()->height();
    EXPECT_TRUE(grille->verticalScrollBar()->isVisible());
}

// Every screen, and the screens in the states the showcase reaches, on a small,
// a common and a large display, in both languages: every text the screen shows
// fits its control.
TEST(ScreenFit, NoTextOfAScreenIsCut) {
    const Affichage affichages[] = {{800, 600}, {1366, 768}, {2560, 1440}};
    for (const Affichage& a : affichages)
        for (const char* langue : {"Français", "English"}) {
            SCOPED_TRACE(Nom(a) + " " + langue);
            harness::Harness h(langue);
            h.now = harness::Jour();
            harness::RemplitCompte(h.folder);
            Affiche(h, a);
            for (const std::string& nom : harness::EcransDuProgramme(h.app)) {
                SCOPED_TRACE(nom);
                harness::Connecte(h.m);
                const std::string sauve = harness::Avant(h.m, nom);
                ASSERT_TRUE(h.open(nom));
                h.settle();
                for (const std::string& coupe : TextesCoupes(h.screen())) ADD_FAILURE() << coupe;
                harness::Apres(h.m, sauve);
            }
            const harness::Gestes gestes = harness::GestesDe(h);
            for (const auto& etat : harness::Etats()) {
                SCOPED_TRACE(etat.fichier);
                harness::Connecte(h.m);
                ASSERT_TRUE(h.open(etat.ecran));
                etat.gestes(*h.frame, gestes);
                h.settle();
                for (const std::string& coupe : TextesCoupes(h.screen())) ADD_FAILURE() << coupe;
            }
        }
}

TEST(ScreenFit, GridRowsAndHeadingsFollowTheScaledFont) {
    for (const char* ecran : {"MotDePasse", "Creer"})
    for (int ratio : {100, 123, 157, 182}) {
        SCOPED_TRACE(std::string(ecran) + " " + std::to_string(ratio));
        harness::Harness h("Français");
        h.m.RatioV = ratio;
        h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.folder.createAccount("MAISON", "SECRET", 2026);
        ASSERT_TRUE(h.open(ecran));
        auto* grille = h.find<ui::FlexGrid>("MSFlexGrid1");
        ASSERT_NE(grille, nullptr);
        ASSERT_GT(grille->rows(), 2);
        const QFontMetrics ligne(grille->font());
        // Row 0 is the heading above the rows.
        for (int r = 0; r < grille->rows(); ++r)
            EXPECT_GE(r == 0 ? grille->horizontalHeader()->height() : grille->rowHeight(r), ligne.height()) << "row " << r;
        // The headings are in the grid's scaled font, and wide enough for it.
        for (int c = 0; c < grille->cols(); ++c) {
            const QModelIndex titre = grille->model()->index(0, c);
            const QString texte = titre.data().toString();
            if (texte.isEmpty()) continue;
            const QFont police = titre.data(Qt::FontRole).value<QFont>();
            EXPECT_TRUE(police.bold()) << texte.toStdString();
            EXPECT_DOUBLE_EQ(police.pointSizeF(), grille->font().pointSizeF()) << texte.toStdString();
            EXPECT_GE(grille->columnWidth(c), QFontMetrics(police).horizontalAdvance(texte)) << texte.toStdString();
        }
    }
}

// The account grids show their two columns whole, with no scroll bar along
// them, at every ratio, a small display's included, and stand centred where
// the screen has them. The login's and the deletion's columns scale with the
// screen; the creation's and the password change's keep their design widths.
TEST(ScreenFit, TheAccountGridsShowTheirColumnsWithoutAScrollBar) {
    struct Cas {
        const char* ecran;
        int largeurs[2];  // twips at design size
        bool aLEchelle;
    };
    const Cas cas[] = {{"MotDePasse", {450, 3200}, true},
                       {"Supprime", {450, 3100}, true},
                       {"Creer", {450, 3200}, false},
                       {"Code", {450, 3200}, false}};
    for (const Cas& c : cas)
        for (int ratio : {80, 86, 95, 96, 100, 123, 182}) {
            SCOPED_TRACE(std::string(c.ecran) + " " + std::to_string(ratio));
            harness::Harness h("English");
            h.m.RatioV = ratio;
            h.folder.createAccount("FAMILLE", "SECRET", 2026);
            ASSERT_TRUE(h.open(c.ecran));
            h.settle();
            auto* grille = h.find<ui::FlexGrid>("MSFlexGrid1");
            ASSERT_NE(grille, nullptr);
            ASSERT_TRUE(grille->isVisible());
            int colonnes = 0;
            for (int k = 0; k < 2; ++k) {
                const int largeur = c.largeurs[k];
                EXPECT_EQ(grille->colWidth(k),
                          c.aLEchelle ? quenza::ArrondiPair(quenza::Echelle(largeur, ratio)) : largeur)
                    << "column " << k;
                colonnes += grille->columnWidth(k);
            }
            EXPECT_GE(grille->viewport()->width(), colonnes);
            EXPECT_FALSE(grille->horizontalScrollBar()->isVisible());
            // Centred within the pixels the scaling rounds to.
            EXPECT_LE(std::abs(2 * grille->x() + grille->width() - h.screen()->width()), 4)
                << grille->x() << "+" << grille->width() << " in " << h.screen()->width();
            EXPECT_TRUE(h.screen()->rect().contains(grille->geometry()));
        }
}

TEST(ScreenFit, TheHubCaptionsAreReadableAndEveryButtonShows) {
    for (const Affichage& a : kAffichages) {
        for (const char* langue : {"Français", "English"}) {
            SCOPED_TRACE(Nom(a) + " " + langue);
            harness::Harness h(langue);
            harness::december(h);
            Affiche(h, a);
            ASSERT_TRUE(h.open("MoisEnCours"));
            auto* barre = h.find<ui::Toolbar>("Toolbar1");
            ASSERT_NE(barre, nullptr);
            ASSERT_EQ(barre->count(), 12);
            for (int k = 1; k <= 12; ++k) {
                QToolButton* b = barre->button(k);
                SCOPED_TRACE(b->text().toStdString());
                EXPECT_TRUE(b->isVisible());
                EXPECT_TRUE(barre->rect().contains(b->geometry()));
                // At least 7 points, the whole caption within the button.
                EXPECT_GE(b->font().pointSizeF(), 7.0);
                const QFontMetrics fm(b->font());
                EXPECT_LE(fm.size(0, b->text()).width(), b->width());
                EXPECT_LE(b->iconSize().height() + fm.size(0, b->text()).height(), b->height());
                EXPECT_EQ(QString(b->text()).replace('\n', ' '), barre->caption(k));
            }
        }
    }
}

TEST(ScreenFit, TheScreensCaptionShowsBesideTheFramesCaption) {
    harness::Harness h("Français");
    harness::december(h);
    ASSERT_TRUE(h.open("MoisEnCours"));
    EXPECT_EQ(h.frame->windowTitle(), QString::fromUtf8("QUENZA — Mois En Cours"));
    EXPECT_EQ(h.frame->legende(), "QUENZA");
    // A caption the screen changes later shows too.
    h.screen()->setWindowTitle("Autre");
    EXPECT_EQ(h.frame->windowTitle(), QString::fromUtf8("QUENZA — Autre"));
    // A screen without a caption of its own leaves the frame's alone.
    ASSERT_TRUE(h.open("Language"));
    EXPECT_EQ(h.frame->windowTitle(), "Language");
}

// The actions of the toolbars of the program.
const char* const kActions[] = {"CompteEncours", "Theme",    "LireRubriques", "BanqueUn",     "EnregisUn",
                                "Prevision",     "ModifCheque", "Mouvement", "Sauvegarde",    "QUITTER",
                                "CONVERTISSEUR", "Reserve",  "creer",         "supprimer",    "aide",
                                "langue",        "Mois",     "Suivant",       "Reprendre",    "Consulter",
                                "Rubrique",      "Compte",   "Passe",         "Douze",        "Francs",
                                "Ostrel",        "Restaurer", "Nettoie",      "Retour",       "Imprimer",
                                "PAR INTITULÉ",  "PREVISION", "PRELEVEMENT",   "CREER PREVISION",
                                "VOIR PREVISION", "MODIF PREVISION", "CREER UN PRELEVEMENT", "VOIR UN PRELEVEMENT",
                                "MODIF D'UN PRELEVEMENT", "Total", "Rubriques", "Suite"};

TEST(ScreenFit, ToolbarPicturesComeFromTheIconTheme) {
    for (const char* action : kActions) {
        SCOPED_TRACE(action);
        const QString nom = ui::Pictures::themeIconName(action);
        EXPECT_FALSE(nom.isEmpty());
        EXPECT_FALSE(ui::Pictures::themeIcon(action).isNull()) << nom.toStdString();
        EXPECT_FALSE(ui::Pictures::toolbarIcon(action).pixmap(24, 24).isNull());
    }
    // Two actions of the hub that began with the same letter now differ.
    EXPECT_NE(ui::Pictures::themeIconName("CompteEncours"), ui::Pictures::themeIconName("CONVERTISSEUR"));
    EXPECT_NE(ui::Pictures::themeIconName("ModifCheque"), ui::Pictures::themeIconName("Mouvement"));
    // A name the theme does not know keeps the drawn picture.
    EXPECT_TRUE(ui::Pictures::themeIconName("Ailleurs").isEmpty());
    EXPECT_FALSE(ui::Pictures::toolbarIcon("Ailleurs").pixmap(24, 24).isNull());
}

// A picture read from the theme's file ahead of the toolbars is the one QIcon
// gives: the same file, the same form, the same reduction.
TEST(ScreenFit, ToolbarPicturesReadAheadAreTheThemesOwn) {
    int lues = 0;
    for (const char* action : kActions) {
        SCOPED_TRACE(action);
        const QString nom = ui::Pictures::themeIconName(action);
        const QImage lue = ui::Pictures::themePicture(nom);
        if (lue.isNull()) continue;
        ++lues;
        EXPECT_EQ(lue, QIcon::fromTheme(nom).pixmap(QSize(96, 96)).toImage());
    }
    // The theme's largest pictures at least (the hub's spreadsheet among them).
    EXPECT_FALSE(ui::Pictures::themePicture(ui::Pictures::themeIconName("CompteEncours")).isNull());
    EXPECT_GT(lues, 0);
}

// A bar's button measures itself as a tool button does, whatever its caption,
// font or picture became since it last did.
TEST(ScreenFit, ABarsButtonsMeasureThemselvesAsToolButtons) {
    struct Cas {
        const char* legende;
        double points;
        int image;
        Qt::ToolButtonStyle style;
        bool avecImage;
    };
    const Cas cas[] = {
        {"VOIR COMPTE", 8.25, 24, Qt::ToolButtonTextUnderIcon, true},
        {"VOIR\nCOMPTE", 8.25, 24, Qt::ToolButtonTextUnderIcon, true},
        {"VOIR\nCOMPTE", 7.5, 24, Qt::ToolButtonTextUnderIcon, true},
        {"VOIR\nCOMPTE", 7.5, 40, Qt::ToolButtonTextUnderIcon, true},
        {"TRANSFERT", 14, 40, Qt::ToolButtonTextUnderIcon, true},
        {"TRANSFERT", 14, 40, Qt::ToolButtonTextOnly, true},
        {"TRANSFERT", 14, 40, Qt::ToolButtonTextUnderIcon, false},  // without its picture: its caption only
        {"", 14, 40, Qt::ToolButtonTextUnderIcon, true},             // without its caption: its picture only
        {"VOIR COMPTE", 8.25, 24, Qt::ToolButtonTextUnderIcon, true},
        {"VOIR COMPTE", 8.25, 24, Qt::ToolButtonTextBesideIcon, true},
        {"VOIR\nCOMPTE", 10, 32, Qt::ToolButtonTextBesideIcon, true},
        {"&VOIR COMPTE", 8.25, 24, Qt::ToolButtonTextUnderIcon, true},  // a mnemonic, not written
        {"VOIR && COMPTE", 8.25, 24, Qt::ToolButtonTextUnderIcon, true},
    };
    ui::Toolbar barre;
    barre.addButton("QUITTER");
    const QIcon image = barre.button(1)->icon();
    QToolButton temoin;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.legende) + " " + std::to_string(c.points) + " " + std::to_string(c.image));
        for (QToolButton* b : {barre.button(1), &temoin}) {
            b->setIcon(c.avecImage ? image : QIcon());
            b->setText(c.legende);
            QFont police("Liberation Sans");
            police.setPointSizeF(c.points);
            b->setFont(police);
            b->setIconSize(QSize(c.image, c.image));
            b->setToolButtonStyle(c.style);
            b->setAutoRaise(true);
        }
        EXPECT_EQ(barre.button(1)->sizeHint(), temoin.sizeHint());
        EXPECT_EQ(barre.button(1)->minimumSizeHint(), temoin.minimumSizeHint());
    }
}

// The captions of a bar as its rule fits them, measured here afresh: the
// largest font, in half points down from the bar's to 7 points, at which
// every caption fits its share of the bar (8 pixels of frame around it), on
// one line when it fits so, otherwise cut at the space nearest its middle.
struct Ajustement {
    double points = 0;
    std::vector<QString> textes;
};
Ajustement AjustementAttendu(const QFont& police, const std::vector<QString>& legendes, int largeur) {
    const int n = static_cast<int>(legendes.size());
    const int part = (largeur - 4 - 2 * (n - 1)) / n;
    const auto coupe = [](const QString& t) {
        int coupure = -1;
        const int milieu = static_cast<int>(t.size()) / 2;
        for (int i = 0; i < t.size(); ++i)
            if (t[i] == ' ' && (coupure < 0 || std::abs(i - milieu) < std::abs(coupure - milieu))) coupure = i;
        if (coupure <= 0 || coupure >= t.size() - 1) return t;
        return t.left(coupure).trimmed() + '\n' + t.mid(coupure + 1).trimmed();
    };
    Ajustement a;
    for (double taille = police.pointSizeF();; taille -= 0.5) {
        QFont f = police;
        f.setPointSizeF(std::max(taille, 7.0));
        const QFontMetrics fm(f);
        a.points = f.pointSizeF();
        a.textes.clear();
        bool tient = true;
        for (const QString& l : legendes) {
            a.textes.push_back(fm.horizontalAdvance(l) + 8 <= part ? l : coupe(l));
            tient = tient && fm.size(0, a.textes.back()).width() + 8 <= part;
        }
        if (tient || taille <= 7.0) return a;
    }
}

// The fitting measures only what its choice needs: a size given up at its
// first caption too wide, a caption without a space unmeasured on one line.
// It fits as the rule does, for a bar shown and for a bar resized, its
// measures forgotten before each fitting; its buttons measure themselves
// from the fitting's measures as tool buttons do.
TEST(ScreenFit, ABarsCaptionsTakeTheLargestFontAtWhichTheyAllFit) {
    const std::vector<std::vector<QString>> jeux = {
        {"VOIR COMPTE", "VOIR THEME", "VOIR RUBRIQUES", "ENTREE / SORTIE", "ENREG. PAIEMENT", "PRELEVEMENT",
         "MODIF. PAIEMENT", "TRANSFERT", "SAUVE", "QUITTER", "CONVERTISSEUR", "RESERVE"},
        {"To SEE ACCOUNT", "To SEE THEME", "To SEE CATEGORIES", "ENTERED / EXIT", "To RECORD PAYMENT", "TAKING",
         "MODIF. PAYMENT", "TRANSFER", "SAVE", "To LEAVE", "CONVERTER", "RESERVE"},
        // The widest caption cannot be cut, the last one too wide comes first.
        {"CONVERTISSEURS", "A B", "OK", "VOIR LE GRAND COMPTE"},
    };
    // Wide enough for every caption at 7 points at the narrowest.
    const std::vector<int> largeurs = {1900, 1200, 980, 1500};
    for (const auto& legendes : jeux) {
        QWidget fenetre;
        auto* barre = new ui::Toolbar(&fenetre);
        for (const QString& l : legendes) barre->addButton(l);
        QFont police("Liberation Sans");
        police.setPointSizeF(10);
        barre->setFont(police);
        for (int largeur : largeurs) {
            SCOPED_TRACE(legendes.front().toStdString() + " " + std::to_string(largeur));
            // Measured afresh at each width, in fonts the width before measured in.
            ui::Toolbar::oublieMesures();
            barre->setGeometry(0, 0, largeur * static_cast<int>(legendes.size()) / 12, 80);
            fenetre.resize(barre->size());
            fenetre.show();
            QCoreApplication::processEvents();
            const Ajustement attendu = AjustementAttendu(police, legendes, barre->width());
            for (int k = 1; k <= barre->count(); ++k) {
                SCOPED_TRACE(k);
                QToolButton* b = barre->button(k);
                EXPECT_EQ(b->font().pointSizeF(), attendu.points);
                EXPECT_EQ(b->text(), attendu.textes[static_cast<std::size_t>(k - 1)]);
                // Its size from the fitting's measures, as a tool button measures itself.
                QToolButton temoin;
                temoin.setIcon(b->icon());
                temoin.setText(b->text());
                temoin.setFont(b->font());
                temoin.setIconSize(b->iconSize());
                temoin.setToolButtonStyle(b->toolButtonStyle());
                temoin.setAutoRaise(true);
                EXPECT_EQ(b->sizeHint(), temoin.sizeHint());
            }
        }
    }
}

// A bar writes its captions in the largest size they fit in, half a point at
// a time from its font's size down to 7 points: as the bar widens, each size
// comes at the width its caption takes in it, whatever the sizes measured
// before. 7.75 and 7.25 points make the same 10 pixels, so 7.25 never shows.
TEST(ScreenFit, ABarsCaptionsTakeTheLargestSizeTheyFitIn) {
    const QString legende = "CONVERTISSEUR";
    QFont police("Liberation Sans");
    police.setPointSizeF(8.25);
    const auto largeur = [&](double points) {
        QFont f(police);
        f.setPointSizeF(points);
        return QFontMetrics(f).size(0, legende).width();
    };
    ASSERT_LT(largeur(7.0), largeur(7.75));
    ASSERT_EQ(largeur(7.25), largeur(7.75));
    ASSERT_LT(largeur(7.75), largeur(8.25));
    ui::Toolbar barre;
    barre.setFont(police);
    barre.addButton(legende);
    barre.move(QCursor::pos() + QPoint(500, 500));
    barre.show();
    // Widening from too narrow for the smallest size, then narrowing, with
    // the measures forgotten first and then kept.
    std::vector<int> largeurs;
    for (int l = largeur(7.0); l <= largeur(8.25) + 40; ++l) largeurs.push_back(l);
    for (bool elargit : {true, false}) {
        SCOPED_TRACE(elargit ? "widening" : "narrowing");
        if (elargit) ui::Toolbar::oublieMesures();
        else std::reverse(largeurs.begin(), largeurs.end());
        // The narrowest width at which each size shows, the caption whole.
        std::map<double, int> debut;
        for (int l : largeurs) {
            barre.setFixedSize(l, 80);
            QCoreApplication::processEvents();
            const QToolButton* b = barre.button(1);
            if (b->text() != legende) continue;
            const double points = b->font().pointSizeF();
            if (!debut.count(points) || l < debut[points]) debut[points] = l;
        }
        ASSERT_EQ(debut.size(), 3u);
        ASSERT_TRUE(debut.count(7.0) && debut.count(7.75) && debut.count(8.25));
        EXPECT_EQ(debut[8.25] - debut[7.75], largeur(8.25) - largeur(7.75));
        EXPECT_LT(debut[7.0], debut[7.75]);
    }
}

// A caption's lines and size follow from its own width and the bar's, not
// from the captions beside it: two bars holding the same captions in opposite
// orders write each of them alike, whether the captions fit at the bar's own
// size, at a smaller one or at none (the words too wide then cut).
TEST(ScreenFit, ABarsCaptionsDoNotHangOnTheirOrder) {
    const std::vector<QString> legendes = {"VOIR COMPTE", "CONVERTISSEUR", "ENREG. PAIEMENT", "QUITTER"};
    QFont police("Liberation Sans");
    police.setPointSizeF(8.25);
    ui::Toolbar barres[2];
    for (int k = 0; k < 2; ++k) {
        barres[k].setFont(police);
        for (std::size_t i = 0; i < legendes.size(); ++i)
            barres[k].addButton(legendes[k == 0 ? i : legendes.size() - 1 - i]);
        barres[k].move(QCursor::pos() + QPoint(500, 500 + 100 * k));
        barres[k].show();
    }
    ui::Toolbar::oublieMesures();
    const int n = static_cast<int>(legendes.size());
    std::set<QString> vus;
    for (int l = 600; l >= 120; l -= 4) {
        SCOPED_TRACE(l);
        for (ui::Toolbar& b : barres) b.setFixedSize(l, 80);
        QCoreApplication::processEvents();
        for (int k = 1; k <= n; ++k) {
            const QToolButton* a = barres[0].button(k);
            const QToolButton* b = barres[1].button(n + 1 - k);
            ASSERT_EQ(barres[0].caption(k), barres[1].caption(n + 1 - k));
            EXPECT_EQ(a->text(), b->text());
            EXPECT_EQ(a->font(), b->font());
            vus.insert(a->text() + ' ' + QString::number(a->font().pointSizeF()));
        }
    }
    // The widths went from every caption on one line at the bar's size to
    // words cut at the smallest.
    EXPECT_TRUE(vus.count("CONVERTISSEUR 8.25"));
    EXPECT_TRUE(std::any_of(vus.begin(), vus.end(), [](const QString& t) { return t.contains("-\n"); }));
}

// A bar fits the captions of the buttons it shows, whichever are hidden: each
// shown button writes its own caption, on one line or two, never another's.
TEST(ScreenFit, EachShownButtonOfABarWritesItsOwnCaption) {
    const std::vector<QString> legendes = {"VOIR COMPTE", "ENREG. PAIEMENT", "TRANSFERT", "VOIR RUBRIQUES", "QUITTER"};
    const std::vector<std::vector<int>> cachesParCas = {{}, {1}, {1, 2}, {2, 4}, {5}};
    QFont police("Liberation Sans");
    police.setPointSizeF(8.25);
    for (const auto& caches : cachesParCas) {
        SCOPED_TRACE(caches.size() == 0 ? 0 : caches.front());
        ui::Toolbar barre;
        barre.setFont(police);
        for (const QString& l : legendes) barre.addButton(l);
        for (const int k : caches) barre.setButtonVisible(k, false);
        barre.setFixedSize(360, 80);
        barre.move(QCursor::pos() + QPoint(500, 500));
        barre.show();
        QCoreApplication::processEvents();
        bool deuxLignes = false;
        for (int k = 1; k <= barre.count(); ++k) {
            if (!barre.buttonVisible(k)) continue;
            const QString texte = barre.button(k)->text();
            deuxLignes = deuxLignes || texte.contains('\n');
            EXPECT_EQ(QString(texte).replace('\n', ' '), legendes[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(barre.caption(k), legendes[static_cast<std::size_t>(k - 1)]) << k;
        }
        // With four or five buttons shown, the bar cuts captions on two lines.
        if (caches.size() < 2) {
            EXPECT_TRUE(deuxLignes);
        }
    }
}

// A bar's buttons at rest, painted once and copied after, look as tool buttons
// painted where they stand over the same colour do: at their first painting
// and at the next ones, disabled, on two lines, without a picture, and once a
// caption changed.
TEST(ScreenFit, ABarsButtonsAtRestArePaintedAsToolButtons) {
    ui::Toolbar barre;
    for (const char* legende : {"VOIR COMPTE", "ENREG. PAIEMENT", "TRANSFERT", "QUITTER"}) barre.addButton(legende);
    barre.button(3)->setIcon(QIcon());
    barre.setButtonEnabled(4, false);
    // At rest: no button takes the focus when the bar shows, none is under the pointer.
    for (int k = 1; k <= barre.count(); ++k) barre.button(k)->setFocusPolicy(Qt::NoFocus);
    barre.setFixedSize(420, 80);
    barre.move(QCursor::pos() + QPoint(500, 500));
    barre.show();
    QWidget fond;
    fond.setAutoFillBackground(true);
    fond.setPalette(barre.palette());
    std::vector<QToolButton*> temoins;
    for (int k = 1; k <= barre.count(); ++k) temoins.push_back(new QToolButton(&fond));
    fond.show();
    const auto compare = [&] {
        QCoreApplication::processEvents();
        fond.resize(barre.size());
        for (int k = 1; k <= barre.count(); ++k) {
            QToolButton* b = barre.button(k);
            QToolButton* t = temoins[static_cast<std::size_t>(k - 1)];
            t->setIcon(b->icon());
            t->setText(b->text());
            t->setFont(b->font());
            t->setIconSize(b->iconSize());
            t->setToolButtonStyle(b->toolButtonStyle());
            t->setAutoRaise(b->autoRaise());
            t->setEnabled(b->isEnabled());
            t->setGeometry(b->geometry());
        }
        EXPECT_EQ(barre.grab().toImage(), fond.grab().toImage());
    };
    ui::Toolbar::oublieMesures();
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        compare();
    }
    barre.setCaption(1, "MOIS 12");
    compare();
    // Figures as wide as each other: a button of the same size.
    barre.setCaption(1, "MOIS 21");
    compare();
}

TEST(ScreenFit, TheBackupStatusBoxShowsAllFourBorders) {
    for (int ratio : {100, 182}) {
        SCOPED_TRACE(ratio);
        harness::Harness h("Français");
        h.m.RatioV = ratio;
        QTemporaryDir home;
        h.app.homeFolder = home.path().toStdString();
        h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE");
        ASSERT_TRUE(h.open("Sauvegarde"));
        auto* boite = h.find<QLabel>("Text2");
        ASSERT_NE(boite, nullptr);
        const QImage image = boite->grab().toImage();
        const QRgb blanc = qRgb(255, 255, 255);
        const int l = image.width(), t = image.height();
        // The outermost pixel of each edge, halfway along it, is a border: neither
        // the white inside nor the screen around.
        const QRgb autour = h.screen()->palette().color(QPalette::Window).rgb();
        for (const QPoint& p : {QPoint(l / 2, 0), QPoint(0, t / 2), QPoint(l / 2, t - 1), QPoint(l - 1, t / 2)}) {
            const QRgb c = image.pixel(p);
            EXPECT_NE(c, blanc) << p.x() << "," << p.y();
            EXPECT_NE(c, autour) << p.x() << "," << p.y();
        }
    }
}

TEST(ScreenFit, TheMainMenuColumnFollowsTheScaledFont) {
    for (int ratio : {100, 182}) {
        SCOPED_TRACE(ratio);
        harness::Harness h("Français");
        h.m.RatioV = ratio;
        h.folder.createAccount("FAMILLE", "SECRET", 2026);
        h.login("FAMILLE");
        ASSERT_TRUE(h.open("MenuQuenza"));
        auto* barre = h.find<ui::Toolbar>("Toolbar1");
        ASSERT_NE(barre, nullptr);
        EXPECT_DOUBLE_EQ(barre->font().pointSizeF(), 8.0 * ratio / 100);
        for (int k = 1; k <= barre->count(); ++k) {
            QToolButton* b = barre->button(k);
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_DOUBLE_EQ(b->font().pointSizeF(), barre->font().pointSizeF());
            EXPECT_GE(b->iconSize().height(), QFontMetrics(b->font()).height());
            EXPECT_LE(b->iconSize().width() + QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width());
        }
    }
}
