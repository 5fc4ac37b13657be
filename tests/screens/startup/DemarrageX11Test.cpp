// The start-up of the built program on a real X server (Xvfb), with a window
// manager (openbox) and without one: the stacking of its windows, the frame's
// place, and two copies of the program on one program folder. Every wait is
// bounded; every process started is ended.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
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
    explicit Affichage(bool gestionnaire) {
        xvfb_.setProgram("Xvfb");
        xvfb_.setArguments({"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(kLargeur).arg(kHauteur),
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

std::unique_ptr<QProcess> Lance(const Affichage& a, const Dossier& d) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(a.env());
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

}  // namespace
