// What a person waits for after a click: the screen left deleted and the new
// one painted, the grids' paintings counted to show they happened; the first
// use in a fresh process beside the benchmark's repeated figure; the resident
// memory of the process.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "desktop/ui/Frame.h"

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
