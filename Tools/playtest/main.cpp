/*
 * Runs a script from a file or standard input against a single Driver, so each line continues from
 * the state that the previous ones left. Output goes to standard output, logged errors and
 * failures to standard error. The first line that fails ends the run, and main turns the exception
 * into exit code 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Host/Base/Strings.h"
#include "Tools/playtest/Driver.h"
#include "Tools/playtest/Script.h"

namespace {

using namespace sumlace::playtest;

host::Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = host::Split(text, "x");
    // A side that isn't a number counts as 0 and so fails the lower limit of 100. "1080" alone
    // would pass as both front and back, which is why the number of sides is checked too.
    const int width = host::ParseNumber<int>(sides.front()).value_or(0);
    const int height = host::ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 100 || std::max(width, height) > 8192) {
        throw Failure("\"" + text + "\" is not a size such as 1080x1920");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// What was on the screen when a command failed: a picture, and the dump next to it.
void KeepFailedScreen(const Driver& driver, const std::filesystem::path& shot) {
    // An error in here is only printed, so that it can't take the place of the failure being
    // reported.
    try {
        driver.Shot(shot);
        std::ofstream(std::filesystem::path(shot).replace_extension(".txt")) << driver.Dump();
    } catch (const std::exception& error) {
        std::cerr << "playtest: the failed screen was not kept: " << error.what() << '\n';
    }
}

int RunScript(std::istream& script, const Options& options, const std::filesystem::path& failureShot) {
    Driver driver(options);
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        // Kept instead of thrown on at once, so that the logged errors are printed and the screen
        // is saved while the driver still exists.
        std::optional<std::string> failure;
        try {
            std::cout << RunCommand(driver, line) << std::flush;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Taken after each line, so errors appear next to the command that caused them. On their
        // own they don't stop the script.
        for (const std::string& error : driver.TakeErrors()) std::cerr << "logged error: " << error << '\n';
        if (failure && !failureShot.empty()) KeepFailedScreen(driver, failureShot);
        // Empty lines and comments are counted too, so the number matches the script as an editor
        // shows it.
        if (failure) throw Failure("line " + std::to_string(lineNumber) + ": " + line + ": " + *failure);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    std::string size = "1080x1920";
    std::string scriptFile;
    std::filesystem::path failureShot;
    CLI::App commandLine("Plays Sumlace from a script, without a window and on a virtual clock", "playtest");
    commandLine.add_option("--size", size, "The screen's size")->capture_default_str();
    commandLine.add_option("--culture", options.culture, "The device's culture")->capture_default_str();
    commandLine.add_option("--date", options.date, "The day on which the clock starts")->capture_default_str();
    commandLine.add_option("--data", options.dataFolder, "The data folder; a temporary one unless given");
    commandLine.add_option("--settings", options.settingsFile, "Read settings from this file");
    commandLine.add_flag("--test-build", options.testBuild, "Show the developer tools");
    commandLine.add_flag("--offline", options.offline, "Make every service unreachable");
    commandLine.add_option("--failure-shot", failureShot,
                           "When a command fails, save the screen to this PNG and its dump to the same name .txt");
    commandLine.add_option("script", scriptFile, "One command a line; - reads standard input")->required();
    // Returns from main by itself when the arguments are wrong or help was asked for, so nothing
    // below runs then.
    CLI11_PARSE(commandLine, argc, argv);
    options.size = ParseSize(size);

    if (scriptFile == "-") return RunScript(std::cin, options, failureShot);
    std::ifstream script(scriptFile);
    if (!script) throw Failure("can't read " + scriptFile);
    return RunScript(script, options, failureShot);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
