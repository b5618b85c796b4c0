/*
 * Measures the game without a window, on a virtual clock. A Stage joins a started game to a
 * renderer; the measurements steer it through levels and panels, let it settle outside the timed
 * part, and collect wall-clock milliseconds in Samples. Each returns a Reading, with the figure to
 * judge and a remark about it. Growth times nothing: it compares counts taken before and after a
 * long run of levels.
 */
#include <map>

#include <fmt/core.h>
#include <malloc.h>

#include "Host/Graphics/Renderer.h"
#include "Host/Input/Input.h"
#include "Host/Runtime/Settings.h"
#include "Host/Scene/Scene.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/UI/Panel/PanelCatalog.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Panel/UIPanel.h"
#include "Tools/bench/Measurements.h"
#include "Tools/bench/Samples.h"
#include "Tools/harness/Player.h"
#include "Tools/playtest/Board.h"

namespace sumlace::bench {
namespace {

using playtest::OpenBoard;

constexpr double FrameSeconds = 1.0 / 60;
// The remarks spell out 13 × 13 as text, so they have to change along with this number.
constexpr int LargestSide = 13;

/// The game at home, drawn as a window of 540 x 960 draws it.
struct Stage {
    Stage() {
        harness::MakeExperiencedPlayer();
        game.Start();
        harness::SettleAtHome(game);
    }

    void DrawFrame() {
        game.Runtime().Advance(FrameSeconds);
        renderer.Draw();
    }

    /// The frame in which `action` happens.
    void DrawFrame(const std::function<void()>& action) {
        game.Runtime().RunFrame(action);
        renderer.Draw();
    }

    void Watch(double seconds) {
        // Rounds up to whole frames; zero seconds draw nothing.
        for (double passed = 0; passed < seconds; passed += FrameSeconds) DrawFrame();
    }

    void Open(const GameLevelInfoPtr& level) {
        game.Act([&] {
            // Both are read before OpenGame changes what is on the screen. The home panels are
            // popped only if the level was opened from there.
            const UIController home = UIController::TopController();
            const bool atHome = game.Has("PanelHome");
            GameManager::Instance().OpenGame(level, nullptr, /*startSaveData=*/true);
            if (atHome) home.PopAll(false);
        });
        playtest::WaitForTiles(game);
    }

    /// Holds the first tile over its cell, and returns the point at which to let go.
    host::Vec2 HoldTileOverCell() {
        playtest::WaitForTiles(game);
        const CellLetterGrid* tile = OpenBoard().LetterView().GetFirstLetterGrid();
        const host::Vec2 from = game.PointOf("tile:0");
        const host::Vec2 to =
            game.PointOf(playtest::CellTarget(*OpenBoard().CrossView().GetFirstAvailableGridByLetterGrid(tile)));
        game.Press(from);
        // The last step is 14 / 14, which ends exactly on the cell. The pointer stays down, so the
        // caller decides when the release happens and what is timed.
        for (int step = 1; step <= 14; ++step) game.MoveTo(host::Lerp(from, to, static_cast<float>(step) / 14));
        return to;
    }

    /// Closes every ad and popup that is open.
    void ClearTheWay() {
        // An ad may show its button before it can be tapped; such a round only waits another
        // second and looks again.
        for (game.Wait(1); game.Has("BtnAdClose"); game.Wait(1)) {
            if (game.CanTap("BtnAdClose")) game.Tap("BtnAdClose");
        }
        for (const std::string& name : PanelCatalog::Names()) {
            UIPanel* popup = name.starts_with("PanelPop") ? UIKit::Table().Find({.GameObjName = name}) : nullptr;
            if (popup) game.Act([popup] { popup->CloseSelf(); });
            // Gives the popup time to go before the next name is looked up.
            if (popup) game.Wait(1);
        }
    }

