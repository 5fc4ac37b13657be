// The month roll-over of a month of 2,000 rows (half of them direct debits and
// forecasts, all carried) and the year end of an account whose December holds
// such rows. Each run starts from a fresh copy of the file, copied outside the
// time measured. Aims: the roll-over under 50 ms, the year end under 200 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Bascule.h"
#include "core/Compte.h"
#include "core/Module1.h"
#include "core/TableMois.h"

namespace fs = std::filesystem;

namespace {

const fs::path& dossier() {
    static const fs::path d = fs::temp_directory_path() / "quenza-bench-bascule";
    return d;
}

// An account file whose month table `table` holds 2,000 rows.
std::string fichierModele(const std::string& table) {
    fs::create_directories(dossier());
    const std::string path = (dossier() / ("modele-" + table + ".kad")).string();
    fs::copy_file(QUENZA_TEMPLATE_PATH, path, fs::copy_options::overwrite_existing);
    auto base = db::Database::open(path);
    quenza::RemplitNouveauCompte(*base, "FAMILLE", "protected");
    db::Transaction t(*base);
    base->exec("DELETE FROM " + table);
    db::Recordset rs(*base, {table, {}});
    for (int i = 0; i < 2000; ++i) {
        const bool article = i % 2 == 1;
        const char* poste = !article ? "X" : (i % 4 == 1 ? "P" : "R");
        quenza::AjouteEnregistrement(
            rs, {{"Rubriques", "CAT" + std::to_string(i % 10)},
                 {"Libelle", "LIBELLE " + std::to_string(i)},
                 {"NumCheque", article ? (*poste == 'P' ? "PRELEVEMENT" : "PREVISION") : std::to_string(1000 + i)},
                 {"Prix", article ? quenza::FaitPaire("12.5", "1250", 20) : std::to_string(i) + ".25"},
                 {"Date", "01/03/2026"},
                 {"Poste", poste},
                 {"Montant", i % 50 == 0 ? "100" : "0"}});
    }
    quenza::EcritEnregistrement(rs, 1, {{"Reste", "250000"}, {"Reserve", "100"}});
    quenza::EcritEnregistrement(rs, 2, {{"Reserve", quenza::FaitPaire(" 100", " 900", 20)}});
    t.commit();
    return path;
}

void BM_BasculeMois(benchmark::State& state) {
    static const std::string modele = fichierModele("Mars");
    const std::string fichier = (dossier() / "FAMILLE2026.kad").string();
    quenza::Module1 m;
    m.Langue = "Français";
    std::size_t portes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.BaseCompte.reset();
        fs::copy_file(modele, fichier, fs::copy_options::overwrite_existing);
        m.BaseCompte = db::Database::open(fichier);
        state.ResumeTiming();
        const auto resume = quenza::BasculeMois(m, 3);
        portes = resume.TabPrelLibelle.size();
    }
    state.counters["rows"] = static_cast<double>(portes - 1);
}

// The share of the roll-over spent reading the closing month and computing
// what is carried (the rest is the writing and the commit).
void BM_LectureEtCalcul(benchmark::State& state) {
    static const std::string modele = fichierModele("Mars");
    auto base = db::Database::open(modele);
    for (auto _ : state) {
        const auto b = quenza::CalculeBascule(quenza::LitMoisCloture(*base, "Mars"), "Avril");
        benchmark::DoNotOptimize(b.suivant.lignes.data());
    }
}

void BM_FinAnnee(benchmark::State& state) {
    static const std::string modele = fichierModele("Decembre");
    const fs::path donnees = dossier() / "donnees";
    quenza::Module1 m;
    m.Langue = "Français";
    for (auto _ : state) {
        state.PauseTiming();
        m.BaseCompte.reset();
        fs::remove_all(donnees);
        fs::create_directories(donnees / "Archives");
        m.DossierDonnees = donnees.string() + "/";
        m.DossierArchives = m.DossierDonnees + "Archives/";
        m.PrefixeFichier = "FAMILLE";
        m.NomFichierCompte = "FAMILLE2026.kad";
        fs::copy_file(modele, m.DossierDonnees + m.NomFichierCompte);
        for (int annee = 2015; annee < 2026; ++annee)
            fs::copy_file(QUENZA_TEMPLATE_PATH, m.DossierArchives + "FAMILLE" + std::to_string(annee) + ".kad");
        m.BaseCompte = db::Database::open(m.DossierDonnees + m.NomFichierCompte);
        state.ResumeTiming();
        quenza::FinAnnee fin(m, QUENZA_TEMPLATE_PATH);
        fin.Construit();
        fin.Installe();
        fin.Nettoie();
    }
}

BENCHMARK(BM_BasculeMois)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureEtCalcul)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinAnnee)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
