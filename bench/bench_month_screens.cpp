// Opening the month hub and the month statement on a month of 2,000 rows and
// ten categories: the whole screen change, from OuvreEcran to the screen shown
// with its grid filled, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <unistd.h>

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
        folder = (std::filesystem::temp_directory_path() / ("quenza-bench-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string path = folder + "FAMILLE2026.kad";
        std::filesystem::copy_file(QUENZA_TEMPLATE_PATH, path);
        quenza::EcrireLangue(folder + "Langue.dat", "Français");
        {
            auto base = db::Database::open(path);
            quenza::RemplitNouveauCompte(*base, "FAMILLE", quenza::ProtegeMotPasse("SECRET"));
            db::Transaction t(*base);
            base->exec("DELETE FROM Decembre");
            db::Recordset rs(*base, {"Decembre", {}});
            const auto& rubriques = quenza::RubriquesParDefaut(true);
            for (int i = 0; i < 2000; ++i) {
                quenza::LignePaiement l{rubriques[static_cast<std::size_t>(i % 10)], "PAIEMENT " + std::to_string(i),
                                        std::to_string(1000 + i), "12.5", "02/12/2026", "X"};
                quenza::Voie v = l.voie();
                if (i == 0) v.push_back({"Reste", "5000"});
                quenza::AjouteEnregistrement(rs, v);
            }
            t.commit();
        }
        m.DossierDonnees = folder;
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
        // The hub writes the month context the statement reads.
        frame->OuvreEcran("MoisEnCours");
        QCoreApplication::processEvents();
    }
    ~Setting() {
        frame.reset();
        m.FermeTable();
        m.BaseCompte.reset();
        std::filesystem::remove_all(folder);
    }
};

Setting& setting() {
    static Setting s;
    return s;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void OpenScreen(benchmark::State& state, const char* name) {
    auto& s = setting();
    for (auto _ : state) {
        if (!s.frame->OuvreEcran(name)) state.SkipWithError("screen missing");
        QCoreApplication::processEvents();  // shown and painted
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

void BM_OpenMonthHub(benchmark::State& state) { OpenScreen(state, "MoisEnCours"); }
void BM_OpenMonthStatement(benchmark::State& state) { OpenScreen(state, "CompteEncours"); }

BENCHMARK(BM_OpenMonthHub)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMonthStatement)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
