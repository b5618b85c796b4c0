#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "Host/Base/Files.h"
#include "Platform/Server/BoundedFolder.h"

namespace platform {
namespace {

// Each writer that checks before the others have written would find the room that they are about to take.
TEST(BoundedFolderTest, WritersThatRaceEachOtherStayWithinTheLimitTogether) {
    constexpr int Writers = 16;
    const host::TemporaryFolder temporary;
    const std::filesystem::path path = temporary.Path() / "kept";
    BoundedFolder folder(path);
    const std::string bytes(256 << 10, 'x');
    std::latch ready(Writers);
    std::atomic<int> written = 0;
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < Writers; ++i) {
            writers.emplace_back([&, name = std::to_string(i)] {
                ready.arrive_and_wait();
                written += folder.Write(name, bytes, 4 * BoundedFolder::Footprint(bytes.size())) ==
                           BoundedFolder::Outcome::Written;
            });
        }
    }
    EXPECT_EQ(written, 4);
    const auto files = std::filesystem::directory_iterator(path);
    EXPECT_EQ(std::distance(begin(files), end(files)), 4);
}

// The game saves the player's progress on the same disk, and a save that finds no room there is lost. Free space
// changes as others write, so each margin is far from where it would tip.
TEST(BoundedFolderTest, AFileThatWouldLeaveLessThanTheMarginFreeOnTheDiskIsNotWritten) {
    using Outcome = BoundedFolder::Outcome;
    const host::TemporaryFolder temporary;
    BoundedFolder folder(temporary.Path() / "kept");
    const uint64_t free = std::filesystem::space(temporary.Path()).available;
    ASSERT_GT(free, uint64_t{1} << 30) << "too little room for this test";
    struct Case {
        const char* name;
        uint64_t keepFree;
        size_t size;
        Outcome outcome;
    };
    const Case cases[] = {
        {"no margin", 0, 4096, Outcome::Written},
        {"a margin of more than is free", free + (uint64_t{1} << 30), 1, Outcome::NoRoomOnDisk},
        {"room for the margin, not for the file as well", free - (1 << 20), 16 << 20, Outcome::NoRoomOnDisk},
        {"room for both", free - (256 << 20), 4096, Outcome::Written},
    };
    for (const Case& sent : cases) {
        EXPECT_EQ(folder.Write(sent.name, std::string(sent.size, 'x'), uint64_t{1} << 40, sent.keepFree), sent.outcome)
            << sent.name;
        EXPECT_EQ(std::filesystem::exists(temporary.Path() / "kept" / sent.name), sent.outcome == Outcome::Written)
            << sent.name;
    }
}

}  // namespace
}  // namespace platform
