/*
 * Measures the game in a window on a virtual display. PeakMemory runs it inside this process and
 * asks the system for the process's own peak, while the others launch it as a child and watch its
 * screen or its CPU time from outside. These take real time, since nothing here moves a virtual
 * clock.
 */
#include <csignal>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/resource.h>

#include "App/Game.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Routine.h"
#include "Host/Runtime/Settings.h"
#include "Host/Scene/Scene.h"
#include "Host/Window/Window.h"
#include "MainGame/UI/Panel/PanelCatalog.h"
#include "MainGame/UI/Panel/UIPanel.h"
#include "Tools/bench/Measurements.h"
#include "Tools/bench/Samples.h"
#include "Tools/harness/Player.h"

namespace sumlace::bench {
namespace {

using namespace harness;

host::Routine VisitEveryScreen(size_t* visited) {
    constexpr double SecondsToLook = 0.4;
    co_await host::WaitUntil([] { return host::Scene::Find("PanelHome") != nullptr; });
    for (const std::string& name : PanelCatalog::Names()) {
        if (name == "PanelPreload") continue;  // seen already
        const host::Handle<UIPanel> panel = PanelCatalog::OpenSample(name);
        co_await host::WaitSeconds(SecondsToLook);
        // The handle is tested because the panel may have gone during the wait. Full panels stay
        // open.
        if (panel && name.starts_with("PanelPop")) panel->CloseSelf();
        ++*visited;
    }
}

host::Routine VisitAndQuit(size_t* visited) {
    try {
        co_await VisitEveryScreen(visited);
    } catch (const std::exception& error) {
        // An error must still lead to Quit, or the window would run on; PeakMemory then notices
        // the low count.
        fmt::print(stderr, "bench: {}\n", error.what());
    }
    host::Application::Quit();
}

Reading IdleShare(const ChildProcess& game) {
    constexpr double SecondsToSettle = 2;
    constexpr double Seconds = 8;
    Sleep(SecondsToSettle);
    const double before = game.CpuSeconds();
    Sleep(Seconds);
    // CPU time over wall time: 0.04 s used in 8 s is 0.5 %. The first two seconds are left out.
    return {(game.CpuSeconds() - before) / Seconds * 100, fmt::format("over {} s", Seconds)};
}

}  // namespace

Reading PeakMemory() {
    const VirtualDisplay display;
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const host::TemporaryFolder data;
    // Starts at 1 for PanelPreload, which the routine skips, so a full visit equals the number of
    // names.
    size_t visited = 1;

    host::Runtime runtime({.dataFolder = data.Path()});
    host::Settings::Override("window.renderer", std::string("software"));
    MakeExperiencedPlayer();
    host::Window window("bench", "app_icon");
    LaunchGame(runtime);
    host::StartRoutine(host::Lifetime::App(), VisitAndQuit(&visited));
    window.Run(runtime);
    if (visited != PanelCatalog::Names().size()) throw std::runtime_error("the visit was cut short");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes.
    return {static_cast<double>(usage.ru_maxrss) / 1024,
            fmt::format("resident, libraries included; {} panels", visited)};
}

Reading FirstFrame() {
    const Player player;
    Samples starts;
    while (starts.Count() < 11) {
        std::unique_ptr<ChildProcess> game;
        // A window left from the last round would end the timed wait at once.
        Await([&] { return player.Display().IsBlank(); }, "the last window to go");
        starts.Time([&] {
            game = player.Launch();
            Await([&] { return !player.Display().IsBlank(); }, "the first frame");
        });
        game->Signal(SIGTERM);
        game->Wait();
    }
    return {starts.Median(), fmt::format("median of {}; slowest {:.0f} ms", starts.Count(), starts.Percentile(100))};
}

Reading IdleBoard() {
    const Player player;
    // Rehearsed before the launch, so that it takes no time from the game being watched.
    const std::vector<Step> steps = player.Rehearse();
    const std::unique_ptr<ChildProcess> game = player.Launch();
    player.Perform(steps[0]);
    player.Perform(steps[1]);
    // The first two steps lead from home to the board; waiting for the third's turn shows that it
    // is ready, without touching it.
    player.AwaitTurn(steps[2]);
    return IdleShare(*game);
}

Reading IdleHome() {
    const Player player;
    const std::vector<Step> steps = player.Rehearse();
    const std::unique_ptr<ChildProcess> game = player.Launch();
    player.AwaitTurn(steps[0]);
    return IdleShare(*game);
}

}  // namespace sumlace::bench
