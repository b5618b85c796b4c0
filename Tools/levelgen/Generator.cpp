/*
 * Makes all levels of all folders on several threads. Each job seeds its own random stream, draws
 * a recipe, and tries shapes, equations and holes until one puzzle succeeds. Workers claim jobs
 * from a shared counter and write to slots set aside beforehand, so only the progress count needs
 * a lock. Duplicate boards are replaced after the last worker has ended.
 */
#include "Tools/levelgen/Generator.h"

#include <atomic>
#include <future>
#include <mutex>
#include <set>

#include <fmt/core.h>

#include "Tools/levelgen/Arithmetic.h"
#include "Tools/levelgen/Digger.h"
#include "Tools/levelgen/Shape.h"

namespace levelgen {
namespace {

using namespace sumlace;

constexpr int RecipesPerLevel = 100;
constexpr int ShapesPerRecipe = 400;
constexpr int WritingsPerShape = 12;
constexpr int MaxRedraws = 100;

// Feeds each character through the generator in turn. The slashes keep the numbers apart: index 1
// with redraw 12 and index 11 with redraw 2 would otherwise give the same text. A change to this
// format changes the levels.
uint64_t Seed(const Folder& folder, int index, int redraw) {
    uint64_t seed = 0;
    for (const char c : fmt::format("{}/{}/{}", folder.path, index, redraw)) seed = Random(seed + c).Next();
    return seed;
}

std::optional<Puzzle> Cook(const Recipe& recipe, Random& random) {
    for (int shape = 0; shape < ShapesPerRecipe; ++shape) {
        std::optional<std::vector<Line>> lines = DrawShape(recipe, random);
        if (!lines) continue;
        Puzzle puzzle{recipe.height, recipe.width, std::move(*lines)};
        for (int writing = 0; writing < WritingsPerShape; ++writing) {
            if (!WriteEquations(puzzle, recipe, random)) continue;
            if (DigHoles(puzzle, recipe, random)) return puzzle;
            // Equations that were written but couldn't be dug end this shape; only a failed
            // writing is tried again on the same lines.
            break;
        }
    }
    return std::nullopt;
}

// The stream is taken by value and runs on from one round to the next, so each round draws its
// recipe from fresh numbers.
LevelConfigData DrawLevel(const Folder& folder, int index, Random random) {
    for (int i = 0; i < RecipesPerLevel; ++i) {
        const Recipe recipe = folder.recipe(index, random);
        if (const std::optional<Puzzle> puzzle = Cook(recipe, random)) {
            LevelConfigData level = puzzle->ToLevel();
            level.gameLevel = recipe.gameLevel;
            return level;
        }
    }
    throw std::runtime_error(fmt::format("found no level {} for {}", index, folder.path));
}

LevelConfigData MakeLevel(const Folder& folder, int index, int redraw) {
    LevelConfigData level =
        folder.recipe ? DrawLevel(folder, index, Random(Seed(folder, index, redraw))) : TutorialLevel(index);
    level.index = index;
    level.gameMode = folder.gameMode;
    Puzzle::FromLevel(level);  // The game's own rules have the last word.
    return level;
}

// In one thread and in a fixed order, so that it is always the same one of two twins that gives way.
void RedrawDuplicates(const std::vector<Folder>& folders, std::vector<Levels>& levels) {
    std::set<Squares> boards;
    for (size_t f = 0; f < folders.size(); ++f) {
        for (LevelConfigData& level : levels[f]) {
            // The set compares answers alone, so boards that differ only in their holes count as
            // twins. The condition also records each replacement, and counting starts at 1 because
            // the first draw was redraw 0.
            for (int redraw = 1; !boards.insert(Puzzle::FromLevel(level).answers).second; ++redraw) {
                if (redraw > MaxRedraws) throw std::runtime_error(folders[f].path + " has run out of different levels");
                level = MakeLevel(folders[f], level.index, redraw);
            }
        }
    }
}

}  // namespace

std::vector<Levels> Generate(const std::vector<Folder>& folders, int threads, const Progress& progress) {
    std::vector<Levels> levels;
    std::vector<std::pair<size_t, int>> jobs;
    for (const Folder& folder : folders) {
        // The size before the line below is this folder's own index, so the jobs must be queued
        // first.
        for (int index = 0; index < folder.count; ++index) jobs.emplace_back(levels.size(), index);
        levels.emplace_back(folder.count);
    }
    // Mixing quick and slow levels makes the progress steady.
    Random(0).Shuffle(jobs);

    std::atomic<size_t> next = 0;
    std::mutex progressMutex;
    int done = 0;
    const auto work = [&] {
        for (size_t job = next++; job < jobs.size(); job = next++) {
            const auto [folder, index] = jobs[job];
            levels[folder][index] = MakeLevel(folders[folder], index, 0);
            const std::lock_guard lock(progressMutex);
            if (progress) progress(++done, static_cast<int>(jobs.size()));
        }
    };
    std::vector<std::future<void>> workers;
    workers.reserve(threads);
    for (int i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    // Passes on an exception from a worker. The other futures then wait for their threads as they
    // are destroyed, before the locals that those threads refer to.
    for (std::future<void>& worker : workers) worker.get();

    RedrawDuplicates(folders, levels);
    return levels;
}

}  // namespace levelgen
