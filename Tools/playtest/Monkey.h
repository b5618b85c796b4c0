#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

#include "Host/Base/Geometry.h"

namespace host {
class SceneObject;
}

namespace sumlace::playtest {

class Driver;

/// Plays at random, the same way for the same seed. Before each restart and at the end it has to find its way to the
/// home screen, so a screen that can't be left is a Failure, as an exception out of the game is.
class Monkey {
public:
    /// With a trace, each action, the screen it began on and what it aimed at are written there.
    Monkey(Driver& driver, uint32_t seed, std::ostream* trace = nullptr)
        : _driver(driver), _random(seed), _trace(trace) {}

    void Play(int actions);

private:
    void Act();
    void TapControl();
    void DoubleTapControl();
    void TapAnywhere();
    void DragControl();
    void DragAnywhere();
    void InterruptDrag();
    void Scroll();
    void Type();
    void Pause();
    void ToggleFocus();
    void SolveBoard();
    void SkipDays();
    void Restart();
    void FindTheWayHome();

    size_t Below(size_t bound) { return _random() % bound; }
    host::Vec2 AnyPoint();
    host::Vec2 PointOnAny(const std::vector<const host::SceneObject*>& objects);

    Driver& _driver;
    std::mt19937 _random;
    std::ostream* _trace;
};

}  // namespace sumlace::playtest
