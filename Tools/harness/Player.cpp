/*
 * Lets a program play the real game by first playing it without a window. The constructor writes
 * the settings and starts the game once, so that the data folder holds an experienced player's
 * values. Rehearse plays on a copy of that data and returns the gestures, each with the picture
 * expected before it. Launch starts the real program on the data itself, and AwaitTurn and Perform
 * follow the steps there. The steps hold only as long as the data is what it was when they were
 * rehearsed.
 */
#include "Tools/harness/Player.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "Host/Graphics/Renderer.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "Tools/playtest/Board.h"

namespace sumlace::harness {
namespace {

using playtest::Driver;
using playtest::OpenBoard;

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%F", std::localtime(&now));
    return text.data();
}

// Needs an open board: the levels come from the saved count, the tiles from the filled cells of
// the crossing grid.
Progress BoardProgress() {
    const auto cells = OpenBoard().CrossView().GetAllInteractiveGrid();
    return {StatusUtil::RelaxGameCount.Get(), static_cast<int>(std::ranges::count_if(cells, &CellCrossGrid::IsFill))};
}

/// Plays without a window and notes the steps.
class Rehearsal {
public:
    explicit Rehearsal(Driver& game) : _game(game) {}

    std::vector<Step> Run() {
        _game.Start();
        SettleAtHome(_game);
        Tap("BtnRelax");
        _game.Until("PanelGame");
        _game.Wait(2);
        // The first tap was noted before there was a board to read, so its progress is filled in
        // here, and later steps carry it on.
        _progress = _steps.front().before = _steps.front().after = BoardProgress();
        while (OpenBoard().LetterView().GetFirstLetterGrid()) PlaceTile();
        _game.Wait(10);
        if (_game.CanTap("BtnClassic")) Tap("BtnClassic");
        return std::move(_steps);
    }

private:
    void Tap(const std::string& target) {
        const host::Vec2 point = _game.PointOf(target);
        // The picture is taken before the tap, since it has to show what the window looks like
        // when the tap is due.
        _steps.push_back({point, point, _renderer.Capture(), {point}, _progress, _progress});
        _game.TapAt(point);
        _game.Wait(1);
    }

    void PlaceTile() {
        const CellLetterGrid* tile = OpenBoard().LetterView().GetFirstLetterGrid();
        const CellCrossGrid* cell = OpenBoard().CrossView().GetFirstAvailableGridByLetterGrid(tile);
        const host::Vec2 from = _game.PointOf("tile:0");
        const host::Vec2 to = _game.PointOf(playtest::CellTarget(*cell));
        // The end of the previous step is a landmark too, so this move waits until the last one
        // has become visible. `after` isn't known yet and is set below.
        Step step{from, to, _renderer.Capture(), {from, to, _steps.back().to}, _progress};
        _game.DragBetween(from, to);
        const bool solved = !OpenBoard().LetterView().GetFirstLetterGrid();
        // The last tile counts as a finished level with an empty board: 20 levels and 8 tiles
        // become 21 levels and 0 tiles.
        step.after = _progress = solved ? Progress{_progress.levels + 1} : BoardProgress();
        _steps.push_back(std::move(step));
        _game.Wait(2);
    }

    Driver& _game;
    host::Renderer _renderer{VirtualDisplay::WindowWidth, VirtualDisplay::WindowHeight};
    std::vector<Step> _steps;
    Progress _progress;
};

}  // namespace

void MakeExperiencedPlayer() {
    StatusUtil::ShowPersonalize.Set(true);
    StatusUtil::LaunchTime.Set(40);
    StatusUtil::CurrentVersion.Set(host::Application::Version());
    StatusUtil::ClassicGameIndex.Set(2);
    StatusUtil::RelaxGameCount.Set(20);
    StatusUtil::CurRelaxRankLevel.Set(3);
    StatusUtil::ShowGameLevelSelect.Set(true);
    StatusUtil::ShowEventModeGuide.Set(true);
    StatusUtil::ShowDailyModeGuide.Set(true);
}

void SettleAtHome(Driver& game) {
    game.Until("PanelHome");
    game.Wait(2);
    if (game.CanTap("PanelPopEventEntrance/BtnClose")) game.Tap("PanelPopEventEntrance/BtnClose");
    game.Wait(1);
}

Player::Player(const std::string& settings) {
    host::WriteFileAtomically(SettingsFile(), "window.renderer = 'software'\n" + settings);
    Driver game(OptionsFor(DataFolder()));
    MakeExperiencedPlayer();
    game.Start();
    SettleAtHome(game);
}

playtest::Options Player::OptionsFor(const std::filesystem::path& dataFolder) const {
    return {.date = Today(), .dataFolder = dataFolder, .settingsFile = SettingsFile()};
}

std::unique_ptr<ChildProcess> Player::Launch() const {
    // The window of an earlier game could pass for the new one and let a step begin too soon.
    Await([this] { return _display.IsBlank(); }, "the last window to go");
    const Environment environment{{"DISPLAY", _display.Name()},
                                  {"HOME", _home.Path()},
                                  {"XDG_DATA_HOME", _home.Path()},
                                  {"LANG", "en_US.UTF-8"},
                                  {"SDL_AUDIODRIVER", "dummy"}};
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{host::ProgramFolder() / "sumlace", "--settings", SettingsFile()}, environment);
}

std::vector<Step> Player::Rehearse() const {
    // Destroyed after the Driver, which is declared later and works in this folder. The moves of
    // the rehearsal don't reach the player's own data.
    const host::TemporaryFolder copy;
    std::filesystem::copy(DataFolder(), copy.Path(), std::filesystem::copy_options::recursive);
    Driver game(OptionsFor(copy.Path()));
    std::vector<Step> steps = Rehearsal(game).Run();
    for (const std::string& error : game.TakeErrors()) throw std::runtime_error("the game logged: " + error);
    return steps;
}

void Player::AwaitTurn(const Step& step) const {
    const auto shows = [&](host::Vec2 landmark) { return _display.Shows(step.screen, landmark); };
    Await([&] { return std::ranges::all_of(step.landmarks, shows); }, "the window to look as rehearsed");
    Sleep(0.1);  // the end of an animation is too slight to see
}

void Player::Perform(const Step& step) const {
    AwaitTurn(step);
    _display.StartGesture(step.from, step.to)->Wait();
}

}  // namespace sumlace::harness
