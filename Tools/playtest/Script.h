#pragma once

#include <string>
#include <string_view>

namespace sumlace::playtest {

class Driver;

/// Carries out one line of a script (see docs/playtest.md) and returns what it prints.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace sumlace::playtest
