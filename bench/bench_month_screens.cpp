// Opening the month hub and the month statement on a month of 2,000 rows and
// ten categories: the whole screen change, from OuvreEcran to the screen shown
// with its grid filled and painted and the screen left deleted, offscreen.
// Printed first: the same openings as the first use, in a fresh process and
// once the caches were emptied and the file opened again. Each figure is told
// beside the floor measured in the same run and the same way: one plain read
// of the month's table (for the first use, in a fresh process, then on a
// connection just opened).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "Attente.h"
#include "Plancher.h"
#include "desktop/ui/Plateforme.h"

#include "core/Compte.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace {

// The tests' harness: a program folder, the account, a frame; December holds
// 2,000 payments.
struct Setting {
    harness::Harness h;
    std::string path;

    explicit Setting(bool hub = true) {
        path = h.folder.createAccount("FAMILLE", "SECRET");
        harness::MonthTable decembre;
        decembre.balance("5000");
        const auto& rubriques = quenza::RubriquesParDefaut(true);
        for (int i = 0; i < 2000; ++i)
            decembre.payment(rubriques[static_cast<std::size_t>(i % 10)], "PAIEMENT " + std::to_string(i),
                             std::to_string(1000 + i), "12.5", "02/12/2026");
        decembre.write(path, "Decembre");
        h.frame->resize(820, 640);
        bench::EcransDuDebut(*h.frame, [this] { h.login("FAMILLE", 2026, 12); });
        // The hub writes the month context the statement reads.
        if (hub) {
            h.open("MoisEnCours");
            bench::Acheve();
        }
    }
};

// Made on first use, gone before the application ends.
std::unique_ptr<Setting> made;

Setting& setting() {
    if (!made) made = std::make_unique<Setting>();
    return *made;
}

// Counts the paintings of the grids' cells, whichever screen holds them.
struct PeinturesGrilles : QObject {
    int nombre = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->parent() && qobject_cast<ui::FlexGrid*>(o->parent())) ++nombre;
        return false;
    }
};

void OpenScreen(benchmark::State& state, const char* name) {
    auto& s = setting();
    PeinturesGrilles peintures;
    qApp->installEventFilter(&peintures);
    for (auto _ : state) {
        if (!s.h.frame->OuvreEcran(name)) state.SkipWithError("screen missing");
        bench::Acheve();  // shown and painted, the screen left deleted
    }
    qApp->removeEventFilter(&peintures);
    state.counters["grid_paints"] = benchmark::Counter(peintures.nombre, benchmark::Counter::kAvgIterations);
}

// The first opening of a screen in a fresh process, from the menu or the hub;
// then the first opening once the caches were emptied and the file opened
// again by a login, with the screens before it shown again.
std::vector<double> PremiereOuverture(bool hub, const char* name) {
    Setting s(hub);
    const auto mesure = [&] {
        s.h.frame->OuvreEcran(name);
        bench::Acheve();
    };
    double fautes = 0;
    const double t = bench::Duree(mesure, fautes);
    const auto vide = bench::PremiereApresVidage(
        [&] {
            bench::EcransDuDebut(*s.h.frame, [&] { s.h.login("FAMILLE", 2026, 12); });
            if (hub) {
                s.h.open("MoisEnCours");
                bench::Acheve();
            }
        },
        mesure);
    return {t, fautes, vide[0], vide[1]};
}

// The floor's first uses in a fresh process: the month read plainly on a
// connection just opened, SQLite on its own memory.
std::vector<double> PremierPlancher() {
    bench::PrendMemoireSqlite(bench::MemoireSqlite::kSienne);
    Setting s(false);
    return bench::PremieresLecturesSimples(s.path, {"Decembre"});
}

void BM_OpenMonthHub(benchmark::State& state) { OpenScreen(state, "MoisEnCours"); }
void BM_OpenMonthStatement(benchmark::State& state) { OpenScreen(state, "CompteEncours"); }
void BM_PlainReadMonth(benchmark::State& state) { bench::BenchLecturesSimples(state, setting().path, {"Decembre"}); }

BENCHMARK(BM_PlainReadMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMonthHub)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMonthStatement)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::PrepareQt();
    const auto plancher = bench::EnProcessusNeuf(PremierPlancher);
    bench::AffichePremier("month hub", bench::EnProcessusNeuf([] { return PremiereOuverture(false, "MoisEnCours"); }),
                          plancher, "one month's plain read");
    bench::AffichePremier("month statement",
                          bench::EnProcessusNeuf([] { return PremiereOuverture(true, "CompteEncours"); }), plancher,
                          "one month's plain read");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RapportPlancher rapport("BM_PlainReadMonth", "one month's plain read");
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    made.reset();
    return 0;
}
