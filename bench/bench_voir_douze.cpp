// The twelve-month view over a year of twelve months of 2,000 rows each and ten
// categories: the year's arithmetic alone (no display), and the year view and
// the category view from the toolbar click to the grid filled and painted,
// offscreen.
#include <benchmark/benchmark.h>

#include "AnneeBench.h"
#include "core/Douze.h"

namespace {

struct Setting : bench::AnneeOuverte {
    Setting()
        : AnneeOuverte(
              "quenza-bench-douze",
              [](int, int i, const std::string& rubrique) {
                  const char* poste = i % 7 == 0 ? "P" : i % 11 == 0 ? "R" : "X";
                  quenza::Voie v = quenza::LignePaiement{rubrique, "PAIEMENT " + std::to_string(i),
                                                         std::to_string(1000 + i), "12.5", "02/12/2026", poste}
                                       .voie();
                  if (i == 0) v.insert(v.end(), {{"Reste", "5000"}, {"MontPrecedent", "1000"}});
                  if (i < 3) v.insert(v.end(), {{"Depot", "SALAIRE"}, {"Montant", "1500"}});
                  return v;
              },
              "VoirDouze") {}

    // Back to the choice of the year and the current year chosen.
    void currentYear() {
        control<ui::Toolbar>("Toolbar1")->click(4);
        emit control<ui::EntryBox>("Text1")->Enter();
        QCoreApplication::processEvents();
    }
};

// Made at the first benchmark, removed before the application object goes.
std::unique_ptr<Setting> reglage;

Setting& setting() {
    if (!reglage) reglage = std::make_unique<Setting>();
    return *reglage;
}

void BM_YearArithmetic(benchmark::State& state) {
    auto& s = setting();
    for (auto _ : state) {
        s.m.ChargeRubriques();
        const auto d = quenza::LitDouze(s.m, quenza::RubriquesChargees(s.m));
        benchmark::DoNotOptimize(d.TotalDepenses);
    }
}

void BM_YearView(benchmark::State& state) {
    auto& s = setting();
    auto* bar = s.control<ui::Toolbar>("Toolbar1");
    if (!bar) state.SkipWithError("screen missing");
    for (auto _ : state) {
        state.PauseTiming();
        s.currentYear();
        state.ResumeTiming();
        bar->click(2);
        QCoreApplication::processEvents();  // shown and painted
    }
    state.counters["rows"] = s.control<ui::FlexGrid>("MSFlexGrid1")->rows();
}

void BM_CategoryView(benchmark::State& state) {
    auto& s = setting();
    auto* bar = s.control<ui::Toolbar>("Toolbar1");
    if (!bar) state.SkipWithError("screen missing");
    for (auto _ : state) {
        state.PauseTiming();
        s.currentYear();
        bar->click(3);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        s.control<ui::ListBox>("List1")->clickItem(0);
        QCoreApplication::processEvents();  // shown and painted
    }
    state.counters["rows"] = s.control<ui::FlexGrid>("MSFlexGrid1")->rows();
}

BENCHMARK(BM_YearArithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    reglage.reset();
    benchmark::Shutdown();
    return 0;
}
