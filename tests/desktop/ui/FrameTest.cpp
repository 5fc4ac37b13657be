#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QStringList>
#include <fstream>
#include <unistd.h>
#include <map>
#include <memory>
#include <vector>

#include "harness/Harness.h"

namespace {

// A screen with one label, to watch how the frame changes screens.
class EcranEssai : public ui::Screen {
public:
    explicit EcranEssai(ui::App& app, const char* nom = "EcranEssai", const char* suivant = nullptr)
        : ui::Screen(app, nom), suivant_(suivant) {
        addLabel("Label1", 1200, 900, 6000, 450, 10);
    }
    void Form_Load() override {
        ChargeEcran();
        show();  // a screen may show itself while it loads
        if (suivant_) OuvreEcran(suivant_);
    }

private:
    const char* suivant_;
};

class EcranRelais : public EcranEssai {
public:
    explicit EcranRelais(ui::App& app) : EcranEssai(app, "EcranRelais", "EcranEssai") {}
};

// A screen with a long grid, as the month's statement has.
class EcranGrille : public ui::Screen {
public:
    explicit EcranGrille(ui::App& app) : ui::Screen(app, "EcranGrille") {
        grille_ = place(new ui::FlexGrid, "MSFlexGrid1", 300, 2150, 11400, 6650);
        grille_->setCols(4);
    }
    void Form_Load() override {
        ChargeEcran("QUENZA", {{grille_, {4400, 2000, 2600, 2200}}});
        show();
        // Filled hidden, then shown, as the screens fill their grids.
        grille_->hide();
        grille_->setRows(500);
        for (int r = 0; r < 500; ++r) grille_->setTextMatrix(r, 0, QString("LIGNE %1").arg(r));
        grille_->show();
    }

private:
    ui::FlexGrid* grille_;
};

// A screen that holds much of the allocator's memory while it is shown, as a
// screen with a long grid does.
class EcranLourd : public ui::Screen {
public:
    explicit EcranLourd(ui::App& app) : ui::Screen(app, "EcranLourd") {
        for (auto& bloc : blocs_) bloc = std::make_unique<char[]>(1000);
    }
    void Form_Load() override {
        ChargeEcran();
        show();
    }

private:
    std::vector<std::unique_ptr<char[]>> blocs_ = std::vector<std::unique_ptr<char[]>>(48'000);
};

// Counts the paintings of every widget.
struct Peintures : QObject {
    std::map<const QObject*, int> nombre;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++nombre[o];
        return false;
    }
};

QUENZA_SCREEN(EcranEssai)
QUENZA_SCREEN(EcranRelais)
QUENZA_SCREEN(EcranGrille)
QUENZA_SCREEN(EcranLourd)

TEST(Frame, ScreensAreShownAtTheirScaledSizeAndReplaceEachOther) {
    for (int ratio : {100, 123}) {
        harness::Harness h;
        h.m.RatioV = ratio;
        ASSERT_TRUE(h.open("EcranEssai"));
        ui::Screen* first = h.screen();
        const QSize expected(ui::Screen::px(12000.0 * ratio / 100), ui::Screen::px(9000.0 * ratio / 100));
        EXPECT_EQ(first->size(), expected);
        EXPECT_EQ(first->parentWidget()->size(), expected);
        EXPECT_TRUE(first->isVisible());
        auto* label = h.find<QLabel>("Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), QRect(ui::Screen::px(1200.0 * ratio / 100), ui::Screen::px(900.0 * ratio / 100),
                                           ui::Screen::px(6000.0 * ratio / 100), ui::Screen::px(450.0 * ratio / 100)));

        // A screen whose loading opens another leaves only that one in the frame.
        ASSERT_TRUE(h.open("EcranRelais"));
        EXPECT_EQ(h.screenName(), "EcranEssai");
        EXPECT_NE(h.screen(), first);
        EXPECT_EQ(h.frame->area()->subWindowList().size(), 1);
        EXPECT_FALSE(h.open("PasUnEcran"));
        EXPECT_EQ(h.screenName(), "EcranEssai");
    }
}

