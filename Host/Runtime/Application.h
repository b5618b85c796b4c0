#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Facts about this run of the app, and the few things that it can ask of the system.
namespace host::Application {

std::string ProductName();
std::string Version();
/// The package name by which services know the app.
std::string Identifier();
/// The persistent data folder. It exists and is open to its owner only.
const std::filesystem::path& DataFolder();
/// The device's culture name, such as "zh-TW".
const std::string& Culture();

/// Shows an http or https address in the browser; any other is refused and logged.
void OpenUrl(const std::string& url);
/// Takes the place of the browser. Without a window no real one is ever started.
void SetUrlOpener(std::function<void(const std::string&)> opener);
bool IsWebAddress(const std::string& url);

/// Asks whoever runs the frames to end the app after this one.
void Quit();
/// Quits, and empties the data folder as the very last step, when nothing is left that could write to it again.
void QuitAndEraseData();
bool IsQuitRequested();

/// Runs when the app shuts down, after the quit hooks and before anything is destroyed; the last added runs first.
/// Whoever owns a thread stops and joins it here.
void AtShutdown(std::function<void()> action);

/// How the window paces and presents its frames.
struct DisplayOptions {
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool multiTouch = false;
    bool keepScreenAwake = false;
};
DisplayOptions& Display();

}  // namespace host::Application
