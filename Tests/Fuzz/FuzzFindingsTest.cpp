#include <gtest/gtest.h>

#include "Host/Base/Files.h"
#include "Tests/Fuzz/Readers.h"

namespace sumlace::fuzz {
namespace {

namespace fs = std::filesystem;

// The fuzzers start from the seeds, and every input that once broke a reader is kept among the findings. Both run
// here through the same readers, so a fault that comes back fails the suite, and under the asan preset so does any
// stray read or write.
class FuzzFindingsTest : public testing::TestWithParam<Reader> {};

TEST_P(FuzzFindingsTest, EverySeedAndFindingIsReadSafely) {
    int inputs = 0;
    for (const char* kind : {"Seeds", "Findings"}) {
        const fs::path folder = host::ProgramFolder().parent_path() / "fixtures" / "Fuzz" / kind / GetParam().name;
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_NO_THROW(GetParam().read(host::ReadFile(entry.path()).value()));
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "a reader without seeds";
}

INSTANTIATE_TEST_SUITE_P(, FuzzFindingsTest, testing::ValuesIn(Readers().begin(), Readers().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sumlace::fuzz
