// One fuzzer: the reader named by SUMLACE_FUZZ_READER, fed by libFuzzer (Tools/fuzz/run.sh).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Tests/Fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const sumlace::fuzz::Reader* reader = sumlace::fuzz::FindReader(SUMLACE_FUZZ_READER);
    if (!reader) {
        std::fprintf(stderr, "There is no reader %s\n", SUMLACE_FUZZ_READER);
        std::abort();
    }
    // An exception that escapes is a finding too: libFuzzer reports it as a crash and keeps the input.
    reader->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
