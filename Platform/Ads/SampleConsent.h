#pragma once

#include <optional>
#include <string>

#include "Platform/Ads/AdCard.h"

namespace platform {

/// Plays the plugin's consent tool. The player's answer is kept in the data folder, so it is asked for only once.
class SampleConsent {
public:
    static bool IsSubjectToGdpr();
    static void SetHasUserConsent(bool consent);

    void Init(const std::string& privacyPolicyLink);
    /// Returns whether the dialog was opened. `force` asks again a player who has answered.
    bool ShowDialog(bool force);

private:
    std::optional<std::string> _privacyPolicyLink;  ///< Nothing before Init.
    AdCard _dialog;
};

}  // namespace platform
