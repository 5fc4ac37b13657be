// Renders every screen of the program, in French and in English, to PNG files,
// with the offscreen platform: no display is needed. The screens are opened on
// a temporary program folder (the tests' harness::ProgramFolder) holding the
// showcase account (harness/Vitrine.h), logged in, and drawn again in the
// working states of the showcase, which the tests also reach by hand.
//
// The working screens are rendered at the ratios the program computes for
// each display size (the desktop less a 40-pixel panel, the frame's title bar
// and borders), one folder per size and language:
//   <output folder>/1024x768/fr/MoisEnCours.png
//
//   quenza_screens [output folder] [--taille LxH]...
//     (default: build/screens, and the four sizes 1024x768, 1280x1024,
//     1920x1080 and 2560x1440)
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "desktop/ui/Plateforme.h"
#include "screens/startup/Copyright.h"
#include "desktop/ui/Placement.h"
#include "core/HandOff.h"
#include "core/Module1.h"
#include "harness/ProgramFolder.h"
#include "harness/Vitrine.h"
#include "desktop/ui/App.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/Screen.h"

namespace fs = std::filesystem;

namespace {


// A panel of the desktop along one edge, outside the room left to windows.
constexpr int kPanneau = 40;

// The ratios and the frame's size as the program sets them on a display.
void Affichage(quenza::Module1& m, ui::Frame& frame, QSize ecran) {
    QWidget fond;
    fond.resize(ui::Screen::px(12000), ui::Screen::px(9000));
    ui::RetailleForme(fond, m, ecran);
    ui::AjusteCadre(frame, m, ecran - QSize(0, kPanneau), ui::kDecorationParDefaut);
}

void Attend() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Gestures on the screen shown in the frame, made on its controls directly:
// the pictures show the states, the tests check that a person reaches them.
harness::Gestes Gestes(ui::Frame& frame) {
    auto ecran = [&frame] { return frame.current(); };
    harness::Gestes g;
    g.bouton = [ecran](int k) {
        if (auto* s = ecran())
            if (auto* bar = s->findChild<ui::Toolbar*>("Toolbar1")) bar->click(k);
        Attend();
    };
    g.liste = [ecran](int i) {
        if (auto* s = ecran())
            if (auto* liste = s->findChild<ui::ListBox*>("List1")) liste->clickItem(i);
        Attend();
    };
    g.tape = [ecran](const char* boite, const QString& texte) {
        if (auto* s = ecran())
            if (auto* b = s->findChild<ui::EntryBox*>(boite)) {
                b->setText(texte);
                emit b->Enter();
            }
        Attend();
    };
    g.entre = [ecran](const char* boite) {
        if (auto* s = ecran())
            if (auto* b = s->findChild<ui::EntryBox*>(boite)) emit b->Enter();
        Attend();
    };
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::PrepareQt();
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QString dossierSortie = "build/screens";
    std::vector<QSize> tailles;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == "--taille" && i + 1 < argc) {
            const QStringList lh = QString::fromLocal8Bit(argv[++i]).split('x');
            const QSize taille = lh.size() == 2 ? QSize(lh[0].toInt(), lh[1].toInt()) : QSize();
            if (taille.isEmpty()) {
                std::fprintf(stderr, "--taille LxH, as 1024x768\n");
                return 2;
            }
            tailles.push_back(taille);
        } else {
            dossierSortie = argument;
        }
    }
    if (tailles.empty()) tailles = {{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1440}};
    const QString sortie = QDir(dossierSortie).absolutePath();

    // The program folder: the template, the account, the hand-off files.
    harness::ProgramFolder dossier;
    const std::string programme = dossier.path();
    harness::RemplitCompte(dossier);

    quenza::Module1 m;
    const auto aujourdhui = harness::Jour();
    m.seams.now = [aujourdhui] { return aujourdhui; };
    m.seams.pause = [](double) {};
    m.DossierDonnees = programme;
    m.DossierArchives = programme + "Archives/";
    ui::RecordedDialogs dialogs;
    ui::App app{m, dialogs};
    app.programFolder = programme;
    app.endProgram = [] {};
    app.openDocument = [](const QString&, const std::function<void()>&) {};

    int erreurs = 0;
    for (const QSize& ecran : tailles)
    for (const auto& [langue, code] : {std::pair{"Français", "fr"}, std::pair{"English", "en"}}) {
        quenza::EcrireLangue(m.Fichier("Langue.dat"), langue);
        const QString dossierLangue =
            sortie + "/" + QString("%1x%2/").arg(ecran.width()).arg(ecran.height()) + code;
        QDir().mkpath(dossierLangue);
        m.LireLangue();

        // The splash, as it shows at start-up.
        auto* splash = new startup::Copyright(app);
        splash->Form_Load();
        if (auto* timer = splash->findChild<QTimer*>("Timer1")) timer->stop();
        for (int tick = 0; tick < 40; ++tick) splash->Timer1_Timer();
        Attend();
        splash->grab().save(dossierLangue + "/Copyright.png");
        splash->close();
        Attend();

        // The working screens in the frame, at the display's ratios.
        ui::Frame frame(app);
        Affichage(m, frame, ecran);
        frame.show();
        for (const std::string& nom : ui::screenNames()) {
            harness::Connecte(m);
            const std::string sauve = harness::Avant(m, nom);
            try {
                frame.OuvreEcran(nom);
                Attend();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s (%s): %s\n", nom.c_str(), code, e.what());
                ++erreurs;
            }
            const QString fichier = dossierLangue + "/" + QString::fromStdString(nom) + ".png";
            if (!frame.grab().save(fichier)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
                ++erreurs;
            }
            harness::Apres(m, sauve);
        }
        // The screens in a given state, at the display's ratio.
        const harness::Gestes gestes = Gestes(frame);
        for (const auto& etat : harness::Etats()) {
            harness::Connecte(m);
            try {
                frame.OuvreEcran(etat.ecran);
                Attend();
                etat.gestes(frame, gestes);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s (%s): %s\n", etat.fichier, code, e.what());
                ++erreurs;
            }
            const QString fichier = dossierLangue + "/" + etat.fichier + ".png";
            if (!frame.grab().save(fichier)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
                ++erreurs;
            }
        }
        std::printf("%dx%d %s: RatioV %d, frame %dx%d (%s)\n", ecran.width(), ecran.height(), code, m.RatioV,
                    frame.width(), frame.height(), qPrintable(frame.windowTitle()));
        m.FermeTable();
        m.BaseCompte.reset();
        m.BaseAutre.reset();
    }
    std::printf("%zu screens, two languages, %zu sizes, written under %s\n", ui::screenNames().size() + 1, tailles.size(),
                qPrintable(sortie));
    return erreurs == 0 ? 0 : 1;
}
