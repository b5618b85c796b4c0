#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

/// The readers of data that comes from outside, each run the way the game runs it on bytes that arrive. A reader
/// takes the refusals that the game expects, and checks what the game then relies on; anything else escapes as an
/// exception or a sanitizer report. The fuzzers (main.cpp) and FuzzFindingsTest both drive them.
namespace sumlace::fuzz {

struct Reader {
    const char* name;
    void (*read)(std::string_view bytes);
};

std::span<const Reader> Readers();
/// Null for an unknown name.
const Reader* FindReader(std::string_view name);

/// Thrown when what a reader accepted breaks a promise that the game relies on.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace sumlace::fuzz
