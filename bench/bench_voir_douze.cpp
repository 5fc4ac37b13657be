// The twelve-month view over a year of twelve months of 2,000 rows each and ten
// categories: the year's arithmetic alone (no display), and the year view and
// the category view from the toolbar click to the grid filled and painted,
// offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <unistd.h>

#include "closing/Douze.h"
#include "core/Compte.h"
#include "core/HandOff.h"
#include "core/MotPasse.h"
#include "core/TableMois.h"
#include "platform/ui/Frame.h"

namespace {

struct Setting {
    std::string folder;
    quenza::Module1 m;
    ui::RecordedDialogs dialogs;
    ui::App app{m, dialogs};
    std::unique_ptr<ui::Frame> frame;

    Setting() {
        folder = (std::filesystem::temp_directory_path() / ("quenza-bench-douze-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string path = folder + "FAMILLE2026.kad";
        std::filesystem::copy_file(QUENZA_TEMPLATE_PATH, path);
        quenza::EcrireLangue(folder + "Langue.dat", "Français");
        {
            auto base = db::Database::open(path);
            quenza::RemplitNouveauCompte(*base, "FAMILLE", quenza::ProtegeMotPasse("SECRET"));
            db::Transaction t(*base);
            const auto& rubriques = quenza::RubriquesParDefaut(true);
            for (int mois = 1; mois <= 12; ++mois) {
                const std::string table = quenza::NomTableMois(mois, true);
                base->exec("DELETE FROM " + table);
                db::Recordset rs(*base, {table, {}});
                for (int i = 0; i < 2000; ++i) {
                    const char* poste = i % 7 == 0 ? "P" : i % 11 == 0 ? "R" : "X";
                    quenza::LignePaiement l{rubriques[static_cast<std::size_t>(i % 10)],
                                            "PAIEMENT " + std::to_string(i), std::to_string(1000 + i), "12.5",
                                            "02/12/2026", poste};
                    quenza::Voie v = l.voie();
                    if (i == 0) v.insert(v.end(), {{"Reste", "5000"}, {"MontPrecedent", "1000"}});
                    if (i < 3) v.insert(v.end(), {{"Depot", "SALAIRE"}, {"Montant", "1500"}});
                    quenza::AjouteEnregistrement(rs, v);
                }
            }
            t.commit();
        }
        m.DossierDonnees = folder;
        m.DossierArchives = folder + "Archives/";
        m.RatioV = m.RatioH = 100;
        m.seams.pause = [](double) {};
        m.LireLangue();
        m.NomFichierCompte = "FAMILLE2026.kad";
        m.PrefixeFichier = m.NumCompteActif = "FAMILLE";
        m.BaseCompte = db::Database::open(path);
        m.NumMois = 12;
        m.NomMois(12);
        app.programFolder = folder;
        app.endProgram = [] {};
        app.openDocument = [](const QString&) { return true; };
        frame = std::make_unique<ui::Frame>(app);
        frame->resize(820, 640);
        frame->show();
        frame->OuvreEcran("VoirDouze");
        QCoreApplication::processEvents();
    }
    ~Setting() {
        frame.reset();
        m.FermeTable();
        m.BaseCompte.reset();
        std::filesystem::remove_all(folder);
    }

    template <class W>
    W* find(const char* name) {
        return frame->current() ? frame->current()->findChild<W*>(name) : nullptr;
    }
    // Back to the choice of the year and the current year chosen.
    void currentYear() {
        find<ui::Toolbar>("Toolbar1")->click(4);
        emit find<ui::EntryBox>("Text1")->Enter();
        QCoreApplication::processEvents();
    }
};

Setting& setting() {
    static Setting s;
    return s;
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
    auto* bar = s.find<ui::Toolbar>("Toolbar1");
    if (!bar) state.SkipWithError("screen missing");
    for (auto _ : state) {
        state.PauseTiming();
        s.currentYear();
        state.ResumeTiming();
        bar->click(2);
        QCoreApplication::processEvents();  // shown and painted
    }
    state.counters["rows"] = s.find<ui::FlexGrid>("MSFlexGrid1")->rows();
}

void BM_CategoryView(benchmark::State& state) {
    auto& s = setting();
    auto* bar = s.find<ui::Toolbar>("Toolbar1");
    if (!bar) state.SkipWithError("screen missing");
    for (auto _ : state) {
        state.PauseTiming();
        s.currentYear();
        bar->click(3);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        s.find<ui::ListBox>("List1")->clickItem(0);
        QCoreApplication::processEvents();  // shown and painted
    }
    state.counters["rows"] = s.find<ui::FlexGrid>("MSFlexGrid1")->rows();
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
    benchmark::Shutdown();
    return 0;
}
