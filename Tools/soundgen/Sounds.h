#pragma once

#include "Tools/soundgen/Synth.h"

namespace sumlace::soundgen {

/// The score of every sound in the game, under the name that the game plays it by.
std::vector<Sound> AllSounds();

}  // namespace sumlace::soundgen
