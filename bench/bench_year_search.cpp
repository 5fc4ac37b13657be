// The year-wide search over twelve months of 2,000 rows each, or
// QUENZA_BENCH_LIGNES (ten categories, payments, card payments, direct debits
// and forecasts): from Enter in the search box to the grid filled and painted,
// offscreen. Printed first: the same searches as the first use, in a fresh
// process and once the caches were emptied and the file opened again (and the
// search of every row at 8,000 rows a month). Each figure is told beside the
// floor measured in the same run and the same way: the twelve months' plain
// reads (for the first use, in a fresh process, then on a connection just
// opened).
#include <benchmark/benchmark.h>

#include "AnneeBench.h"
#include "Plancher.h"
#include "desktop/ui/Plateforme.h"

namespace {

struct Setting : bench::AnneeOuverte {
    explicit Setting(int lignes = bench::LignesParMois())
        : AnneeOuverte(
              "quenza-bench-search",
              [](int mois, int i, const std::string& rubrique) {
                  static const char* const kPostes[4] = {"X", "C", "P", "R"};
                  const char* poste = kPostes[i % 4];
                  const std::string numero = poste[0] == 'C'   ? "CARTE"
                                             : poste[0] == 'P' ? "PRELEVEMENT"
                                             : poste[0] == 'R' ? "PREVISION"
                                                               : std::to_string(1000 + i);
                  const std::string prix = poste[0] == 'P' || poste[0] == 'R' ? quenza::FaitPaire("12.5", "150", 20)
                                                                               : std::to_string(i % 300) + ".25";
                  const std::string date = "02/" + std::string(mois < 10 ? "0" : "") + std::to_string(mois) + "/2026";
                  quenza::Voie v =
                      quenza::LigneMois{rubrique, "PAIEMENT " + std::to_string(i), numero, prix, date, poste}.voie();
                  if (i == 0) v.push_back({"Reste", "5000"});
                  return v;
              },
              "MoisThem", lignes) {}

    // A new search, "E", criterion 3 (the label) and the text typed, Enter not yet pressed.
    ui::EntryBox* prepare(const QString& texte) {
        auto* toolbar = control<ui::Toolbar>("Toolbar1");
        auto* choix = control<ui::EntryBox>("Text5");
        auto* boite = control<ui::EntryBox>("Text3");
        if (!toolbar || !choix || !boite) return nullptr;
        toolbar->click(5);
        choix->setText("E");
        emit choix->Enter();
        toolbar->click(3);
        boite->setText(texte);
        QCoreApplication::processEvents();
        return boite;
    }
};

// Made at the first benchmark, removed before the application object goes.
std::unique_ptr<Setting> reglage;

Setting& setting() {
    if (!reglage) reglage = std::make_unique<Setting>();
    return *reglage;
}

// Each round: a new search, "E", criterion 3 (the label) and the text; only
// Enter in the text's box and the painting of the grid are timed.
void Search(benchmark::State& state, const QString& texte) {
    auto& s = setting();
    int lignes = 0;
    bench::Peintures peintures;
    if (auto* grid = s.control<ui::FlexGrid>("MSFlexGrid1")) peintures.surveille(grid->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        auto* boite = s.prepare(texte);
        if (!boite) {
            state.SkipWithError("screen missing");
            break;
        }
        state.ResumeTiming();

        emit boite->Enter();
        bench::Acheve();  // shown and painted
        state.PauseTiming();
        if (auto* grid = s.control<ui::FlexGrid>("MSFlexGrid1")) lignes = grid->rows();
        state.ResumeTiming();
    }
    state.counters["grid_rows"] = lignes;
    state.counters["grid_paints"] = benchmark::Counter(peintures.nombre, benchmark::Counter::kAvgIterations);
}

void BM_YearSearchEveryRow(benchmark::State& state) { Search(state, ""); }
void BM_YearSearchFewRows(benchmark::State& state) { Search(state, "PAIEMENT 77"); }

void BM_PlainReadYear(benchmark::State& state) {
    bench::BenchLecturesSimples(state, setting().fichier(), bench::DouzeMois());
}

BENCHMARK(BM_PlainReadYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearSearchEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearSearchFewRows)->Unit(benchmark::kMillisecond);

// The first search of a fresh process, then the first search once the
// caches were emptied and the file opened again by a login.
std::vector<double> PremiereRecherche(const QString& texte, int lignes = bench::LignesParMois()) {
    Setting s(lignes);
    ui::EntryBox* boite = s.prepare(texte);
    if (!boite) return {};
    const auto mesure = [&] {
        emit boite->Enter();
        bench::Acheve();
    };
    auto v = s.PremiereEtApresVidage("MoisThem", [&] { boite = s.prepare(texte); }, mesure);
    if (!boite) return {};
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::PrepareQt();
    const int lignes = bench::LignesParMois();
    const auto tout = bench::EnProcessusNeuf([] { return PremiereRecherche(""); });
    const auto peu = bench::EnProcessusNeuf([] { return PremiereRecherche("PAIEMENT 77"); });
    const auto plancher = bench::EnProcessusNeuf([lignes] { return bench::PremierPlancherAnnee<Setting>(lignes); });
    const auto plancherProgramme = bench::EnProcessusNeuf(
        [lignes] { return bench::PremierPlancherAnnee<Setting>(lignes, bench::MemoireSqlite::kDuProgramme); });
    std::printf("%d rows a month\n", lignes);
    bench::AffichePremier("search of every row", tout, plancher, "twelve months' plain reads", plancherProgramme);
    bench::AffichePremier("search of few rows", peu, plancher, "twelve months' plain reads", plancherProgramme);
    if (lignes != 8000) {
        std::printf("8000 rows a month\n");
        bench::AffichePremier("search of every row", bench::EnProcessusNeuf([] { return PremiereRecherche("", 8000); }),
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
