// The twelve-month view over a year of twelve months of 2,000 rows each (or
// QUENZA_BENCH_LIGNES) and ten categories: the year's arithmetic alone (no
// display), and the year view and the category view from the click to the grid
// filled and painted, offscreen. Printed first: the same views as the first
// use, in a fresh process and once the caches were emptied and the file opened
// again (at 2,000 and at 8,000 rows a month), and the resident memory before
// the year view, after it and after leaving it for the menu. Each figure is
// told beside the floor measured in the same run and the same way: the twelve
// months' plain reads (for the first use, in a fresh process, then on a
// connection just opened).
#include <benchmark/benchmark.h>

#include "AnneeBench.h"
#include "Plancher.h"
#include "desktop/ui/Plateforme.h"
#include "core/Douze.h"

namespace {

struct Setting : bench::AnneeOuverte {
    explicit Setting(int lignes = bench::LignesParMois())
        : AnneeOuverte(
              "quenza-bench-douze",
              [](int, int i, const std::string& rubrique) {
                  const char* poste = i % 7 == 0 ? "P" : i % 11 == 0 ? "R" : "X";
                  quenza::Voie v = quenza::LigneMois{rubrique, "PAIEMENT " + std::to_string(i),
                                                         std::to_string(1000 + i), "12.5", "02/12/2026", poste}
                                       .voie();
                  if (i == 0) v.insert(v.end(), {{"Reste", "5000"}, {"MontPrecedent", "1000"}});
                  if (i < 3) v.insert(v.end(), {{"Depot", "SALAIRE"}, {"Montant", "1500"}});
                  return v;
              },
              "VoirDouze", lignes) {}

    // Back to the choice of the year and the current year chosen.
    void currentYear() {
        control<ui::Toolbar>("Toolbar1")->click(4);
        emit control<ui::EntryBox>("Text1")->Enter();
        QCoreApplication::processEvents();
    }
    // The first choice of the year, as the screen opens.
    void firstYear() {
        emit control<ui::EntryBox>("Text1")->Enter();
        bench::Acheve();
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
    bench::Peintures peintures;
    peintures.surveille(s.control<ui::FlexGrid>("MSFlexGrid1")->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        s.currentYear();
        state.ResumeTiming();
        bar->click(2);
        bench::Acheve();  // shown and painted
    }
    state.counters["rows"] = s.control<ui::FlexGrid>("MSFlexGrid1")->rows();
    state.counters["grid_paints"] = benchmark::Counter(peintures.nombre, benchmark::Counter::kAvgIterations);
}

void BM_CategoryView(benchmark::State& state) {
    auto& s = setting();
    auto* bar = s.control<ui::Toolbar>("Toolbar1");
    if (!bar) state.SkipWithError("screen missing");
    bench::Peintures peintures;
    peintures.surveille(s.control<ui::FlexGrid>("MSFlexGrid1")->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        s.currentYear();
        bar->click(3);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        s.control<ui::ListBox>("List1")->clickItem(0);
        bench::Acheve();  // shown and painted
    }
    state.counters["rows"] = s.control<ui::FlexGrid>("MSFlexGrid1")->rows();
    state.counters["grid_paints"] = benchmark::Counter(peintures.nombre, benchmark::Counter::kAvgIterations);
}

void BM_PlainReadYear(benchmark::State& state) {
    bench::BenchLecturesSimples(state, setting().fichier(), bench::DouzeMois());
}

BENCHMARK(BM_PlainReadYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearArithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryView)->Unit(benchmark::kMillisecond);

// The first year view of a fresh process, the resident memory before it,
// after it and after leaving it for the menu; then the first year view once
// the caches were emptied and the file opened again by a login.
std::vector<double> PremiereAnnee(int lignes) {
    Setting s(lignes);
    s.firstYear();
    const double login = bench::RssMo();
    auto* bar = s.control<ui::Toolbar>("Toolbar1");
    double fautes = 0;
    const double t = bench::Duree(
        [&] {
            bar->click(2);
            bench::Acheve();
        },
        fautes);
    const double vue = bench::RssMo();
    bar->click(1);  // back to the menu
    bench::Acheve();
    const double menu = bench::RssMo();
    const auto vide = bench::PremiereApresVidage(
        [&] {
            s.connecte();
            s.entre("VoirDouze");
            s.firstYear();
        },
        [&] {
            s.control<ui::Toolbar>("Toolbar1")->click(2);
            bench::Acheve();
        });
    return {t, fautes, vide[0], vide[1], login, vue, menu};
}

// The first category view of a fresh process, then once the caches were
// emptied and the file opened again by a login.
std::vector<double> PremiereRubrique() {
    Setting s;
    const auto prepare = [&] {
        s.firstYear();
        s.control<ui::Toolbar>("Toolbar1")->click(3);
        bench::Acheve();
    };
    const auto mesure = [&] {
        s.control<ui::ListBox>("List1")->clickItem(0);
        bench::Acheve();
    };
    prepare();
    return s.PremiereEtApresVidage("VoirDouze", prepare, mesure);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::PrepareQt();
    const int lignes = bench::LignesParMois();
    const auto annee = bench::EnProcessusNeuf([lignes] { return PremiereAnnee(lignes); });
    const auto plancher = bench::EnProcessusNeuf([lignes] { return bench::PremierPlancherAnnee<Setting>(lignes); });
    const auto plancherProgramme = bench::EnProcessusNeuf(
        [lignes] { return bench::PremierPlancherAnnee<Setting>(lignes, bench::MemoireSqlite::kDuProgramme); });
    const auto rubrique = bench::EnProcessusNeuf(PremiereRubrique);
    std::printf("%d rows a month\n", lignes);
    bench::AffichePremier("year view", annee, plancher, "twelve months' plain reads", plancherProgramme);
    bench::AffichePremier("category view", rubrique, plancher, "twelve months' plain reads", plancherProgramme);
    bench::Affiche("RSS with the screen open, before the year view", annee, bench::kFigures, "MB");
    bench::Affiche("RSS after the year view", annee, bench::kFigures + 1, "MB");
    bench::Affiche("RSS after leaving it for the menu", annee, bench::kFigures + 2, "MB");
    if (lignes != 8000) {
        std::printf("8000 rows a month\n");
        bench::AffichePremier("year view", bench::EnProcessusNeuf([] { return PremiereAnnee(8000); }),
                              bench::EnProcessusNeuf([] { return bench::PremierPlancherAnnee<Setting>(8000); }), "twelve months' plain reads",
                              bench::EnProcessusNeuf([] {
                                  return bench::PremierPlancherAnnee<Setting>(8000, bench::MemoireSqlite::kDuProgramme);
                              }));
    }
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RapportPlancher rapport("BM_PlainReadYear", "twelve months' plain reads",
                                   plancher.size() > bench::kRepetee ? plancher[bench::kRepetee] : 0);
    benchmark::RunSpecifiedBenchmarks(&rapport);
    reglage.reset();
    benchmark::Shutdown();
    return 0;
}
