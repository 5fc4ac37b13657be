// The start-up of the built program on a real X server (Xvfb), with a window
// manager (openbox) and without one: the stacking of its windows, the frame's
// place, two copies of the program on one program folder, and the keyboard
// after a message box and after a viewer. Every wait is bounded; every process
// started is ended.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargeur = 1280, kHauteur = 1024;

// Waits until `fait` holds, `ms` at most; whether it held.
bool Attendre(const std::function<bool()>& fait, int ms) {
    QElapsedTimer t;
    t.start();
    while (!fait()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(100);
    }
    return true;
}

// Ends a process started, at once.
void Termine(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.kill();
    p.waitForFinished(5000);
}

// A top-level window as xwininfo lists it.
struct Fenetre {
    int rang;  // the place of the window that holds it among the screen's top-level windows, 0 on top
    QString id, nom;
    QRect place;  // on the screen
};

// An X server of its own (the first free display), with openbox or without a
// window manager.
class Affichage {
public:
    explicit Affichage(bool gestionnaire, QSize taille = QSize(kLargeur, kHauteur)) {
        xvfb_.setProgram("Xvfb");
        xvfb_.setArguments({"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(taille.width()).arg(taille.height()),
                            "-nolisten", "tcp", "-noreset"});
        xvfb_.start();
        if (!xvfb_.waitForStarted(5000)) return;
        QByteArray numero;
        Attendre([&] {
            xvfb_.waitForReadyRead(100);
            numero += xvfb_.readAllStandardOutput();
            return numero.contains('\n') || xvfb_.state() == QProcess::NotRunning;
        }, 10000);
        if (!numero.contains('\n')) return;
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", ":" + QString::fromLatin1(numero.trimmed()));
        env_.insert("QT_QPA_PLATFORM", "xcb");
        // The program's leaks are not what these tests look at.
        env_.insert("ASAN_OPTIONS", env_.value("ASAN_OPTIONS") + ":detect_leaks=0");
        pret_ = true;
        if (!gestionnaire) return;
        openbox_.setProcessEnvironment(env_);
        openbox_.setProgram("openbox");
        openbox_.start();
        pret_ = openbox_.waitForStarted(5000) &&
                Attendre([&] { return Commande("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); },
                         10000);
    }
    ~Affichage() {
        Termine(openbox_);
        Termine(xvfb_);
    }
    bool pret() const { return pret_; }
    const QProcessEnvironment& env() const { return env_; }

    // A command's output, run on this display (10 seconds at most).
    QString Commande(const QString& programme, const QStringList& arguments) const {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(programme, arguments);
        if (!p.waitForFinished(10000)) Termine(p);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The windows that are on screen, top to bottom.
    std::vector<Fenetre> Fenetres() const {
        static const QRegularExpression ligne(
            R"(^(\s+)(0x[0-9a-f]+) (".*"|\(has no name\)): \(.*\)\s+\d+x\d+\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)$)");
        std::vector<Fenetre> fenetres;
        int retrait = -1, rang = -1;
        for (const QString& texte : Commande("xwininfo", {"-root", "-tree"}).split('\n')) {
            const auto m = ligne.match(texte);
            if (!m.hasMatch()) continue;
            const int r = static_cast<int>(m.capturedLength(1));
            if (retrait < 0) retrait = r;
            if (r == retrait) ++rang;
            QString nom = m.captured(3);
            nom = nom.startsWith('"') ? nom.mid(1, nom.size() - 2) : QString();
            if (nom.isEmpty()) continue;
            const QString info = Commande("xwininfo", {"-id", m.captured(2)});
            if (!info.contains("Map State: IsViewable")) continue;
            const auto taille = QRegularExpression(R"(Width: (\d+)\s+Height: (\d+))").match(info);
            fenetres.push_back({rang, m.captured(2), nom,
                                QRect(m.captured(4).toInt(), m.captured(5).toInt(), taille.captured(1).toInt(),
                                      taille.captured(2).toInt())});
        }
        return fenetres;
    }

private:
    QProcess xvfb_, openbox_;
    QProcessEnvironment env_;
    bool pret_ = false;
};

// The start-up's windows, told apart by their names and sizes.
bool EstFond(const Fenetre& f) { return f.nom == "Quenza" && f.place.size() == QSize(kLargeur, kHauteur); }
bool EstSplash(const Fenetre& f) { return f.nom == "Quenza" && f.place.size() == QSize(540, 320); }

std::optional<Fenetre> Trouve(const std::vector<Fenetre>& fenetres, const std::function<bool(const Fenetre&)>& quoi) {
    for (const Fenetre& f : fenetres)
        if (quoi(f)) return f;
    return std::nullopt;
}

// A program folder holding Base.ruv, one account, "Langue.dat" unless
// `premier`, and the built program.
struct Dossier {
    harness::ProgramFolder dossier;
    explicit Dossier(bool premier) {
        dossier.createAccount("FAMILLE", "SECRET");
        if (!premier) dossier.setLanguage("English");
        std::error_code e;
        fs::create_hard_link(QUENZA_EXECUTABLE, dossier.file("Quenza"), e);
        if (e) fs::copy_file(QUENZA_EXECUTABLE, dossier.file("Quenza"));
    }
    // Every file of the folder and its bytes.
    std::map<std::string, std::string> contenu() const {
        std::map<std::string, std::string> fichiers;
        for (const auto& f : fs::recursive_directory_iterator(dossier.path()))
            if (f.is_regular_file()) fichiers[f.path().string()] = harness::readBytes(f.path().string());
        return fichiers;
    }
};

// `chemins`: folders put before the PATH the program is given.
std::unique_ptr<QProcess> Lance(const Affichage& a, const Dossier& d, const QString& chemins = QString()) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = a.env();
    if (!chemins.isEmpty()) env.insert("PATH", chemins + ":" + env.value("PATH"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QString::fromStdString(d.dossier.file("Quenza")), {});
    p->waitForStarted(10000);
    return p;
}

#define PRET(a) ASSERT_TRUE((a).pret()) << "Xvfb, xwininfo, xprop, xdotool and openbox are needed (scripts/setup.sh)"

// The splash, and at a first start the language choice, stand above the
// background, with a window manager and without one.
TEST(DemarrageX11, TheSplashAndTheLanguageChoiceStandAboveTheBackground) {
    for (const bool gestionnaire : {false, true}) {
        Affichage a(gestionnaire);
        PRET(a);
        for (const bool premier : {false, true}) {
            SCOPED_TRACE(std::string(gestionnaire ? "openbox" : "no window manager") +
                         (premier ? ", first start" : ""));
            Dossier d(premier);
            auto programme = Lance(a, d);
            const auto devant = [premier](const Fenetre& f) { return premier ? f.nom == "Language" : EstSplash(f); };
            std::vector<Fenetre> fenetres;
            const bool vus = Attendre([&] {
                fenetres = a.Fenetres();
                return Trouve(fenetres, devant) && Trouve(fenetres, EstFond);
            }, 30000);
            EXPECT_TRUE(vus) << (premier ? "the language choice" : "the splash") << " and the background on screen";
            if (vus) {
                EXPECT_LT(Trouve(fenetres, devant)->rang, Trouve(fenetres, EstFond)->rang);
            }
            Termine(*programme);
        }
    }
}

// Without a window manager nothing adds a title bar: the frame takes the
// display's room as far as its ratio goes (less than a step of 1% left one
// way), centred.
TEST(DemarrageX11, WithoutAWindowManagerTheFrameStandsCentred) {
    Affichage a(false);
    PRET(a);
    Dossier d(false);
    auto programme = Lance(a, d);
    const QRect ecran(0, 0, kLargeur, kHauteur);
    const auto centre = [&](const QRect& p) {
        return (kLargeur - p.width() < 8 || kHauteur - p.height() < 6) &&
               std::abs(p.center().x() - ecran.center().x()) <= 1 && std::abs(p.center().y() - ecran.center().y()) <= 1;
    };
    std::optional<Fenetre> cadre;
    // The windows are read one after the other: the frame may be read at the
    // size it is shown with, before it is placed, and the background read once
    // it has gone. Such a reading is taken again.
    Attendre([&] {
        const auto fenetres = a.Fenetres();
        cadre = Trouve(fenetres, [](const Fenetre& f) { return f.nom != "Quenza" && f.place.width() >= 600; });
        return cadre && !Trouve(fenetres, EstFond) && centre(cadre->place);
    }, 60000);
    ASSERT_TRUE(cadre) << "the frame on screen after the splash";
    const QRect& p = cadre->place;
    EXPECT_TRUE(kLargeur - p.width() < 8 || kHauteur - p.height() < 6) << p.width() << "x" << p.height();
    EXPECT_LE(std::abs(p.center().x() - ecran.center().x()), 1);
    EXPECT_LE(std::abs(p.center().y() - ecran.center().y()), 1);
    // The keyboard goes to the frame, though no window manager gives it the
    // focus: a person without a mouse can type at once.
    bool ok = false;
    const qulonglong focus = a.Commande("xdotool", {"getwindowfocus"}).trimmed().toULongLong();
    EXPECT_EQ(focus, cadre->id.toULongLong(&ok, 16)) << cadre->id.toStdString();
    Termine(*programme);
}

// A second copy on the folder of a running one says so and ends by itself,
// every file of the folder as it was; once the first copy is killed, a new
// start goes on.
TEST(DemarrageX11, ASecondCopyIsRefusedAndAKilledOneStopsNothing) {
    Affichage a(false);
    PRET(a);
    Dossier d(false);
    auto premier = Lance(a, d);
    ASSERT_TRUE(Attendre([&] { return Trouve(a.Fenetres(), EstSplash).has_value(); }, 30000));
    // Held still, the first copy writes nothing while the second runs.
    ::kill(static_cast<pid_t>(premier->processId()), SIGSTOP);
    const auto avant = d.contenu();

    auto second = Lance(a, d);
    const QString boite =
        a.Commande("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(second->processId())})
            .section('\n', 0, 0)
            .trimmed();
    EXPECT_FALSE(boite.isEmpty()) << "the second copy's message on screen";
    if (!boite.isEmpty()) {
        EXPECT_TRUE(a.Commande("xwininfo", {"-id", boite}).contains("\"QUENZA\""));
        a.Commande("xdotool", {"key", "--window", boite, "Return"});
    }
    EXPECT_TRUE(second->waitForFinished(20000)) << "the second copy ends by itself";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(second->readAll())
                    .contains("DOMESTIC QUENZA is already open on this folder: one copy of the program at a time."));
    Termine(*second);
    EXPECT_EQ(d.contenu(), avant);

    premier->kill();  // SIGKILL
    ASSERT_TRUE(premier->waitForFinished(10000));
    auto troisieme = Lance(a, d);
    EXPECT_TRUE(Attendre([&] { return Trouve(a.Fenetres(), EstSplash).has_value(); }, 30000))
        << "a start after a copy killed goes on to the splash";
    EXPECT_EQ(troisieme->state(), QProcess::Running);
    Termine(*troisieme);
}

// The main frame on screen once the start-up is over: the large window not
// named as the start-up's windows are.
std::optional<Fenetre> Cadre(const std::vector<Fenetre>& fenetres) {
    if (Trouve(fenetres, EstFond)) return std::nullopt;
    return Trouve(fenetres, [](const Fenetre& f) { return f.nom != "Quenza" && f.place.width() >= 600; });
}

// A message box of the program (titled "Quenza", smaller than the frame).
bool EstMessage(const Fenetre& f) { return f.nom == "Quenza" && f.place.width() < 600; }

// A click at a point of a window given as fractions of its width and height.
void Clique(const Affichage& a, const Fenetre& f, double x, double y) {
    a.Commande("xdotool", {"mousemove", "--sync", QString::number(f.place.x() + qRound(x * f.place.width())),
                           QString::number(f.place.y() + qRound(y * f.place.height())), "click", "1"});
}

// Keys as the keyboard sends them, to the window that has the keyboard.
void Tape(const Affichage& a, const QString& texte) { a.Commande("xdotool", {"type", "--delay", "60", texte}); }
void Touche(const Affichage& a, const QString& touche) { a.Commande("xdotool", {"key", touche}); }

// The window that has the keyboard.
qulonglong Focus(const Affichage& a) { return a.Commande("xdotool", {"getwindowfocus"}).trimmed().toULongLong(); }
qulonglong Id(const Fenetre& f) { return f.id.toULongLong(nullptr, 16); }

// The program started on a folder, the login on screen, its account picked:
// the password box has the keyboard.
struct ALaConnexion {
    ALaConnexion(const Affichage& a, const QString& chemins = QString()) : a(a), d(false) {
        programme = Lance(a, d, chemins);
        Attendre([&] {
            cadre = Cadre(a.Fenetres());
            return cadre && cadre->nom.contains("Password");
        }, 60000);
    }
    // The account: the first row of the list, under its heading (the screen
    // is 12000 x 9000 twips, the row's middle some 3320 twips down).
    void choisitCompte() { Clique(a, *cadre, 6000.0 / 12000, 3320.0 / 9000); }
    // The frame's caption reads the screen shown.
    bool ecran(const QString& legende, int ms) {
        return Attendre([&] {
            const auto c = Cadre(a.Fenetres());
            return c && c->nom.contains(legende);
        }, ms);
    }
    // The account picked, its password typed and Enter: the main menu.
    bool auMenu() {
        choisitCompte();
        QThread::msleep(500);
        Tape(a, "SECRET");
        Touche(a, "Return");
        return ecran("Menu Quenza", 20000);
    }
    std::optional<Fenetre> message(int ms) {
        std::optional<Fenetre> boite;
        Attendre([&] { return (boite = Trouve(a.Fenetres(), EstMessage)).has_value(); }, ms);
        return boite;
    }
    ~ALaConnexion() { Termine(*programme); }
    const Affichage& a;
    Dossier d;
    std::unique_ptr<QProcess> programme;
    std::optional<Fenetre> cadre;
};

// The numbers of an X property of a window (or of the root window), in order.
std::vector<int> Nombres(const Affichage& a, const QStringList& arguments) {
    std::vector<int> nombres;
    const QString texte = a.Commande("xprop", arguments).section('=', 1);
    for (const QString& n : texte.split(',', Qt::SkipEmptyParts)) nombres.push_back(n.trimmed().toInt());
    return nombres;
}

// With a window manager the whole frame, title bar and borders included,
// stands within the desktop's room on common small displays, at the login and
// on the month statement: the frame as large as that room lets it be (less
// than a step of 1% left one way), centred.
TEST(DemarrageX11, WithAWindowManagerTheWholeFrameStandsWithinTheRoom) {
    const auto texte = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
               std::to_string(r.y());
    };
    for (const QSize taille : {QSize(1366, 768), QSize(1280, 720), QSize(1024, 768), QSize(800, 600)}) {
        SCOPED_TRACE(std::to_string(taille.width()) + "x" + std::to_string(taille.height()));
        Affichage a(true, taille);
        PRET(a);
        // The desktop's room, which the window manager tells once it has started.
        std::vector<int> zone;
        ASSERT_TRUE(Attendre([&] { return (zone = Nombres(a, {"-root", "_NET_WORKAREA"})).size() >= 4; }, 10000));
        const QRect piece(zone[0], zone[1], zone[2], zone[3]);
        Dossier d(false);
        auto programme = Lance(a, d);
        // The frame once it shows the screen named `legende`, title bar and borders included.
        const auto entier = [&](const QString& legende) -> std::optional<QRect> {
            std::optional<Fenetre> cadre;
            if (!Attendre([&] {
                    cadre = Trouve(a.Fenetres(), [&](const Fenetre& f) { return f.nom.contains(legende); });
                    return cadre.has_value();
                }, 60000))
                return std::nullopt;
            // Read again once the frame has had the time to take its place.
            QThread::msleep(1000);
            cadre = Trouve(a.Fenetres(), [&](const Fenetre& f) { return f.nom.contains(legende); });
            if (!cadre) return std::nullopt;
            const std::vector<int> bords = Nombres(a, {"-id", cadre->id, "_NET_FRAME_EXTENTS"});  // left, right, top, bottom
            if (bords.size() != 4 || bords[2] <= 0) return std::nullopt;
            return cadre->place.adjusted(-bords[0], -bords[2], bords[1], bords[3]);
        };
        const auto tient = [&](const std::optional<QRect>& fenetre) {
            ASSERT_TRUE(fenetre) << "the frame on screen, with a title bar";
            const QRect& e = *fenetre;
            EXPECT_TRUE(piece.contains(e)) << texte(e) << " in " << texte(piece);
            EXPECT_TRUE(piece.width() - e.width() < 8 || piece.height() - e.height() < 6)
                << texte(e) << " in " << texte(piece);
            EXPECT_LE(std::abs(e.center().x() - piece.center().x()), 1) << texte(e);
            EXPECT_LE(std::abs(e.center().y() - piece.center().y()), 1) << texte(e);
        };
        {
            SCOPED_TRACE("the login");
            tient(entier("Password"));
        }
        // The account picked by keys, its password typed: the main menu, the
        // month in progress, its statement.
        Touche(a, "Down");
        Touche(a, "Return");
        QThread::msleep(500);
        Tape(a, "SECRET");
        Touche(a, "Return");
        ASSERT_TRUE(entier("Menu Quenza")) << "the main menu";
        Touche(a, "Return");
        ASSERT_TRUE(entier("Month in progress"));
        Touche(a, "Return");
        {
            SCOPED_TRACE("the month statement");
            tient(entier("To see Account"));
        }
        Termine(*programme);
    }
}

// When a message box closes, the keyboard is back where it was, with a window
// manager and without one: after a wrong password's refusal, and after the
// refusal a second copy shows, which took the keyboard from the first copy.
// The password then typed and Enter open the main menu.
TEST(DemarrageX11, AfterAMessageTheKeyboardIsBackWhereItWas) {
    for (const bool gestionnaire : {false, true}) {
        SCOPED_TRACE(gestionnaire ? "openbox" : "no window manager");
        Affichage a(gestionnaire);
        PRET(a);
        ALaConnexion c(a);
        ASSERT_TRUE(c.cadre) << "the login on screen";
        c.choisitCompte();
        // The pointer off the frame: the keys go where the keyboard is, not
        // where the pointer stands.
        a.Commande("xdotool", {"mousemove", "--sync", "0", "0"});
        QThread::msleep(500);
        Tape(a, "WRONG");
        Touche(a, "Return");
        auto boite = c.message(15000);
        ASSERT_TRUE(boite) << "the wrong password's refusal on screen";
        Touche(a, "Return");
        ASSERT_TRUE(Attendre([&] { return !Trouve(a.Fenetres(), EstMessage); }, 15000)) << "the refusal closed";
        EXPECT_TRUE(Attendre([&] { return Focus(a) == Id(*c.cadre); }, 5000)) << "the keyboard back to the frame";

        auto second = Lance(a, c.d);
        const QString refus =
            a.Commande("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(second->processId())})
                .section('\n', 0, 0)
                .trimmed();
        EXPECT_FALSE(refus.isEmpty()) << "the second copy's refusal on screen";
        if (!refus.isEmpty()) {
            // It has the keyboard: Enter closes it.
            Attendre([&] { return Focus(a) == refus.toULongLong(); }, 5000);
            Touche(a, "Return");
        }
        EXPECT_TRUE(second->waitForFinished(20000)) << "the second copy ends";
        Termine(*second);
        EXPECT_TRUE(Attendre([&] { return Focus(a) == Id(*c.cadre); }, 5000))
            << "the keyboard back to the first copy's frame";

        Tape(a, "SECRET");
        Touche(a, "Return");
        EXPECT_TRUE(c.ecran("Menu Quenza", 20000)) << "the password typed and Enter open the main menu";
    }
}

// A stand-in for the desktop's opener, first in the PATH: `corps` is its shell
// script, "$1" the page.
QString Ouvreur(const QTemporaryDir& bin, const char* dossier, const QByteArray& corps) {
    QDir(bin.path()).mkpath(dossier);
    QFile f(bin.filePath(QString(dossier) + "/xdg-open"));
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + corps + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return bin.filePath(dossier);
}

// A viewer started by the program stands above the frame, which stays above
// every other window until then, with a window manager and without one; when
// no program can open the page, a message says so. The desktop's opener is a
// stand-in first in the PATH: a small window named after the page, or an
// opener that finds nothing.
TEST(DemarrageX11, AViewerStandsAboveTheFrameAndNoViewerIsTold) {
    QTemporaryDir bin;
    const QString visionneuse = Ouvreur(bin, "visionneuse", "exec xmessage -title \"Visionneuse $1\" \"$1\"");
    const QString aucune =
        Ouvreur(bin, "aucune", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3");
    for (const bool gestionnaire : {false, true}) {
        for (const bool trouvee : {true, false}) {
            SCOPED_TRACE(std::string(gestionnaire ? "openbox" : "no window manager") +
                         (trouvee ? ", a viewer" : ", no viewer"));
            Affichage a(gestionnaire);
            PRET(a);
            ALaConnexion c(a, trouvee ? visionneuse : aucune);
            ASSERT_TRUE(c.cadre) << "the login on screen";
            ASSERT_TRUE(c.auMenu()) << "the main menu";
            // The maker's page: the last of the thirteen buttons of the
            // toolbar down the screen's left side (its middle some 5620 twips down).
            Clique(a, *c.cadre, 600.0 / 12000, 5620.0 / 9000);
            if (trouvee) {
                std::vector<Fenetre> fenetres;
                const bool vue = Attendre([&] {
                    fenetres = a.Fenetres();
                    return Trouve(fenetres, [](const Fenetre& f) { return f.nom.startsWith("Visionneuse http"); }) &&
                           Cadre(fenetres);
                }, 20000);
                ASSERT_TRUE(vue) << "the viewer on screen";
                // Read again once a window manager has had the time to put
                // the new window in its layer.
                QThread::msleep(1500);
                fenetres = a.Fenetres();
                ASSERT_TRUE(Cadre(fenetres));
                const auto v = Trouve(fenetres, [](const Fenetre& f) { return f.nom.startsWith("Visionneuse"); });
                EXPECT_LT(v->rang, Cadre(fenetres)->rang) << "the viewer stands above the frame";
                EXPECT_FALSE(Trouve(fenetres, EstMessage)) << "no message";
            } else {
                EXPECT_TRUE(c.message(20000)) << "the message that no program can open the page";
                Touche(a, "Return");
                EXPECT_TRUE(Attendre([&] { return !Trouve(a.Fenetres(), EstMessage); }, 15000));
                // The frame, shown anew out of the topmost windows, has the keyboard again.
                EXPECT_TRUE(Attendre([&] {
                    const auto cadre = Cadre(a.Fenetres());
                    return cadre && Focus(a) == Id(*cadre);
                }, 5000)) << "the keyboard back to the frame";
            }
        }
    }
}

bool EstVisionneuse(const Fenetre& f) { return f.nom.startsWith("Visionneuse"); }

// Once a viewer the program started has gone, the keyboard is back in the
// frame, with a window manager and without one, whether the opener waits for
// its viewer or leaves it running; while the viewer is on screen, the program
// does not take the keyboard from it.
TEST(DemarrageX11, AfterAViewerTheKeyboardIsBackInTheFrame) {
    QTemporaryDir bin;
    // The viewer: a small window named after the page, closed by Enter.
    const QByteArray visionneuse = "xmessage -default okay -title \"Visionneuse $1\" \"$1\"";
    const QString attend = Ouvreur(bin, "attend", "exec " + visionneuse);
    const QString laisse = Ouvreur(bin, "laisse", visionneuse + " >/dev/null 2>&1 &");
    for (const bool gestionnaire : {false, true}) {
        for (const bool attente : {true, false}) {
            SCOPED_TRACE(std::string(gestionnaire ? "openbox" : "no window manager") +
                         (attente ? ", the opener waits for its viewer" : ", the opener leaves its viewer running"));
            Affichage a(gestionnaire);
            PRET(a);
            ALaConnexion c(a, attente ? attend : laisse);
            ASSERT_TRUE(c.cadre) << "the login on screen";
            ASSERT_TRUE(c.auMenu()) << "the main menu";
            // The maker's page, then the pointer off the frame: the keys go
            // where the keyboard is, not where the pointer stands.
            Clique(a, *c.cadre, 600.0 / 12000, 5620.0 / 9000);
            a.Commande("xdotool", {"mousemove", "--sync", "0", "0"});
            std::optional<Fenetre> v;
            ASSERT_TRUE(Attendre([&] { return (v = Trouve(a.Fenetres(), EstVisionneuse)).has_value(); }, 20000))
                << "the viewer on screen";
            // The person works in the viewer: the program does not take the
            // keyboard, and Enter, the pointer over the viewer, closes it.
            QThread::msleep(1500);
            const auto cadre = Cadre(a.Fenetres());
            ASSERT_TRUE(cadre);
            EXPECT_NE(Focus(a), Id(*cadre)) << "the keyboard left to the viewer";
            Clique(a, *v, 0.5, 0.2);
            Touche(a, "Return");
            ASSERT_TRUE(Attendre([&] { return !Trouve(a.Fenetres(), EstVisionneuse); }, 15000))
                << "the viewer closed by Enter";
            a.Commande("xdotool", {"mousemove", "--sync", "0", "0"});
            EXPECT_TRUE(Attendre([&] {
                const auto cadre = Cadre(a.Fenetres());
                return cadre && Focus(a) == Id(*cadre);
            }, 5000)) << "the keyboard back to the frame";
        }
    }
}

// The month statement printed by keys alone where no printer is, with a
// window manager and without one: a message box over the frame says where the
// PDF was written; once Enter closes it, the PDF opens in a viewer above the
// frame; once the viewer is closed too, the keyboard is back in the program.
TEST(DemarrageX11, AStatementPrintedByKeysOpensInFrontAndTheKeysComeBack) {
    QTemporaryDir bin;
    const QString visionneuse =
        Ouvreur(bin, "visionneuse", "exec xmessage -default okay -title \"Visionneuse $1\" \"$1\"");
    for (const bool gestionnaire : {false, true}) {
        SCOPED_TRACE(gestionnaire ? "openbox" : "no window manager");
        Affichage a(gestionnaire);
        PRET(a);
        ALaConnexion c(a, visionneuse);
        ASSERT_TRUE(c.cadre) << "the login on screen";
        // The account list has the keyboard: Down goes to its row, Enter picks it.
        Touche(a, "Down");
        Touche(a, "Return");
        QThread::msleep(500);
        Tape(a, "SECRET");
        Touche(a, "Return");
        ASSERT_TRUE(c.ecran("Menu Quenza", 20000)) << "the main menu";
        Touche(a, "Return");  // Month in progress
        ASSERT_TRUE(c.ecran("Month in progress", 20000));
        Touche(a, "Return");  // To SEE ACCOUNT
        ASSERT_TRUE(c.ecran("To see Account", 20000));
        // From the statement's grid to "To PRINT", the toolbar's second button.
        Touche(a, "Tab");
        Touche(a, "Tab");
        Touche(a, "Return");

        auto boite = c.message(30000);
        ASSERT_TRUE(boite) << "the message on screen";
        auto cadre = Cadre(a.Fenetres());
        ASSERT_TRUE(cadre);
        EXPECT_LT(boite->rang, cadre->rang) << "the message stands above the frame";
        EXPECT_TRUE(Attendre([&] { return Focus(a) == Id(*boite); }, 5000)) << "the message has the keyboard";
        Touche(a, "Return");
        ASSERT_TRUE(Attendre([&] { return !Trouve(a.Fenetres(), EstMessage); }, 15000)) << "Enter closed the message";

        std::vector<Fenetre> fenetres;
        ASSERT_TRUE(Attendre([&] {
            fenetres = a.Fenetres();
            return Trouve(fenetres, EstVisionneuse) && Cadre(fenetres);
        }, 30000)) << "the viewer on screen";
        // Read again once a window manager has had the time to put the new
        // window in its layer.
        QThread::msleep(1500);
        fenetres = a.Fenetres();
        cadre = Cadre(fenetres);
        const auto v = Trouve(fenetres, EstVisionneuse);
        ASSERT_TRUE(cadre && v);
        EXPECT_LT(v->rang, cadre->rang) << "the viewer stands above the frame";
        // The viewer shows the PDF the program wrote into its folder.
        const QString pdf = v->nom.mid(QString("Visionneuse ").size());
        EXPECT_TRUE(pdf.startsWith(QString::fromStdString(c.d.dossier.path())) && pdf.endsWith(".pdf"))
            << pdf.toStdString();
        EXPECT_EQ(harness::readBytes(pdf.toStdString()).substr(0, 5), "%PDF-");

        // The viewer, with the keyboard (a window manager gives it), closed by Enter.
        if (!gestionnaire) a.Commande("xdotool", {"windowfocus", "--sync", v->id});
        EXPECT_TRUE(Attendre([&] { return Focus(a) == Id(*v); }, 5000)) << "the viewer has the keyboard";
        Touche(a, "Return");
        ASSERT_TRUE(Attendre([&] { return !Trouve(a.Fenetres(), EstVisionneuse); }, 15000)) << "the viewer closed";
        a.Commande("xdotool", {"mousemove", "--sync", "0", "0"});
        EXPECT_TRUE(Attendre([&] {
            const auto f = Cadre(a.Fenetres());
            return f && Focus(a) == Id(*f);
        }, 5000)) << "the keyboard back to the frame";
        // The keys reach the statement: Escape goes back to the month.
        Touche(a, "Escape");
        EXPECT_TRUE(c.ecran("Month in progress", 20000)) << "Escape read by the statement";
    }
}

}  // namespace
