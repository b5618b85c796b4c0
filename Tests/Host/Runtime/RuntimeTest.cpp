/*
 * Runs the runtime against a clock that the tests move by hand. Many tests queue work that adds
 * letters to the shared trace string, call Advance, and compare the string, so it shows what ran
 * and in which order. Restart ends the running app and starts a new one, which tells what becomes
 * of jobs, handlers and child processes left over. Exceptions thrown in callbacks are expected in
 * the log, where TakeLog finds them.
 */
#include <thread>

#include "Host/Java/Java.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Desktop.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/FolderLock.h"
#include "Host/Runtime/Process.h"
#include "Host/Runtime/Routine.h"
#include "Host/Runtime/Settings.h"
#include "Host/Runtime/Time.h"
#include "Tests/Support/HostTest.h"

namespace host {
namespace {

class RuntimeTest : public HostTest {
public:
    // The default of 7 is what Send<Ping>() delivers when it is given no event.
    struct Ping {
        int value = 7;
    };

    void OnPing(const Ping& ping) { trace += std::to_string(ping.value); }
    void OnPingToo(const Ping&) { trace += 't'; }

protected:
    // The closure copies its letter but reaches trace through the fixture, so it may run only
    // while the fixture lives.
    std::function<void()> Mark(char letter) {
        return [this, letter] { trace += letter; };
    }

    // Fails only after the wait, so the exception comes out of a resumed routine and not out of
    // the call that started it.
    Routine Inner(bool fails) {
        co_await WaitSeconds(1);
        if (fails) throw std::runtime_error("inner");
        trace += 'i';
    }

    // An exception from Inner comes out at the co_await, so a failing run writes 'a' and never
    // 'b'.
    Routine Outer(bool fails) {
        trace += 'a';
        co_await Inner(fails);
        co_await NextFrame();
        trace += 'b';
    }

