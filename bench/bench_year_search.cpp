// The year-wide search over twelve months of 2,000 rows each (ten categories,
// payments, card payments, direct debits and forecasts): from Enter in the
// search box to the grid filled and shown, offscreen.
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
        folder = (std::filesystem::temp_directory_path() / ("quenza-bench-search-" + std::to_string(::getpid())))
                     .string() +
                 "/";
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
            static const char* const kPostes[4] = {"X", "C", "P", "R"};
            for (int mois = 1; mois <= 12; ++mois) {
                const std::string table = quenza::NomTableMois(mois, true);
                base->exec("DELETE FROM " + table);
                db::Recordset rs(*base, {table, {}});
                for (int i = 0; i < 2000; ++i) {
                    const char* poste = kPostes[i % 4];
                    const std::string numero =
                        poste[0] == 'C' ? "CARTE" : poste[0] == 'P' ? "PRELEVEMENT" : poste[0] == 'R' ? "PREVISION"
                                                                                               : std::to_string(1000 + i);
                    const std::string prix = poste[0] == 'P' || poste[0] == 'R'
                                                 ? quenza::FaitPaire("12.5", "150", 20)
                                                 : std::to_string(i % 300) + ".25";
                    quenza::LignePaiement l{rubriques[static_cast<std::size_t>(i % 10)], "PAIEMENT " + std::to_string(i),
                                            numero, prix, "02/" + std::string(mois < 10 ? "0" : "") +
                                                              std::to_string(mois) + "/2026",
                                            poste};
                    quenza::Voie v = l.voie();
                    if (i == 0) v.push_back({"Reste", "5000"});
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
        frame->OuvreEcran("MoisThem");
        QCoreApplication::processEvents();
    }
    ~Setting() {
        frame.reset();
        m.FermeTable();
        m.BaseCompte.reset();
        std::filesystem::remove_all(folder);
    }

    template <class W>
    W* control(const char* name) const {
        return frame->current() ? frame->current()->findChild<W*>(name) : nullptr;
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
