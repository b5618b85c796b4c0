#pragma once

#include <stdexcept>

namespace host {

/// Something that ships with the game is missing or broken. The message names it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace host
