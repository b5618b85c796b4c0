#pragma once

/// Randomness for effects and play, not for secrets. On the virtual clock it is the same in every run.
namespace host::Random {

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace host::Random
