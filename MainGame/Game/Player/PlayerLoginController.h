#pragma once

#include <utility>

#include "MainGame/Game/Player/PlayerData.h"

namespace sumlace {

/// The career figures: days, hours and levels played.
class PlayerLoginController {
public:
    void Init();

    /// Adds the time since the last call to the saved play time, in whole seconds.
    void UpdateLoginTime();
    PlayerGameCareerData GetPlayerGameCareerData() const;
    /// The score and the flag of the best milestone reached.
    std::pair<std::string, std::string> CheckTopData(int data, GameCareerType type) const;

private:
    double _currentTime = 0;
    /// Played but not yet in the saved play time: less than a second.
    double _uncountedSeconds = 0;
};

}  // namespace sumlace