TEST(Frame, AScreenThatReplacesAnotherIsPaintedOnce) {
    harness::Harness h;
    ASSERT_TRUE(h.open("EcranGrille"));
    Peintures peintures;
    qApp->installEventFilter(&peintures);
    // As the event loop runs after a click: the new screen's painting, then
    // the deletion of the screen left, then what that deletion asks for.
    ASSERT_TRUE(h.frame->OuvreEcran("EcranGrille"));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&peintures);
    auto* grille = h.find<ui::FlexGrid>("MSFlexGrid1");
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(peintures.nombre[h.screen()], 1);
    EXPECT_EQ(peintures.nombre[grille->viewport()], 1);
    EXPECT_EQ(h.frame->area()->subWindowList().size(), 1);
}

// Where glibc's allocator is the process's (not under the address sanitizer,
// which keeps what is freed aside for a while):
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// The memory a screen held is given back to the system once the screen is
// replaced and gone, but for the few megabytes kept for the next screen.
TEST(Frame, TheMemoryAScreenHeldIsGivenBackWhenItGoes) {
    harness::Harness h;
    // The process's resident bytes.
    const auto resident = [] {
        std::ifstream statm("/proc/self/statm");
        long taille = 0, pages = 0;
        statm >> taille >> pages;
        return pages * ::sysconf(_SC_PAGESIZE);
    };
    const auto change = [&h](const char* nom) {
        ASSERT_TRUE(h.frame->OuvreEcran(nom));
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    };
    change("EcranEssai");
    const long avant = resident();
    change("EcranLourd");
    EXPECT_GT(resident() - avant, 40L << 20) << "the screen holds its memory while it is shown";
    change("EcranEssai");
    EXPECT_LT(resident() - avant, 16L << 20);
}
#endif

QStringList avertissements;
void CapteAvertissement(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) avertissements << message;
}

TEST(Frame, AnUnknownScreenNameIsLoggedAndKeepsTheCurrentScreen) {
    harness::Harness h;
    ASSERT_TRUE(h.open("EcranEssai"));
    ui::Screen* courant = h.screen();
    avertissements.clear();
    const QtMessageHandler precedent = qInstallMessageHandler(CapteAvertissement);
    const bool ouvert = h.open("PasUnEcran");
    qInstallMessageHandler(precedent);
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(h.screen(), courant);
    ASSERT_EQ(avertissements.size(), 1);
    EXPECT_TRUE(avertissements[0].contains("\"PasUnEcran\"")) << avertissements[0].toStdString();

    // A name that a screen registers is opened without a warning.
    avertissements.clear();
    qInstallMessageHandler(CapteAvertissement);
    const bool relais = h.open("EcranRelais");
    qInstallMessageHandler(precedent);
    EXPECT_TRUE(relais);
    EXPECT_TRUE(avertissements.isEmpty()) << avertissements.join("; ").toStdString();
}

// The names of the screens that the program opens by name (OuvreEcran, the
// month hub's buttons, the start-up). Keep this list in step with the code when
// a screen opens a new name.
const char* const kEcransOuverts[] = {
    "BanqueUn",      "Code",        "CompteEncours", "Creer",      "EnregisUn", "Language",
    "LireRubriques", "MenuQuenza",  "ModifCheque",   "MoisEnCours", "MoisSuivant", "MotDePasse", "Mouvement",
    "RubriqueVoir",  "Sauvegarde",  "Supprime",      "Theme",      "Transfert", "Reserve",
    "EnregisReserve", "ModifPrel",  "ModifPrevi",    "Prevision",  "VoirPrelev", "EnregisPrelev",
    "VoirDouze",     "MoisConsulter", "MoisThem"};

// The class of the screen registered under a name ("" when none): a real
// screen declares Q_OBJECT and is named after its class, a test's stand-in is
// not.
std::string ClasseDeLEcran(harness::Harness& h, const char* nom) {
    std::unique_ptr<ui::Screen> ecran(ui::createScreen(nom, h.app));
    return ecran ? harness::NomDeClasse(ecran.get()) : std::string();
}

TEST(Frame, EveryScreenNameTheProgramOpensIsRegistered) {
    harness::Harness h;
    for (const char* nom : kEcransOuverts) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(ui::screenExists(nom));
        EXPECT_EQ(ClasseDeLEcran(h, nom), nom);
    }
}

}  // namespace
