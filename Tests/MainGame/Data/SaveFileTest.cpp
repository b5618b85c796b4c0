/*
 * Checks that saved values survive restarts, damaged files, full disks and a killed process. A
 * typical test sets keys of StatusUtil, changes the file behind the app's back, restarts and reads
 * the keys again. Two tests use SaveFile directly, to watch its error callback and to run it in a
 * child process. The app keeps the values in memory and writes them to save.json, from where the
 * next start takes them.
 */
#include <chrono>
#include <cmath>
#include <csignal>
#include <random>
#include <system_error>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MainGame/Data/Save/SaveFile.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "Tests/Support/FileSizeLimit.h"
#include "Tests/Support/HostTest.h"

namespace sumlace {
namespace {

namespace fs = std::filesystem;
using namespace StatusUtil;

class SaveFileTest : public host::HostTest {
protected:
    const fs::path file = options.dataFolder / "save.json";

    // Relies on the app not writing its memory back when it quits, which would replace the
    // content.
    void RestartWithFile(std::string_view content) {
        host::WriteFileAtomically(file, content);
        Restart();
    }
};

TEST_F(SaveFileTest, AFreshInstallReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(Hint.Get(), 1);
    EXPECT_EQ(CurChallengeRankLevel.Get(), 2);
    EXPECT_EQ(EventRewardIndex.Get(), -1);
    EXPECT_TRUE(SoundOn.Get());
    EXPECT_EQ(CurrentVersion.Get(), "0.0.0");
    EXPECT_EQ(LaunchDate.Get(), DateTime(1970, 1, 1));
    EXPECT_EQ(ThirdAccountBean.Get(), std::nullopt);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SaveFileTest, EveryTypeSurvivesARestartExactly) {
    const auto expectKept = [this]<class T>(const T& value) {
        Save("Key", value);
        Restart();
        EXPECT_TRUE(Load("Key", T{}) == value) << host::ReadFile(file).value_or("");
        // A value that can't be read gives the default, which equals the value itself for the
        // empty optional, so only the log tells them apart.
        EXPECT_EQ(TakeLog(host::LogType::Warning).size(), 0u);
    };
    expectKept(true);
    expectKept(INT32_MIN);
    expectKept(UINT32_MAX);
    expectKept(int64_t{INT64_MAX});
    expectKept(0.1f);
    expectKept(1.0 / 3);
    // JSON has no number for infinity, so this needs a form of its own.
    expectKept(-HUGE_VAL);
    expectKept(std::string("\"quoted\"\n\\ 数字 ") + '\0');
    expectKept(std::optional<std::string>(""));
    expectKept(std::optional<std::string>());
    // One tick past a full second, which a format of whole seconds would lose.
    expectKept(DateTime::FromTicks(DateTime(2024, 2, 29, 23, 59, 58).Ticks() + 1));
    expectKept(GLanguage::Romansh);
    expectKept(std::vector<int64_t>{1749988800123, -1});
    expectKept(std::vector<EventInfo>{{7, 1, UINT32_MAX, "/a b"}, {3, 4, 5, ""}});
}

TEST_F(SaveFileTest, OnlyItsOwnerCanReadIt) {
    AccountToken.Set("secret");
    // The copy save.json.good comes from a start that read the file, so a second start and a read
    // are needed first.
    Restart();
    AccountToken.Get();
    for (const fs::path& path : {options.dataFolder, file, options.dataFolder / "save.json.good"}) {
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
    }
}

TEST_F(SaveFileTest, MemoryIsTheAuthorityWhileTheAppRuns) {
    Coin.Set(5);
    Hint.Set(7);
    fs::remove(file);
    // Hint holds 7 already, but setting it again writes all values, so Coin is back in the file.
    Hint.Set(7);
    Restart();
    EXPECT_EQ(Coin.Get(), 5);

    Delete("Coin");
    EXPECT_EQ(Coin.Get(), 0);
    Delete("Hint");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SaveFileTest, ValuesWrittenTogetherReachTheFileTogetherAtTheEnd) {
    Coin.Set(5);
    const auto before = host::ReadFile(file);
    {
        const WriteTogether outer;
        Coin.Set(6);
        {
            const WriteTogether inner;
            Hint.Set(7);
            Delete("Coin");
        }
        EXPECT_EQ(host::ReadFile(file), before) << "only the outermost end writes";
        EXPECT_EQ(Hint.Get(), 7) << "memory has it at once";
        Coin.Set(8);
    }
    const std::optional<host::Json> written = host::ParseJson(host::ReadFile(file).value_or(""));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->value("Coin", 0), 8);
    EXPECT_EQ(written->value("Hint", 0), 7);

