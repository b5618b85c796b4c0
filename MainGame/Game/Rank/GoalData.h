#pragma once

#include <string>

namespace sumlace {

/// One task of a star, for display. Its bar runs from `offset` to `maxValue`, and `nowValue` may be past the end.
struct GoalData {
    int index = 0;
    std::string title;
    int maxValue = 0;
    int nowValue = 0;
    int offset = 0;

    bool IsMet() const { return nowValue >= maxValue; }
    bool operator==(const GoalData&) const = default;
};

/// A goal as the player last saw it, and as it is now.
struct GoalChangeData {
    GoalData last;
    GoalData now;
};

}  // namespace sumlace
