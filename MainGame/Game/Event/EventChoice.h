#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "MainGame/Data/Save/EventInfo.h"

namespace sumlace {

/// Which events of the server's list the device fetches, decided entry by entry as the list is read.
class EventChoice {
public:
    enum class Verdict {
        Fetch,
        Ended,    ///< Known to have ended here, enabled or not: not fetched, but still listed.
        LeftOut,  ///< No room under the limit.
        Ignored,  ///< Not enabled, or an id already judged.
    };

    /// Takes nothing, as a list read before the device's events are known must keep nothing.
    EventChoice() = default;
    /// `ended`: the ids of events that ended here and were swept.
    EventChoice(const std::vector<EventInfo>& saved, const std::vector<int64_t>& ended, uint32_t now, size_t limit);

    Verdict Judge(int id, int enable);
    /// A line in the log when the limit left events out.
    void LogLeftOut() const;

private:
    std::set<int> _kept;
    std::set<int64_t> _ended;
    size_t _limit = 0;
    size_t _room = 0;
    std::set<int> _judged;
    size_t _fetched = 0;
    int _leftOut = 0;
};

}  // namespace sumlace
