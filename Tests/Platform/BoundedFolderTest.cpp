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
                written += folder.Write(name, bytes, 4 * BoundedFolder::Footprint(bytes.size()));
            });
        }
    }
    EXPECT_EQ(written, 4);
    const auto files = std::filesystem::directory_iterator(path);
    EXPECT_EQ(std::distance(begin(files), end(files)), 4);
}

}  // namespace
}  // namespace platform