    std::string trace;
};

TEST_F(RuntimeTest, TimersRunInDueOrderAndEndWithOwnerOrCancel) {
    auto owner = std::make_unique<Trackable>();
    Delay(this, 0.012, Mark('b'));
    Delay(this, 0, Mark('a'));
    Delay(*owner, 1, Mark('x'));
    Delay(this, 1, Mark('y')).Cancel();
    const Timer repeating = Repeat(this, 1, 1, Mark('r'));
    // Even a delay of 0 waits for a frame; it doesn't run inside the call to Delay.
    EXPECT_EQ(trace, "");

    owner.reset();
    Advance(3);
    repeating.Cancel();
    Advance(3);
    // 'a' is due at 0 and 'b' at 0.012, though 'b' was queued first. The repeating timer fires at
    // 1, 2 and 3 seconds, and not in the three seconds after its Cancel.
    EXPECT_EQ(trace, "abrrr");
}

TEST_F(RuntimeTest, OnlyRealTimeRunsWhileTheScaleIsZero) {
    Time::SetScale(0);
    Delay(this, 1, Mark('g'));
    DelayRealTime(this, 1, Mark('r'));
    Advance(5);
    EXPECT_EQ(trace, "r");
    Time::SetScale(1);
    Advance(1);
    // The five seconds at scale 0 didn't count for 'g', which still needed its whole second.
    EXPECT_EQ(trace, "rg");
}

TEST_F(RuntimeTest, AnIdleLoopSleepsUntilTheNextTimer) {
    Advance(1);
    // No value means that nothing is scheduled, so the loop may sleep without a limit.
    EXPECT_EQ(runtime->SecondsUntilNextFrame(), std::nullopt);
    Delay(this, 600, Mark('a'));
    const uint64_t frames = Time::FrameCount();
    Advance(600);
    EXPECT_EQ(trace, "a");
    // The clock leaps to the timer: 600 seconds may cost two frames at most.
    EXPECT_LE(Time::FrameCount() - frames, 2u);
}

TEST_F(RuntimeTest, VirtualTimeWaitsForBackgroundWork) {
    RunInBackground([this] {
        // The yields hold the worker back, so a clock that didn't wait for it could reach the
        // timer first and give "tw".
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
        PostToMainThread(this, Mark('w'));
    });
    Delay(this, 0.01, Mark('t'));
    Advance(0.02);
    EXPECT_EQ(trace, "wt");
}

TEST_F(RuntimeTest, LongJobsTakeTurnsAreDroppedWithTheirOwnerAndCancelledAtQuit) {
    std::atomic<bool> open = false;
    std::atomic<int> running = 0;
    std::atomic<bool> cancelledAtQuit = false;
    std::atomic<bool> ranAfterQuit = false;
    // A cancelled job must leave this wait too, or it would hold up the end of the app.
    const auto waitUntil = [](const std::atomic<bool>& flag, const Cancelled& cancelled) {
        while (!flag && !cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    auto owner = std::make_unique<Trackable>();
    // Keeps the queue of long jobs busy until open is set, so the next two are still waiting when
    // the owner goes.
    RunLongInBackground(this, [&](const Cancelled& cancelled) { waitUntil(open, cancelled); });
    RunLongInBackground(this, [this](const Cancelled&) { PostToMainThread(this, Mark('a')); });
    // Posts in the fixture's name and not the owner's, so an 'x' would appear if the job itself
    // still ran.
    RunLongInBackground(*owner, [this](const Cancelled&) { PostToMainThread(this, Mark('x')); });
    std::atomic<bool> shortJobRan = false;
    RunInBackground([&] { shortJobRan = true; });  // not behind the long ones
    while (!shortJobRan) std::this_thread::yield();
    // Must come before open is set, or the owner's job could get its turn while the owner is
    // alive.
    owner.reset();
    open = true;
    Advance(1);
    EXPECT_EQ(trace, "a");

    // Waits for a flag that only the job behind it sets. As long jobs take turns, nothing but
    // cancellation can end this wait.
    RunLongInBackground(this, [&](const Cancelled& cancelled) {
        ++running;
        waitUntil(ranAfterQuit, cancelled);
        cancelledAtQuit = cancelled();
    });
    RunLongInBackground(this, [&](const Cancelled&) { ranAfterQuit = true; });
    while (running == 0) std::this_thread::yield();
    // The loop above makes sure that the first job has begun; one still in the queue would never
    // record its cancellation.
    Restart();
    EXPECT_TRUE(cancelledAtQuit);
    EXPECT_FALSE(ranAfterQuit);
}

TEST_F(RuntimeTest, RoutinesNestAndEndWithOwnerOrException) {
    auto owner = std::make_unique<Trackable>();
    StartRoutine(this, Outer(false));
    StartRoutine(this, Outer(true));
    StartRoutine(*owner, Outer(false));
    // StartRoutine runs each routine up to its first wait before it returns.
    EXPECT_EQ(trace, "aaa");
    owner.reset();
    Advance(1);
    // After a second the first routine writes 'i', the second throws, and the third has ended with
    // its owner. NextFrame puts 'b' off to a later frame.
    EXPECT_EQ(trace, "aaai");
    Advance(1);
    EXPECT_EQ(trace, "aaaib");
    EXPECT_EQ(TakeLog(LogType::Exception), std::vector<std::string>{"inner"});
}

TEST_F(RuntimeTest, AnExceptionOutOfOneTimerSparesTheNext) {
    Delay(this, 0, [] { throw std::runtime_error("broken"); });
    Delay(this, 0, Mark('a'));
    Advance(0.1);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1u);
}

TEST_F(RuntimeTest, AnExceptionOutOfOneBusHandlerSparesTheOthersAndTheSender) {
    EventBus::Register<Ping>(this, [](const Ping&) { throw std::runtime_error("broken"); });
    EventBus::Register(this, &RuntimeTest::OnPingToo);
    EventBus::Send<Ping>();
    trace += 's';
    // Send calls the handlers before it returns, so 't' comes before 's'.
    EXPECT_EQ(trace, "ts");
    EXPECT_EQ(TakeLog(LogType::Exception), std::vector<std::string>{"broken"});
}

TEST_F(RuntimeTest, TheBusKeepsOrderAndUnregistersOneEqualHandler) {
    EventBus::Register(this, &RuntimeTest::OnPing);
    EventBus::Register(this, &RuntimeTest::OnPingToo);
    EventBus::Register(this, &RuntimeTest::OnPing);
    EventBus::Send<Ping>();
    EventBus::Unregister(this, &RuntimeTest::OnPing);
    EventBus::Send(Ping{1});
    Restart();
    EventBus::Send(Ping{2});
    // The first event gives "7t7". Unregister takes out the earlier of the two equal handlers, so
    // the second gives "t1". After Restart nobody is registered and the 2 goes unheard.
    EXPECT_EQ(trace, "7t7t1");
}

TEST_F(RuntimeTest, ASecondCopyIsKeptOutOfTheDataFolder) {
    // The fixture's own app already holds the lock on this folder.
    EXPECT_THROW(FolderLock{options.dataFolder}, std::runtime_error);
    EXPECT_EQ(status(options.dataFolder).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(RuntimeTest, ABrokenSettingsFileIsNamedWithItsLine) {
    options.settingsFile = folder.Path() / "mine.toml";
    for (const char* line : {"screen_hight = 2000", "screen_height = \"tall\"", "screen_height = = 1"}) {
        WriteFileAtomically(options.settingsFile, std::string("[window]\n") + line);
        try {
            Restart();
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("mine.toml:2"), std::string::npos) << error.what();
        }
    }
    WriteFileAtomically(options.settingsFile, "[window]\nscreen_height = 2000");
    Restart();
    EXPECT_EQ(Settings::Int("window.screen_height"), 2000);
    // A key that the file doesn't mention keeps its default.
    EXPECT_EQ(Settings::String("window.renderer"), "auto");
}

TEST_F(RuntimeTest, OnlyWebAddressesReachTheBrowser) {
    Application::SetUrlOpener([this](const std::string& url) { trace += url; });
    for (const char* url : {"file:///etc/passwd", "--help", "HTTPS://a"}) Application::OpenUrl(url);
    // The scheme is matched whatever its case, and the address is passed on unchanged.
    EXPECT_EQ(trace, "HTTPS://a");
}

TEST_F(RuntimeTest, AProgramGetsItsArgumentsVerbatimAndEndsWithTheApp) {
    bool ended = false;
    ASSERT_TRUE(StartProcess({"echo", "$HOME; ls"}, this, [&](const ProcessResult& result) {
        trace = result.output;
        ended = true;
    }));
    while (!ended) runtime->RunFrame();
    // No shell reads the argument: $HOME isn't expanded and the semicolon starts no second
    // command.
    EXPECT_EQ(trace, "$HOME; ls\n");

    EXPECT_FALSE(StartProcess({"no-such-program"}));
    // Would never end by itself. Restart has to end it, and without calling back, since the
    // callback fails the test.
    ASSERT_TRUE(StartProcess({"sleep", "infinity"}, this, [](const ProcessResult&) { ADD_FAILURE(); }));
    Restart();
}

TEST_F(RuntimeTest, JavaCallsPickTheOverloadByExactTypes) {
    Java::RegisterClass("a.B")
        .Define("kind", [](int) { return std::string("int"); })
        .Define("kind", [](const JavaString& text) { return text.value_or("null"); });
    const JavaRef java = Java::FindClass("a.B");
    EXPECT_EQ(java->Call<std::string>("kind", 1), "int");
    EXPECT_EQ(java->Call<std::string>("kind", "text"), "text");
    EXPECT_EQ(java->Call<std::string>("kind", JavaString()), "null");
    // The value would fit an int, but it isn't converted to find an overload.
    EXPECT_THROW(java->Call("kind", int64_t{1}), JavaError);
    // The result's type must match as well: this overload returns a string.
    EXPECT_THROW(java->Call<int>("kind", 1), JavaError);
    EXPECT_THROW(java->Call("other"), JavaError);
    EXPECT_THROW(Java::FindClass("a.C"), JavaError);
}

TEST(Desktop, TheCultureFollowsTheLocale) {
    EXPECT_EQ(Desktop::CultureOfLocale("zh_TW.UTF-8"), "zh-TW");
    EXPECT_EQ(Desktop::CultureOfLocale("de_DE@euro"), "de-DE");
    // "C" names no language, so English stands in.
    EXPECT_EQ(Desktop::CultureOfLocale("C.UTF-8"), "en");
}

}  // namespace
}  // namespace host
