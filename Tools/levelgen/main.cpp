/*
 * Command line of the level generator. The options choose between printing one level, generating
 * folders of levels and reporting on them; Run does the work, and main turns its exceptions into a
 * message and exit code 1.
 */
#include <algorithm>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Host/Base/Files.h"
#include "Tools/levelgen/LevelFiles.h"
#include "Tools/levelgen/Printout.h"

namespace {

using namespace levelgen;

struct Options {
    std::string output;
    std::string show;
    bool report = false;
    std::string only;
    // As the smaller count wins in ChosenFolders, this default sets no limit.
    int first = std::numeric_limits<int>::max();
    // hardware_concurrency may answer 0 when the number of cores is unknown.
    int threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
};

std::vector<Folder> ChosenFolders(const Options& options) {
    std::vector<Folder> folders = Catalogue();
    std::erase_if(folders, [&](const Folder& folder) { return folder.path.find(options.only) == std::string::npos; });
    for (Folder& folder : folders) folder.count = std::min(folder.count, options.first);
    return folders;
}

void PrintProgress(int done, int total) {
    // Prints only when another tenth is reached: of 50 levels, the 5th gives 50 / 50 = 1 after 40
    // / 50 = 0, while the 4th stays at 0.
    if (10 * done / total != 10 * (done - 1) / total) fmt::print(stderr, "levelgen: {} of {} levels\n", done, total);
}

void Run(const Options& options) {
    // Showing a level wins over the other actions, which are then ignored.
    if (!options.show.empty()) return fmt::print("{}", ShowLevel(ReadLevel(options.show)));

    const std::vector<Folder> folders = ChosenFolders(options);
    // Filled in the order of the folders in both branches, since the report pairs them by index.
    std::vector<Levels> levels;
    if (options.output.empty()) {
        for (const Folder& folder : folders)
            levels.push_back(ReadFolder(host::ProgramFolder() / "../assets/Level", folder));
    } else {
        levels = Generate(folders, options.threads, PrintProgress);
        for (size_t i = 0; i < folders.size(); ++i) WriteFolder(options.output, folders[i], levels[i]);
    }
    if (!options.report) return;
    fmt::print("{}", ReportHead());
    for (size_t i = 0; i < folders.size(); ++i) fmt::print("{}", ReportRow(folders[i], levels[i]));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Makes and examines the levels of Sumlace.");
    // Without an argument, require_option demands at least one of the group, so a bare call is an
    // error.
    CLI::App* actions = app.add_option_group("Actions")->require_option();
    actions->add_option("--output", options.output, "Make the levels in this folder");
    actions->add_option("--show", options.show, "Print a level file with its grade and solution");
    actions->add_flag("--report", options.report,
                      "Print a table of the built levels, or with --output of the new ones");
    app.add_option("--only", options.only, "Only the folders whose path holds this text");
    app.add_option("--first", options.first, "Only so many levels of each folder")->check(CLI::PositiveNumber);
    app.add_option("--threads", options.threads, "All cores by default")->check(CLI::Range(1, 1024));
    // Returns from main on a bad option and after printing the help.
    CLI11_PARSE(app, argc, argv);
    try {
        Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "levelgen: {}\n", error.what());
        return 1;
    }
}
