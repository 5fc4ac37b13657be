// Loading a month of 2,000 rows with LireMois, against a plain SQLite read of the
// same rows into strings, and the formatting of 2,000 amounts as the grids show
// them. Prints the ratios to the plain read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/Module1.h"
#include "core/TableMois.h"

#include "Plancher.h"

namespace {

// Copies the template over any earlier file in the temp folder, then adds 2,000 rows to Mars: row
// i gets category CAT(i % 10), cheque number 1000 + i, price "i.25" and amount 100 on every 50th
// row (i = 0, 50, …, 40 rows), else 0.
std::string makeMonth() {
    const auto dir = std::filesystem::temp_directory_path() / "quenza-bench-lire-mois";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "BENCH2026.kad").string();
    std::filesystem::copy_file(QUENZA_TEMPLATE_PATH, path, std::filesystem::copy_options::overwrite_existing);
    auto base = db::Database::open(path);
    db::Transaction t(*base);
    db::Recordset rs(*base, {"Mars", {}});
    // All inserts share one transaction, so the file is written once at the commit.
    for (int i = 0; i < 2000; ++i)
        quenza::AjouteEnregistrement(rs, {{"Rubriques", "CAT" + std::to_string(i % 10)},
                                          {"Libelle", "LIBELLE " + std::to_string(i)},
                                          {"NumCheque", std::to_string(1000 + i)},
                                          {"Prix", std::to_string(i) + ".25"},
                                          {"Date", "01/03/2026"},
                                          {"Poste", "X"},
                                          {"Montant", i % 50 == 0 ? "100" : "0"}});
    t.commit();
    return path;
}

const std::string& monthFile() {
    // Built once per process on first call, so every benchmark reads the same file.
    static const std::string path = makeMonth();
    return path;
}

void BM_LireMois(benchmark::State& state) {
    quenza::Module1 m;
    m.Langue = "Français";
    m.BaseCompte = db::Database::open(monthFile());
    for (auto _ : state) {
        // The whole month is read again each iteration; DoNotOptimize keeps the filled rows from
        // being dropped as unused.
        m.LireMois("Mars");
        benchmark::DoNotOptimize(m.Lignes.data());
    }
}

void BM_PlainRead(benchmark::State& state) {
    sqlite3* db = nullptr;
    // The read-only connection is opened outside the timed loop, so only the reads are measured.
    sqlite3_open_v2(monthFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) bench::LectureSimple(db, "Mars");
    sqlite3_close(db);
}

// 2,000 amounts of the month's kind (cents, a few thousands, some negative).
void BM_FormatMontant(benchmark::State& state) {
    std::vector<quenza::Montant> montants;
    // Every seventh value is negative: i = 7 gives -(7 × 13.37 + 0.25) = -93.84.
    for (int i = 0; i < 2000; ++i) montants.push_back(*quenza::Montant::Arrondi((i % 7 == 0 ? -1 : 1) * (i * 13.37 + 0.25)));
    for (auto _ : state)
        for (quenza::Montant v : montants) {
            auto texte = quenza::FormatMontant(v);
            benchmark::DoNotOptimize(texte.data());
        }
}

BENCHMARK(BM_LireMois)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormatMontant)->Unit(benchmark::kMicrosecond);

// Keeps the mean time of each benchmark to print their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // A later run of the same name overwrites the earlier one; all three benchmarks use
        // microseconds, so the ratios below have no unit.
        for (const auto& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // operator[] yields 0 for a benchmark that did not run, and a zero plain read prints no
        // ratio; e.g. 300 µs against 250 µs prints 1.2.
        const double lire = times_["BM_LireMois"], plain = times_["BM_PlainRead"];
        if (plain > 0) std::cout << "LireMois / plain read: " << lire / plain << " (aim: at most 1.5)\n";
        if (plain > 0) std::cout << "FormatMontant x 2,000 / plain read: " << times_["BM_FormatMontant"] / plain << "\n";
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
