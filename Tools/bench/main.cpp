// Measures the game against its budgets and prints the table of docs/performance.md.
#include <cstdio>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Tools/bench/Measurements.h"

namespace {

using namespace sumlace::bench;

// The name is also what a filter matches and what links a result back to its row. A row without a
// budget can't be over it. The unit follows the number directly, so it brings its own space.
struct Row {
    const char* name;
    const char* work;
    Reading (*measure)();
    std::optional<double> budget;
    const char* unit;
};

// Measurements run in this order. PeakMemory stays on top, because a peak never falls and would
// include whatever ran before it. Growth has a budget of 0: one more object is over, the same
// number or fewer is not.
const Row Rows[] = {
    {"PeakMemory", "peak memory after visiting every screen", PeakMemory, 90, " MB"},
    {"FirstFrame", "start of the process to the first frame in a window", FirstFrame, 150, " ms"},
    {"CompletionRoll", "a frame of the completion roll on 13 × 13, 99th percentile", CompletionRoll, 6, " ms"},
    {"PlaceTile", "placing a tile: judging, feedback and saving", PlaceTile, 1, " ms"},
    {"OpenLevel", "opening the next level, art already cached", OpenLevel, 16, " ms"},
    {"OpenPanel", "opening any panel, art already cached", OpenPanel, 16, " ms"},
    {"IdleBoard", "CPU on an untouched board, with banner, local server and sound", IdleBoard, 1, "% of a core"},
    {"IdleHome", "CPU at home, untouched, with the event's owl", IdleHome, 1, "% of a core"},
    {"Growth", "growth from level 50 to level 500", Growth, 0, " objects"},
};

/// Each measurement repeats its own work and picks its own statistic, so the library runs it just once.
void Measure(benchmark::State& state, const Row& row) {
    for ([[maybe_unused]] const auto once : state) {
        try {
            const Reading reading = row.measure();
            state.counters["measured"] = reading.value;
            state.SetLabel(reading.remark);
        } catch (const std::exception& error) {
            // No counter is set on this path, and Print takes the missing counter as a failure.
            state.SkipWithError(error.what());
        }
    }
}

class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        fmt::print("| work | at most | measured | |\n|---|---|---|---|\n");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const Row& row : Rows) {
                // Leaves out aggregate runs, which would print a row twice.
                if (run.run_type == Run::RT_Iteration && run.run_name.function_name == row.name) Print(row, run);
            }
        }
    }

    bool AllWithinBudget() const { return _allWithinBudget; }

private:
    void Print(const Row& row, const Run& run) {
        const auto counter = run.counters.find("measured");
        const bool failed = counter == run.counters.end();
        // A value equal to the budget passes. The exact value is compared, not the printed one:
        // 16.04 against 16 is over, though three digits show it as 16, in bold.
        const bool over = failed || (row.budget && counter->second > *row.budget);
        _allWithinBudget = _allWithinBudget && !over;
        fmt::print(
            "| {} | {} | {} | {} |\n", row.work, row.budget ? fmt::format("{}{}", *row.budget, row.unit) : "",
            failed ? "**failed**" : fmt::format("{0}{1:.3g}{2}{0}", over ? "**" : "", counter->second.value, row.unit),
            failed ? run.error_message : run.report_label);
        // Shows each row as soon as it is done, since the whole table takes long.
        std::fflush(stdout);
    }

    bool _allWithinBudget = true;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const Row& row : Rows) benchmark::RegisterBenchmark(row.name, Measure, row)->Iterations(1);
    TableReporter table;
    // A filter that matches no row measures nothing, which must not read as every budget kept.
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    // The status tells a script about a missed budget as well as a failed measurement.
    return ran > 0 && table.AllWithinBudget() ? 0 : 1;
}
