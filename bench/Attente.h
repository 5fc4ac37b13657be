// What a person waits for after a click: the screen left deleted and the new
// one painted, the grids' paintings counted to show they happened; the first
// use, in a fresh process and in a process whose caches were emptied, beside
// the benchmark's repeated figure; the resident memory of the process and the
// page faults of a use.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/db/Database.h"
#include "base/memoire/Memoire.h"
#include "core/Montant.h"
#include "desktop/ui/FlexGrid.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/Pictures.h"
#include "desktop/ui/Toolbar.h"

namespace bench {

// Everything the click left to do: the posted events (the grid's filling
// notified, the screen shown and painted) and the deletion of the screen left.
inline void Acheve() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What a session has shown before a person opens a month or year-wide screen:
// the login with its grid of accounts, then the main menu, each painted.
inline void EcransDuDebut(ui::Frame& frame, const std::function<void()>& connexion = {}) {
    frame.OuvreEcran("MotDePasse");
    Acheve();
    if (connexion) connexion();
    frame.OuvreEcran("MenuQuenza");
    Acheve();
}

// Counts the paintings of every widget it watches.
struct Peintures : QObject {
    int nombre = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++nombre;
        return false;
    }
    void surveille(QWidget* w) {
        if (w) w->installEventFilter(this);
    }
};

// The resident memory of this process, in MB.
inline double RssMo() {
    std::ifstream status("/proc/self/status");
    std::string ligne;
    while (std::getline(status, ligne))
        if (ligne.rfind("VmRSS:", 0) == 0) return std::stod(ligne.substr(6)) / 1024.0;
    return 0;
}

// Milliseconds taken by f.
inline double Duree(const std::function<void()>& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

// The minor page faults of this process so far.
inline double FautesDePage() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_minflt);
}

// Tells perf to record or to stop (perf record -D -1 --control fifo:FIFO,
// with QUENZA_BENCH_PERF=FIFO): only the first use timed in each process is
// recorded, the fresh one.
inline void Perf(bool enregistre) {
    static bool fait = false;
    const char* fifo = std::getenv("QUENZA_BENCH_PERF");
    if (!fifo || fait) return;
    if (std::FILE* f = std::fopen(fifo, "w")) {
        std::fputs(enregistre ? "enable\n" : "disable\n", f);
        std::fclose(f);
    }
    if (!enregistre) fait = true;
}

// Milliseconds taken by f, and the page faults it made added to fautes.
inline double Duree(const std::function<void()>& f, double& fautes) {
    Perf(true);
    const double avant = FautesDePage();
    const double t = Duree(f);
    fautes += FautesDePage() - avant;
    Perf(false);
    return t;
}

// Empties what the program keeps from one screen to the next in memory of
// its own: the toolbars' caption measures and the copies of painted
// controls, the grids' texts laid out and measured, the icons read, the amount
// patterns read, the blocks of memory kept for the year's rows, the empty
// huge page kept for SQLite's pages. The account file's connection, with
// SQLite's pages, is opened again by the login each benchmark makes after
// this.
inline void OublieCaches() {
    ui::Toolbar::oublieMesures();
    ui::FlexGrid::oublieMesures();
    ui::Pictures::oublieIcones();
    quenza::OublieMotifsLus();
    memoire::RendBlocsLibres();
    db::RendPageGardee();
}

// The rounds of a first use after the caches were emptied: 5, or
// QUENZA_BENCH_TOURS (more, for a profile of them).
inline int ToursVides() {
    const char* v = std::getenv("QUENZA_BENCH_TOURS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 5;
}

// The median of the rounds' figures.
inline double Mediane(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ToursVides() rounds of: the caches emptied (OublieCaches), then `prepare`
// (the login that opens the file again and the screens before the one
// timed, untimed), then `mesure` timed. Returns the median milliseconds and
// the median page faults of the timed part.
inline std::vector<double> PremiereApresVidage(const std::function<void()>& prepare,
                                                const std::function<void()>& mesure) {
    std::vector<double> temps, fautes;
    for (int i = 0; i < ToursVides(); ++i) {
        OublieCaches();
        prepare();
        double f = 0;
        temps.push_back(Duree(mesure, f));
        fautes.push_back(f);
    }
    return {Mediane(temps), Mediane(fautes)};
}

// Runs `mesure` in a child process with an application of its own, before the
// parent makes its own (a fresh session: nothing warmed by an earlier run),
// and returns the figures it gave (nothing when the child failed).
inline std::vector<double> EnProcessusNeuf(const std::function<std::vector<double>()>& mesure) {
    int tube[2];
    if (pipe(tube) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        int argc = 1;
        char nom[] = "bench";
        char* argv[] = {nom, nullptr};
        std::vector<double> v;
        {
            QApplication app(argc, argv);
            v = mesure();
        }
        const auto n = static_cast<ssize_t>(v.size() * sizeof(double));
        const bool ecrit = write(tube[1], v.data(), static_cast<std::size_t>(n)) == n;
        _exit(ecrit ? 0 : 1);
    }
    close(tube[1]);
    std::vector<double> v;
    double x = 0;
    while (read(tube[0], &x, sizeof x) == static_cast<ssize_t>(sizeof x)) v.push_back(x);
    close(tube[0]);
    int etat = 0;
    waitpid(pid, &etat, 0);
    return WIFEXITED(etat) && WEXITSTATUS(etat) == 0 ? v : std::vector<double>{};
}

// Prints one figure of a fresh process.
inline void Affiche(const char* quoi, const std::vector<double>& v, std::size_t i, const char* unite) {
    if (i < v.size()) std::printf("%-48s %9.1f %s\n", quoi, v[i], unite);
    else std::printf("%-48s    failed\n", quoi);
    std::fflush(stdout);
}

// Rows per month of the year-wide benchmarks: 2,000, or QUENZA_BENCH_LIGNES.
inline int LignesParMois() {
    const char* v = std::getenv("QUENZA_BENCH_LIGNES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 2000;
}

}  // namespace bench