    playtest::Driver game;
    host::Renderer renderer{harness::VirtualDisplay::WindowWidth, harness::VirtualDisplay::WindowHeight};
};

size_t TilesLeft() {
    return OpenBoard().LetterView().SortAllGrids(true).size();
}

/// Levels of the hardest kind, with the largest board.
std::vector<GameLevelInfoPtr> LargestLevels(size_t count) {
    std::vector<GameLevelInfoPtr> levels;
    // The search starts at the same index each time, so the same levels come back in the same
    // order: the six of one measurement are the first six of the eleven in another. It has no
    // upper end and stops only when enough boards have the full size.
    for (int index = 600; levels.size() < count; ++index) {
        const GameLevelInfoPtr level = LevelClassicController::GetGameLevelInfoByLadder(GameType::Challenge, index);
        if (LevelManager::Instance().LoadLevelData(*level)->BoardSize() == LargestSide) levels.push_back(level);
    }
    return levels;
}

struct Footprint {
    long heapBytes;
    long objects;
    long diskBytes;
};

/// With the same board open each time, because a larger board takes more objects.
Footprint TakeFootprint(Stage& stage) {
    stage.Open(LargestLevels(1).front());
    stage.Watch(2);
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks in use inside the heap to those mapped on their own; freed memory that the
    // allocator keeps is left out. The omitted diskBytes starts at zero and is summed up below.
    Footprint footprint{static_cast<long>(heap.uordblks + heap.hblkhd), static_cast<long>(host::Scene::ObjectCount())};
    for (const auto& file : std::filesystem::recursive_directory_iterator(stage.game.LaunchOptions().dataFolder)) {
        if (file.is_regular_file()) footprint.diskBytes += static_cast<long>(file.file_size());
    }
    return footprint;
}

void PlayLevels(Stage& stage, int count) {
    for (int level = 0; level < count; ++level) {
        // The saved count is read anew for each round, so it picks the level.
        stage.Open(LevelClassicController::GetGameLevelInfoByLadder(GameType::Relax, StatusUtil::RelaxGameCount.Get()));
        stage.renderer.Draw();
        stage.game.Solve();
        stage.game.Until("PanelPopGameComplete");
        stage.game.Wait(5);
        stage.renderer.Draw();
        stage.ClearTheWay();
        // Left to pile up, the list would show as heap growth that isn't the game's.
        stage.game.TakeSounds();  // the driver's own list
    }
}

}  // namespace

// Places all tiles of a board, then times the drawn frames from the last release until the game
// status becomes End.
Reading CompletionRoll() {
    Stage stage;
    Samples frames;
    for (const GameLevelInfoPtr& level : LargestLevels(6)) {
        stage.Open(level);
        while (TilesLeft() > 0) {
            const host::Vec2 point = stage.HoldTileOverCell();
            stage.renderer.Draw();
            stage.game.Release(point);
        }
        // The frame that ends the roll opens the popup, and counts as that.
        for (Samples longer = frames;;) {
            // The new time goes into a copy, which replaces frames only if the roll is still on.
            // With 40 frames kept, the one that ends the roll makes 41 in the copy and is dropped
            // with it.
            longer.Time([&] { stage.DrawFrame(); });
            if (GameManager::Instance().CurGameStatus() == GameStatus::End) break;
            frames = longer;
        }
        stage.ClearTheWay();
    }
    return {frames.Percentile(99), fmt::format("{} frames; median {:.1f} ms", frames.Count(), frames.Median())};
}

Reading PlaceTile() {
    Stage stage;
    Samples moves;
    for (const GameLevelInfoPtr& level : LargestLevels(6)) {
        stage.Open(level);
        // Stops at one tile, because placing the last would complete the level and time more than
        // a move.
        while (TilesLeft() > 1) {
            const host::Vec2 point = stage.HoldTileOverCell();
            const std::string saved = StatusUtil::ClassicProcGameData.Get();
            // Only the frame that handles the release is timed; holding the tile, waiting and
            // drawing stay outside.
            moves.Time([&] { stage.game.Runtime().RunFrame([point] { host::Input::PointerUp(point); }); });
            // A move that skipped saving would look fast, so it fails the measurement instead.
            if (StatusUtil::ClassicProcGameData.Get() == saved) throw std::runtime_error("the move was not saved");
            stage.game.Wait(1);
        }
    }
    return {moves.Median(),
            fmt::format("median of {} on 13 × 13; 95th percentile {:.2f} ms", moves.Count(), moves.Percentile(95))};
}

Reading OpenLevel() {
    Stage stage;
    const std::vector<GameLevelInfoPtr> levels = LargestLevels(11);
    // Fills the caches with an untimed opening, which also leaves home behind. The timed ones then
    // each replace a running level.
    stage.Open(levels.back());
    stage.Watch(1);
    Samples openings;
    for (const GameLevelInfoPtr& level : levels) {
        openings.Time([&] { stage.DrawFrame([&] { GameManager::Instance().OpenGame(level, nullptr, true); }); });
        stage.Watch(1);
    }
    return {openings.Median(), fmt::format("median of {} on 13 × 13, drawn", openings.Count())};
}

Reading OpenPanel() {
    std::multimap<double, std::string, std::greater<>> slowest;
    for (const std::string& name : PanelCatalog::Names()) {
        if (name == "PanelPreload") continue;  // opens once, and counts as the start
        // A new game for each panel, so that none inherits what an earlier one left open.
        Stage stage;
        Samples openings;
        // The first opening fills the caches; the median leaves it out.
        while (openings.Count() < 5) {
            // A full panel needs another one in front of it first, so that opening it is a real
            // change; home itself gets the daily level for that. Popups are closed after each
            // round instead.
            if (!name.starts_with("PanelPop")) {
                stage.DrawFrame(
                    [&] { PanelCatalog::OpenSample(name == "PanelHome" ? "PanelDailyLevel" : "PanelHome"); });
                stage.game.Wait(1);
            }
            openings.Time([&] { stage.DrawFrame([&] { PanelCatalog::OpenSample(name); }); });
            stage.game.Wait(1);
            stage.renderer.Draw();
            stage.ClearTheWay();
            stage.renderer.Draw();
        }
        // The descending order puts the slowest first, and a multimap keeps panels whose medians
        // are equal.
        slowest.emplace(openings.Median(), name);
    }
    // The whole list, slowest first, for a look at more than the one that counts.
    if (getenv("BENCH_EVERY_PANEL")) {
        // Goes to standard error, which keeps it out of the table on standard output.
        for (const auto& [median, name] : slowest) fmt::print(stderr, "{:8.2f} ms  {}\n", median, name);
    }
    return {slowest.begin()->first,
            fmt::format("{}, the slowest of {}, drawn", slowest.begin()->second, slowest.size())};
}

Reading Growth() {
    Stage stage;
    // What the first 50 levels set up once is already in the early footprint, so it doesn't count
    // as growth.
    PlayLevels(stage, 50);
    const Footprint early = TakeFootprint(stage);
    PlayLevels(stage, 450);
    const Footprint late = TakeFootprint(stage);
    // Only the objects are judged; heap and disk are just reported. The value is negative if
    // objects became fewer.
    return {static_cast<double>(late.objects - early.objects),
            fmt::format("of {}; heap {} → {} kB; data folder {} → {} kB", early.objects, early.heapBytes / 1024,
                        late.heapBytes / 1024, early.diskBytes / 1024, late.diskBytes / 1024)};
}

}  // namespace sumlace::bench