    { const WriteTogether unchanged; }
    fs::remove(file);
    { const WriteTogether unchanged; }
    EXPECT_FALSE(fs::exists(file)) << "a batch without a change writes nothing";
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideForTheLastGoodStart) {
    RestartWithFile("[1]");
    EXPECT_EQ(Hint.Get(), 1);
    EXPECT_TRUE(Logged("the defaults"));

    Coin.Set(40);
    Restart();
    // Only the save file gets the 41. The copy stays at the 40 of the last start, which is what
    // the recovery returns.
    Coin.Add(1);
    RestartWithFile("{\"Coin\": 4");
    EXPECT_EQ(Coin.Get(), 40);
    EXPECT_TRUE(Logged("the copy from the last good start"));
    Restart();
    EXPECT_EQ(Coin.Get(), 40) << "the recovery lasts without a further write";

    // Each damaged file gets the next number, so a later one doesn't overwrite an earlier one.
    EXPECT_EQ(host::ReadFile(file.string() + ".damaged-1"), "[1]");
    EXPECT_EQ(host::ReadFile(file.string() + ".damaged-2"), "{\"Coin\": 4");
}

TEST_F(SaveFileTest, AValueOfTheWrongTypeCostsOnlyItself) {
    // Coin is the only good value. The others are a text, a number beyond 32 bits and a list entry
    // without all its fields, and each falls back to its default.
    RestartWithFile(R"({"Coin": 9, "Hint": "many", "PlayerRank": 99999999999, "ListEventInfo": [{"id": 1}]})");
    EXPECT_EQ(Coin.Get(), 9);
    EXPECT_EQ(Hint.Get(), 1);
    EXPECT_EQ(PlayerRank.Get(), 1);
    EXPECT_TRUE(ListEventInfo.Get().empty());
}

// The file may be edited to the limits of its numbers, and the next game must not wrap around them.
TEST_F(SaveFileTest, ACounterStopsAtTheLimitsOfItsNumber) {
    RestartWithFile(R"({"LaunchTime": 2147483647, "LaunchDay": -2147483648, "TotalPlaySecond": -2147483648})");
    LaunchTime.Add(1);
    LaunchDay.Add(-1);
    TotalPlaySecond.Add(-1);
    EXPECT_EQ(LaunchTime.Get(), 2147483647);
    EXPECT_EQ(LaunchDay.Get(), -2147483648);
    EXPECT_EQ(TotalPlaySecond.Get(), 0) << "an amount that can't fall below 0 reads as 0";
    // A counter at its limit still moves the other way: 2147483647 - 7.
    LaunchTime.Add(-7);
    EXPECT_EQ(LaunchTime.Get(), 2147483640);
}

TEST_F(SaveFileTest, AFullDiskLeavesTheOldFileWhole) {
    Coin.Set(5);
    const auto before = host::ReadFile(file);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // No file may grow past 8 bytes, which makes the write fail as a full disk would.
    const rlimit tiny{8, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves a
    // plain error from the write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Coin.Set(6);
    // Lifted before the checks, since the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(host::ReadFile(file), before);
    EXPECT_EQ(TakeLog(host::LogType::Error).size(), 1u);
    // Writes everything in memory, so the 6 that failed reaches the file too.
    Hint.Set(2);
    Restart();
    EXPECT_EQ(Coin.Get(), 6) << "the next write that works catches up";
}

// A disk that stays full fails every change, and the player should hear of it once, not at each of them.
TEST_F(SaveFileTest, AFailedWriteIsReportedOnceUntilAWriteWorksAgain) {
    std::vector<std::error_code> reported;
    SaveFile save(options.dataFolder / "other.json", [&](std::error_code error) { reported.push_back(error); });
    save.Set("Coin", 1);
    {
        const host::TinyFileSizeLimit full;
        // 26 failed writes, from 2 to 27, but one report.
        for (int coins = 2; coins < 28; ++coins) save.Set("Coin", coins);
    }
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], std::errc::file_too_large);

