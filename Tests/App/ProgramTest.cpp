// The real `sumlace`, as a shell sees it. SDL's dummy driver stands in for the display.
#include <algorithm>
#include <csignal>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "Host/Base/Json.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Resources.h"
#include "Tools/harness/ChildProcess.h"
#include "Tools/harness/VirtualDisplay.h"

namespace sumlace {
namespace {

namespace fs = std::filesystem;
using harness::ChildProcess;

/// Takes connections and never answers.
class SilentServer {
public:
    // The address names no port, so the system picks a free one, and getsockname then tells which.
    // Tests that run side by side therefore don't collide.
    SilentServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The system completes connections from this backlog by itself, so a client can connect
        // and send its request although accept is never called.
        listen(_socket, 16);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(_socket); }

    std::string Settings(std::string_view root = "game_root") const {
        return fmt::format("services.{} = 'http://127.0.0.1:{}'", root, _port);
    }
    // The socket turns readable once a connection is pending. As it is never accepted, it stays
    // so, and the client goes on waiting. False after 30 seconds without one.
    bool AwaitRequest() const {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        return poll(&waiting, 1, 30'000) == 1;
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
};

class ProgramTest : public ::testing::Test {
protected:
    // Uses the program and environment as they stand at the call, so a test changes them before it
    // runs the game.
    ChildProcess Run(std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.begin(), program);
        return ChildProcess(arguments, environment);
    }

    void WriteSettings(const std::string& text) const {
        host::WriteFileAtomically(Home() / ".config/sumlace/settings.toml", text);
    }

    /// Runs a copy of the program from now on, and returns its own assets, which lack only the levels.
    fs::path InstallCopy() {
        fs::path assets = Home() / "assets";
        fs::create_directories(Home() / "bin");
        fs::copy_file(program, Home() / "bin/sumlace");
        program = Home() / "bin/sumlace";
        fs::create_directories(assets);
        for (const fs::path& entry : fs::directory_iterator(host::Resources::Root())) {
            if (entry.filename() != "Level") fs::copy(entry, assets / entry.filename(), fs::copy_options::recursive);
        }
        return assets;
    }

    // A refusal is exit status 1 and exactly one line of output, which starts with the program's
    // name and holds the cause. Any further line, such as a stray warning, fails the test too.
    static void ExpectRefusal(ChildProcess&& game, const std::string& cause) {
        EXPECT_EQ(game.Wait(), 1);
        const std::string output = game.Output();
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_TRUE(output.starts_with("sumlace: ") && output.find(cause) != output.npos) << output;
    }

    const fs::path& Home() const { return home.Path(); }

    // Must stay above the environment, whose initializer takes HOME from it: members are
    // initialized in the order of their declaration.
    host::TemporaryFolder home;
    fs::path program = host::ProgramFolder() / "sumlace";
    // The sound driver names a device that doesn't exist. The desktop's libraries don't free everything at exit.
    harness::Environment environment{{"HOME", Home()},
                                     {"SDL_VIDEODRIVER", "dummy"},
                                     {"SDL_AUDIODRIVER", "none"},
                                     {"ASAN_OPTIONS", "detect_leaks=0"}};
};

TEST_F(ProgramTest, AnswersItsOptionsWithoutADisplayAndWithoutMakingFiles) {
    environment.erase("SDL_VIDEODRIVER");
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"--version", true, "Sumlace " + host::Application::Version()},
        {"--help", true, "--settings FILE"},
        {"--no-such-option", false, "--no-such-option"},
    };
    for (const auto& [option, succeeds, answer] : cases) {
        ChildProcess game = Run({option});
        EXPECT_EQ(game.Wait() == 0, succeeds) << option;
        EXPECT_NE(game.Output().find(answer), std::string::npos) << game.Output();
    }
    // HOME points here, so a settings, data or log folder made along the way would show up.
    EXPECT_TRUE(fs::is_empty(Home()));
}

TEST_F(ProgramTest, RefusesToRunWithoutADisplay) {
    environment.erase("SDL_VIDEODRIVER");
    ExpectRefusal(Run(), "no display");
}

