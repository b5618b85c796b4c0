/*
 * Draws from one shared generator, whose seed is chosen once, when it is made.
 */
#include "Host/Runtime/Random.h"

#include <random>

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Time.h"

namespace host::Random {
namespace {

struct Generator {
    std::mt19937 engine{Time::IsVirtual() ? 1 : std::random_device()()};
};

}  // namespace

int Range(int min, int max) {
    // The integer distribution includes both its ends, hence the `max - 1`: Range(0, 3) gives 0, 1
    // or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(AppStatic<Generator>().engine);
}

float Range(float min, float max) {
    return max <= min ? min : std::uniform_real_distribution(min, max)(AppStatic<Generator>().engine);
}

}  // namespace host::Random
