// The floor the screens' figures are told beside: a plain SQLite read of the
// month tables they show (every column of every record into strings, as
// BM_PlainRead of bench_lire_mois), for the first use on a connection just
// opened and for the repeat; and a reporter that prints each benchmark's time
// beside the floor measured in the same run.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Attente.h"

namespace bench {

// One plain read of a table on an open connection.
inline void LectureSimple(sqlite3* db, const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " ORDER BY rowid").c_str(), -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.emplace_back(text ? text : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(rows.data());
}

// Milliseconds of the plain reads of the tables on a connection opened for
// them (the opening is not timed), and their page faults added to fautes.
inline double LecturesSimples(const std::string& path, const std::vector<std::string>& tables, double& fautes) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const double t = Duree(
        [&] {
            for (const auto& table : tables) LectureSimple(db, table);
        },
        fautes);
    sqlite3_close(db);
    return t;
}

// The floor's first uses, in the process that calls it (a fresh one): the
// plain reads on a connection just opened, with their page faults; then,
// once they were made, the median of ToursVides() rounds each on a connection
// just opened, with its page faults; then the median of 9 repeats on one
// connection (the floor of the repeats, kRepetee).
inline std::vector<double> PremieresLecturesSimples(const std::string& path, const std::vector<std::string>& tables) {
    double fautes = 0;
    const double t = LecturesSimples(path, tables, fautes);
    std::vector<double> temps, fautesTour;
    for (int i = 0; i < ToursVides(); ++i) {
        double f = 0;
        temps.push_back(LecturesSimples(path, tables, f));
        fautesTour.push_back(f);
    }
    std::vector<double> repetees;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (int i = 0; i < 10; ++i) {
        const double r = Duree([&] {
            for (const auto& table : tables) LectureSimple(db, table);
        });
        if (i > 0) repetees.push_back(r);  // the first one fills SQLite's pages
    }
    sqlite3_close(db);
    return {t, fautes, Mediane(temps), Mediane(fautesTour), Mediane(repetees)};
}

// The plain reads as a benchmark, on one connection.
inline void BenchLecturesSimples(benchmark::State& state, const std::string& path,
                                 const std::vector<std::string>& tables) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state)
        for (const auto& table : tables) LectureSimple(db, table);
    sqlite3_close(db);
}

// The twelve French month tables.
inline std::vector<std::string> DouzeMois() {
    return {"Janvier", "Fevrier", "Mars",     "Avril",   "Mai",      "Juin",
            "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};
}

// Where SQLite takes its memory in a floor's fresh process: its own, as in a
// plain program (SQLite started before the program could give it any), or
// the program's (the huge pages the program gives SQLite for the pages read).
enum class MemoireSqlite { kSienne, kDuProgramme };

// Called first in a floor's fresh process.
inline void PrendMemoireSqlite(MemoireSqlite memoire) {
    if (memoire == MemoireSqlite::kSienne) sqlite3_initialize();
}

// The figures of a first use, as the benchmarks' fresh processes give them:
// the first use in the fresh process and its page faults, then the first use
// once the caches were emptied (PremiereApresVidage) and its page faults.
enum Premiere : std::size_t { kNeuf, kFautesNeuf, kVide, kFautesVide, kFigures };
// And, of a floor's, the median of the repeats on one connection.
constexpr std::size_t kRepetee = kFigures;

// Prints both first uses beside the floor's (PremieresLecturesSimples, SQLite
// on its own memory), each measured the same way; and, when given, the
// floor's with SQLite on the program's memory.
inline void AffichePremier(const char* quoi, const std::vector<double>& v, const std::vector<double>& plancher,
                           const char* nomPlancher, const std::vector<double>& plancherMemoireProgramme = {}) {
    std::printf("%s\n", quoi);
    const struct {
        const char* maniere;
        std::size_t temps, fautes;
    } manieres[] = {{"in a fresh process", kNeuf, kFautesNeuf},
                    {"caches emptied, connection opened again", kVide, kFautesVide}};
    for (const auto& m : manieres) {
        if (v.size() < kFigures) {
            std::printf("  first use %-40s    failed\n", m.maniere);
            continue;
        }
        std::printf("  first use %-40s %9.2f ms %8.0f page faults", m.maniere, v[m.temps], v[m.fautes]);
        if (plancher.size() >= kFigures && plancher[m.temps] > 0)
            std::printf("; floor (%s) %.2f ms %.0f page faults; ratio %.2f", nomPlancher, plancher[m.temps],
                        plancher[m.fautes], v[m.temps] / plancher[m.temps]);
        else
            std::printf("; floor (%s) failed", nomPlancher);
        if (plancherMemoireProgramme.size() >= kFigures)
            std::printf("\n%54s floor with SQLite on the program's memory %.2f ms %.0f page faults", "",
                        plancherMemoireProgramme[m.temps], plancherMemoireProgramme[m.fautes]);
        std::printf("\n");
    }
    std::fflush(stdout);
}

// The console's report, then each benchmark's time (its median when the runs
// are repeated) beside the floor's, the benchmark named `plancher`. Given
// `plancherSqliteSeul` (the floor's repeat in a process of its own, SQLite on
// its own memory, kRepetee of PremieresLecturesSimples), the times are told
// beside that one, and the benchmark `plancher` (SQLite on the program's
// memory in this process) is printed beside it.
class RapportPlancher : public benchmark::ConsoleReporter {
public:
    RapportPlancher(std::string plancher, std::string nomPlancher, double plancherSqliteSeul = 0)
        : plancher_(std::move(plancher)), nomPlancher_(std::move(nomPlancher)),
          plancherSqliteSeul_(plancherSqliteSeul) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const std::string nom = run.benchmark_name();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const std::string base = run.run_type == Run::RT_Aggregate ? nom.substr(0, nom.rfind('_')) : nom;
            // A median replaces the single runs of its benchmark.
            if (run.run_type == Run::RT_Aggregate || !medianes_.count(base)) {
                temps_[base] = run.GetAdjustedRealTime() * Echelle(run.time_unit);
                if (run.run_type == Run::RT_Aggregate) medianes_[base] = true;
            }
            if (!std::count(ordre_.begin(), ordre_.end(), base)) ordre_.push_back(base);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto p = temps_.find(plancher_);
        if (p == temps_.end() || p->second <= 0) return;
        double plancher = p->second;
        if (plancherSqliteSeul_ > 0) {
            plancher = plancherSqliteSeul_;
            std::printf("\nfloor (%s), SQLite on its own memory, in a process of its own: %.3f ms\n",
                        nomPlancher_.c_str(), plancher);
            std::printf("floor (%s), SQLite on the program's memory, in this process: %.3f ms\n",
                        nomPlancher_.c_str(), p->second);
        } else {
            std::printf("\nfloor (%s): %.3f ms\n", nomPlancher_.c_str(), plancher);
        }
        for (const auto& nom : ordre_) {
            if (nom == plancher_) continue;
            std::printf("%-40s %9.3f ms  %5.2f x the floor\n", nom.c_str(), temps_[nom], temps_[nom] / plancher);
        }
        std::fflush(stdout);
    }

private:
    // Milliseconds per unit of a run.
    static double Echelle(benchmark::TimeUnit unite) {
        switch (unite) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1;
            default: return 1e3;
        }
    }
    std::string plancher_, nomPlancher_;
    double plancherSqliteSeul_;
    std::map<std::string, double> temps_;
    std::map<std::string, bool> medianes_;
    std::vector<std::string> ordre_;
};

}  // namespace bench
