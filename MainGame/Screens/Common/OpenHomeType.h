#pragma once

namespace sumlace {

/// Where the player comes home from: the preload screen, a game, the event path or the calendar.
enum class OpenHomeType { Init, Classic, Event, Daily };

}  // namespace sumlace
