#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Server/BuiltOnce.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Each request for a pack drew it again, so a flood of them took every core.
TEST(BuiltOnceTest, ThoseWhoAskWhileAValueIsBuiltShareThatBuild) {
    constexpr int Askers = 16;
    BuiltOnce kept(4);
    std::atomic<int> builds = 0;
    std::latch asking(Askers);
    // Long enough for all the others to ask meanwhile, unless one of them builds too.
    const auto build = [&] {
        const int number = ++builds;
        asking.wait();
        for (int i = 0; i < 100 && builds == 1; ++i) std::this_thread::sleep_for(2ms);
        return std::to_string(number);
    };
    std::vector<std::future<std::string>> values;
    for (int i = 0; i < Askers; ++i) {
        values.push_back(std::async(std::launch::async, [&] {
            asking.count_down();
            return kept.Get("pack", build);
        }));
    }
    for (auto& value : values) EXPECT_EQ(value.get(), "1");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(kept.Get("pack", build), "1");
}

// One lock over every build made the event list wait for the pack of any month that somebody else had asked for.
TEST(BuiltOnceTest, ABuildHoldsUpOnlyThoseWaitingForItsOwnValue) {
    BuiltOnce kept(4);
    std::promise<void> release;
    std::latch building(1);
    auto slow = std::async(std::launch::async, [&] {
        return kept.Get("slow", [&] {
            building.count_down();
            release.get_future().wait();
            return std::string("slow");
        });
    });
    building.wait();
    auto quick = std::async(std::launch::async, [&] { return kept.Get("quick", [] { return std::string("quick"); }); });
    const bool quickCame = quick.wait_for(5s) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(quickCame);
    EXPECT_EQ(quick.get(), "quick");
    EXPECT_EQ(slow.get(), "slow");
}

TEST(BuiltOnceTest, ItKeepsNoMoreThanItsCapacityAndNoFailure) {
    BuiltOnce kept(2);
    int builds = 0;
    const auto build = [&](std::string value) {
        return [&builds, value] {
            ++builds;
            return value;
        };
    };
    for (const char* key : {"a", "b", "c", "c", "b"}) EXPECT_EQ(kept.Get(key, build(key)), key);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(kept.Size(), 2u);
    EXPECT_EQ(kept.Get("a", build("a again")), "a again") << "the longest kept went first";
    EXPECT_EQ(kept.Size(), 2u);

    EXPECT_THROW(kept.Get("x", []() -> std::string { throw std::runtime_error("no assets"); }), std::runtime_error);
    EXPECT_EQ(kept.Get("x", build("x")), "x") << "a failure is not kept";
}

}  // namespace
}  // namespace platform
