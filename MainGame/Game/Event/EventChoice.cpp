#include "MainGame/Game/Event/EventChoice.h"

#include <algorithm>

#include "Host/Base/Log.h"
#include "MainGame/Core/Util/Util.h"

namespace sumlace {

// Each event fetched is a download held in memory, then a folder and an archive kept until it ends, which its pack may
// put far off. So a kept event that is still to run is always updated, but a new one is taken only while there is room
// for it. One that has ended takes no room: its folder goes at the next start, and fetching it again would only bring
// it back for that.
EventChoice::EventChoice(const std::vector<EventInfo>& saved, const std::vector<int64_t>& ended, uint32_t now,
                         size_t limit)
    : _ended(ended.begin(), ended.end()), _limit(limit) {
    for (const EventInfo& event : saved) {
        if (now > event.EventEndTime) {
            _ended.insert(event.id);
        } else {
            _kept.insert(event.id);
        }
    }
    _room = _limit - std::min(_limit, _kept.size());
}

// An ended event is remembered as long as the list names it, enabled or not: forgotten, it would be fetched again as
// soon as the list enabled it.
EventChoice::Verdict EventChoice::Judge(int id, int enable) {
    const bool ended = _ended.contains(id);
    if ((enable != 1 && !ended) || !_judged.insert(id).second) return Verdict::Ignored;
    if (ended) return Verdict::Ended;
    const bool isKept = _kept.contains(id);
    // The first bound matters only for a saved list that is longer than the limit, as an edited save may be.
    if (_fetched >= _limit || (!isKept && _room == 0)) {
        ++_leftOut;
        return Verdict::LeftOut;
    }
    if (!isKept) --_room;
    ++_fetched;
    return Verdict::Fetch;
}

void EventChoice::LogLeftOut() const {
    if (_leftOut == 0) return;
    host::Log::Warning(
        Util::Format("{0} events of the list are not fetched: the device keeps {1} events at most", _leftOut, _limit));
}

}  // namespace sumlace
