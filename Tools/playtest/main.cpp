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
    const int width = host::ParseNumber<int>(sides.front()).value_or(0);
    const int height = host::ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 100 || std::max(width, height) > 8192) {
        throw Failure("\"" + text + "\" is not a size such as 1080x1920");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

int RunScript(std::istream& script, const Options& options) {
    Driver driver(options);
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        std::optional<std::string> failure;
        try {
            std::cout << RunCommand(driver, line) << std::flush;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        for (const std::string& error : driver.TakeErrors()) std::cerr << "logged error: " << error << '\n';
        if (failure) throw Failure("line " + std::to_string(lineNumber) + ": " + line + ": " + *failure);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    std::string size = "1080x1920";
    std::string scriptFile;
    CLI::App commandLine("Plays Sumlace from a script, without a window and on a virtual clock", "playtest");
    commandLine.add_option("--size", size, "The screen's size")->capture_default_str();
    commandLine.add_option("--culture", options.culture, "The device's culture")->capture_default_str();
    commandLine.add_option("--date", options.date, "The day on which the clock starts")->capture_default_str();
    commandLine.add_option("--data", options.dataFolder, "The data folder; a temporary one unless given");
    commandLine.add_option("--settings", options.settingsFile, "Read settings from this file");
    commandLine.add_flag("--test-build", options.testBuild, "Show the developer tools");
    commandLine.add_flag("--offline", options.offline, "Make every service unreachable");
    commandLine.add_option("script", scriptFile, "One command a line; - reads standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);
    options.size = ParseSize(size);

    if (scriptFile == "-") return RunScript(std::cin, options);
    std::ifstream script(scriptFile);
    if (!script) throw Failure("can't read " + scriptFile);
    return RunScript(script, options);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
