/*
 * Turns the command line into a running game and its exit code. Play makes the runtime, applies
 * the settings, listens to the log, opens the window, launches the game and hands over to the
 * window until it ends. A std::exception from these steps reaches main, which prints it and
 * returns 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "App/Game.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Desktop.h"
#include "Host/Runtime/Runtime.h"
#include "Host/Runtime/Settings.h"
#include "Host/Window/Window.h"

namespace {

struct Arguments {
    std::string settingsFile;
    bool testBuild = false;
};

std::filesystem::path PlayerSettingsFile(const Arguments& arguments) {
    if (!arguments.settingsFile.empty()) return arguments.settingsFile;
    const std::filesystem::path usual = host::Desktop::ConfigHome() / "sumlace" / "settings.toml";
    return exists(usual) ? usual : "";
}

int Play(const Arguments& arguments) {
    // Outlives the runtime, since the log listener holds a reference to it and may still be called
    // while the runtime ends.
    bool assetsAreBroken = false;
    host::Runtime runtime({.dataFolder = host::Desktop::DataHome() / "sumlace",
                           .settingsFile = PlayerSettingsFile(arguments),
                           .screenSize = {},
                           .culture = host::Desktop::Culture()});
    if (arguments.testBuild) host::Settings::Override("build.test_build", true);
    host::Application::SetUrlOpener(host::Desktop::OpenInBrowser);

    host::Log::SetEnabled(host::Settings::Bool("build.show_log"));
    host::Log::Listen(host::Lifetime::App(), [&assetsAreBroken](const host::LogEntry& entry) {
        fmt::print(stderr, "sumlace: {}\n", entry.message);
        // Playing on would leave the player in front of a screen that can't open.
        if (!entry.isAssetError) return;
        assetsAreBroken = true;
        host::Application::Quit();
    });

    // Declared after the runtime, so it's destroyed before it.
    host::Window window(host::Application::ProductName(), "app_icon");
    sumlace::LaunchGame(runtime);
    window.Run(runtime);
    // Quitting over a broken asset isn't an exception, so the flag carries the failure to the exit
    // code.
    return assetsAreBroken ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App commandLine("Sumlace, an arithmetic crossword game", "sumlace");
    commandLine.set_version_flag("--version", "Sumlace " + host::Application::Version());
    commandLine.add_flag("--test-build", arguments.testBuild, "Show the developer tools and use the test server");
    commandLine.add_option("--settings", arguments.settingsFile, "Read the settings from this file")->type_name("FILE");
    // The macro returns from main by itself for --help, --version and arguments that don't parse.
    CLI11_PARSE(commandLine, argc, argv);
    return Play(arguments);
} catch (const std::exception& error) {
    std::fprintf(stderr, "sumlace: %s\n", error.what());
    return 1;
}