    save.Set("Coin", 28);
    EXPECT_NE(host::ReadFile(options.dataFolder / "other.json").value_or("").find("28"), std::string::npos);
    {
        const host::TinyFileSizeLimit full;
        save.BeginBatch();
        save.Set("Coin", 29);
        save.Set("Hint", 3);
        // The batch fails as one write and Coin 30 as another, which with the 26 above makes 28
        // logged errors but a single new report.
        save.EndBatch();
        save.Set("Coin", 30);
    }
    EXPECT_EQ(reported.size(), 2u) << "again once a write has worked in between";
    EXPECT_EQ(TakeLog(host::LogType::Error).size(), 28u);
}

TEST_F(SaveFileTest, ToolsReachKeysByName) {
    SetJson("CurLanguage", "German");
    SetJson("LaunchDate", "2025-06-14");
    EXPECT_EQ(CurLanguage.Get(), GLanguage::German);
    EXPECT_EQ(LaunchDate.Get(), DateTime(2025, 6, 14));
    EXPECT_EQ(GetJson("Hint"), 1);
    EXPECT_THROW(SetJson("Coin", "5"), std::invalid_argument);
    EXPECT_THROW(GetJson("Coins"), std::invalid_argument);
}

/// Counts up in the file for ever, and tells the pipe each number before it writes it.
/// The child is a copy of the test program, so nothing may leave this function but the end of the process.
[[noreturn]] void SaveUntilKilled(const fs::path& path, int pipe) try {
    SaveFile save(path);
    // A long file gives the kill a chance to strike in the middle of a write.
    save.Set("Board", std::string(20'000, 'x'));
    for (int count = save.Find("Count")->get<int>() + 1; write(pipe, &count, sizeof count) > 0; ++count) {
        save.Set("Count", count);
    }
    _exit(1);
} catch (...) {
    _exit(2);
}

TEST(SaveFileKillTest, AKilledProcessLeavesTheLastOrTheLastButOneWrite) {
    const host::TemporaryFolder folder;
    const fs::path path = folder.Path() / "save.json";
    // The child reads Count before its first write of it, so the key has to exist.
    SaveFile(path).Set("Count", 0);
    std::mt19937 random(1);

    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(path, ends[1]);
        // While this end is open, the last read below would never see the end of the pipe and
        // would hang.
        close(ends[1]);

        // A child that hangs before its first write fails the test instead of stopping it.
        pollfd ready{.fd = ends[0], .events = POLLIN};
        int last = 0;
        const bool started = poll(&ready, 1, 30'000) == 1 && read(ends[0], &last, sizeof last) > 0;
        // The kill falls up to 2 ms after the first number, so it strikes at different points of a
        // write.
        const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 2000);
        while (started && std::chrono::steady_clock::now() < moment) continue;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &last, sizeof last) > 0) continue;
        close(ends[0]);
        // Checked only after the child and the pipe are gone, so a failure leaves neither behind.
        ASSERT_TRUE(started) << "round " << round;

        // Read without SaveFile, whose recovery would hide a torn file.
        const std::optional<host::Json> saved = host::ParseJson(host::ReadFile(path).value_or(""));
        ASSERT_TRUE(saved) << "round " << round;
        ASSERT_EQ(saved->value("Board", "").size(), 20'000u) << "round " << round;
        const int count = saved->at("Count");
        // After the number 57 the file holds 57 if the write was finished and 56 if not.
        ASSERT_TRUE(count == last || count == last - 1) << count << " after write " << last;
    }
}

}  // namespace
}  // namespace sumlace