// In a real window SDL brings the desktop's libraries in, and the leak checker of the asan build must not count what
// they keep to the end.
TEST_F(ProgramTest, QuitsCleanlyFromARealWindow) {
    const harness::VirtualDisplay display;
    environment["SDL_VIDEODRIVER"] = "x11";
    environment["DISPLAY"] = display.Name();
    environment["ASAN_OPTIONS"] = "detect_leaks=1";
    ChildProcess game = Run();
    // Without this wait the signal could arrive during the start, and the test would say nothing
    // about closing a window that has drawn.
    harness::Await([&] { return !display.IsBlank(); }, "the first frame");
    game.Signal(SIGTERM);
    // In the asan build a leak found at exit makes the status nonzero, so this checks for leaks as
    // well.
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST_F(ProgramTest, RefusesBrokenSettings) {
    // A file named on the command line must exist, whereas the default one may be absent, as it is
    // in the plain run above.
    ExpectRefusal(Run({"--settings", Home() / "absent.toml"}), "absent.toml");
    // Text that can't be parsed is blamed on the file. A wrong type, a number that is refused or
    // an unknown name is blamed on its key.
    for (const auto& [text, cause] : {std::pair{"[window", "settings.toml"},
                                      {"window.screen_height = 'tall'", "window.screen_height"},
                                      {"window.screen_height = 5000", "window.screen_height"},
                                      {"window.screen_height = 1919", "window.screen_height"},
                                      {"window.renderer = 'crayon'", "window.renderer"}}) {
        WriteSettings(text);
        ExpectRefusal(Run(), cause);
    }
}

TEST_F(ProgramTest, NamesAnAssetThatIsMissingOrBroken) {
    // The damage is done to a copy, so that the assets other tests use stay whole.
    const fs::path assets = InstallCopy();
    // With a text the file is replaced by it; with nullopt the file is missing altogether.
    const std::pair<const char*, std::optional<std::string>> damages[] = {
        {"PanelPreload.xml", "<PanelPreload"}, {"PanelPopPersonalize.xml", std::nullopt},
        {"app_icon.svg", "no drawing"},        {"LanguageTemplate.txt", std::nullopt},
        {"settings.toml", std::nullopt},
    };
    for (const auto& [name, content] : damages) {
        SCOPED_TRACE(name);
        const fs::recursive_directory_iterator files(assets);
        // The result is dereferenced unchecked, so each name in the table must exist among the
        // copied assets.
        const fs::path file =
            *std::find_if(begin(files), end(files), [&](const fs::path& path) { return path.filename() == name; });
        fs::rename(file, Home() / "aside");
        if (content) host::WriteFileAtomically(file, *content);
        // The stem is enough: for PanelPreload.xml the line must hold "PanelPreload", with or
        // without the extension.
        ExpectRefusal(Run(), file.stem());
        // Puts the original back over any damaged text, so that the next round has a single fault
        // to report.
        fs::rename(Home() / "aside", file);
    }
}

TEST_F(ProgramTest, StopsAtABrokenTableOrDatabaseAndLeavesItAsItWas) {
    const fs::path titles = InstallCopy() / "Template/RanktitleTemplate.txt";
    const std::string shipped = *host::ReadFile(titles);
    // Blank lines count as rows: the header is row 1, rows 2 and 3 are empty, "1|a|1|" is row 4,
    // and "many", which is no number, stands in row 5.
    host::WriteFileAtomically(titles, "id|name|rank|text\r\n\r\n\r\n1|a|1|\r\n2|b|many|\r\n\r\n");
    ExpectRefusal(Run(), "RanktitleTemplate.txt, row 5");
    // The table must be whole again, or the next run would stop at it before the database is
    // blamed.
    host::WriteFileAtomically(titles, shipped);

    const fs::path database = Home() / ".local/share/sumlace/MainGame/GameData/BaseProject.db";
    // Starts with the words of a real database's header, but the rest is no database.
    const std::string damaged = "SQLite format 3 and then nothing that SQLite can read";
    host::WriteFileAtomically(database, damaged);
    ExpectRefusal(Run(), database.string());
    // A refusal must not repair, empty or replace the file, which may hold a player's progress.
    EXPECT_EQ(host::ReadFile(database), damaged);
}

TEST_F(ProgramTest, ReadsTheSettingsFileThatItIsGivenAndBecomesATestBuild) {
    const SilentServer server;
    const fs::path settings = Home() / "elsewhere.toml";
    // The file lies outside the default place and sets the test root alone, so a request reaches
    // this server only if both options took effect.
    host::WriteFileAtomically(settings, server.Settings("game_test_root"));
    ChildProcess game = Run({"--settings", settings, "--test-build"});
    ASSERT_TRUE(server.AwaitRequest()) << "only a test build uses the test server";
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Output(), "");
}

TEST_F(ProgramTest, KeepsASecondCopyOutAndQuitsCleanlyOnASignalWithARequestInFlight) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Each round has a new server on a port of its own, so the settings are written again.
        const SilentServer server;
        WriteSettings(server.Settings());
        ChildProcess game = Run();
        // From here the first copy is known to be running, with a request that will get no answer.
        // The second copy is started on the same home while that lasts.
        ASSERT_TRUE(server.AwaitRequest());
        ExpectRefusal(Run(), "another copy");

        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_EQ(game.Output(), "");
        // A missing file is read as empty text, which is no JSON, so the assertion below reports
        // it.
        const auto exits = host::ParseJson(host::ReadFile(Home() / ".local/share/sumlace/exits.json").value_or(""));
        ASSERT_TRUE(exits);
        // The signal must lead through the orderly exit, which records that the game is no longer
        // running.
        EXPECT_EQ(exits->at("running"), false);
    }
}

}  // namespace
}  // namespace sumlace
