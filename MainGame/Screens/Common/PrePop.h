#pragma once

namespace sumlace {

class UIPanel;

/// What the home screen and each new game may put before the player: the invitation to an event, if one is due, and
/// after it the consent dialog. Does nothing while an Event game is the current one.
void CheckPrePop(UIPanel& screen);

/// Asks for advertising consent where the law wants it and the player hasn't answered yet.
void OnGDPRCheck();

}  // namespace sumlace
