#pragma once

namespace host {
class Runtime;
}

namespace sumlace {

/// Plugs in the outside parties, makes the first scene and runs the frame in which the game starts up.
/// Throws what stopped the start-up.
void LaunchGame(host::Runtime& runtime);

}  // namespace sumlace
