#pragma once

#include "Host/Runtime/Timers.h"
#include "Platform/Ads/AdCard.h"

namespace platform {

/// Plays the app-open ad helper. It shows its card only when it is told to, and reports to the object "VelkManager".
class SampleOpenAd : public host::Trackable {
public:
    static void Init();

    void Fetch();
    bool IsAvailable() const { return _available; }
    void ShowIfAvailable();

private:
    bool _available = false;
    host::Timer _fetching;
    AdCard _card;
};

}  // namespace platform
