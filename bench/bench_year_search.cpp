// The year-wide search over twelve months of 2,000 rows each (ten categories,
// payments, card payments, direct debits and forecasts): from Enter in the
// search box to the grid filled and shown, offscreen.
#include <benchmark/benchmark.h>

#include "AnneeBench.h"

namespace {

struct Setting : bench::AnneeOuverte {
    Setting()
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
                      quenza::LignePaiement{rubrique, "PAIEMENT " + std::to_string(i), numero, prix, date, poste}.voie();
                  if (i == 0) v.push_back({"Reste", "5000"});
                  return v;
              },
              "MoisThem") {}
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
    for (auto _ : state) {
        state.PauseTiming();
        auto* toolbar = s.control<ui::Toolbar>("Toolbar1");
        auto* choix = s.control<ui::EntryBox>("Text5");
        auto* boite = s.control<ui::EntryBox>("Text3");
        if (!toolbar || !choix || !boite) {
            state.SkipWithError("screen missing");
            break;
        }
        toolbar->click(5);
        choix->setText("E");
        emit choix->Enter();
        toolbar->click(3);
        boite->setText(texte);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        emit boite->Enter();
        QCoreApplication::processEvents();  // shown and painted
        state.PauseTiming();
        if (auto* grid = s.control<ui::FlexGrid>("MSFlexGrid1")) lignes = grid->rows();
        state.ResumeTiming();
    }
    state.counters["grid_rows"] = lignes;
}

void BM_YearSearchEveryRow(benchmark::State& state) { Search(state, ""); }
void BM_YearSearchFewRows(benchmark::State& state) { Search(state, "PAIEMENT 77"); }

BENCHMARK(BM_YearSearchEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearSearchFewRows)->Unit(benchmark::kMillisecond);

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
