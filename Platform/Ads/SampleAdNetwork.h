#pragma once

#include <map>
#include <string>

#include "Host/Base/Enum.h"
#include "Host/Runtime/Timers.h"
#include "MainGame/Online/Sdk/ParamValue.h"
#include "Platform/Ads/AdCard.h"

namespace platform {

/// Spelled as in the plugin's method names and message types.
HOST_ENUM(SampleFormat, Banner, MRec, Interstitial, OpenAd, Rv);

/// Plays the ad network: it loads any unit that it is asked for after a moment, and shows a sample card for it.
class SampleAdNetwork : public host::Trackable {
public:
    static constexpr double ReplySeconds = 0.25;
    /// False when the settings ask for no fill, and while the app is offline.
    static bool HasFill();

    void Initialize();
    bool IsInitialized() const { return _initialized; }

    /// `position` is the plugin's code for where a banner or medium rectangle goes.
    void Load(SampleFormat format, const std::string& id, int position = 0);
    bool IsReady(const std::string& id) const;
    void Destroy(const std::string& id);

    /// Uses the loaded ad up.
    void ShowFullScreen(SampleFormat format, const std::string& id);
    /// A banner or medium rectangle that is wanted before it has loaded appears when it has.
    void SetViewWanted(const std::string& id, bool wanted);

    /// A page with the state of every unit.
    void ShowDebugger();

private:
    enum class State { Empty, Loading, Ready, NoFill };

    struct Unit {
        SampleFormat format = SampleFormat::Banner;
        State state = State::Empty;
        host::Timer loading;
        int shows = 0;

        int position = 0;
        bool viewWanted = false;
        AdCard view;
    };

    static void Report(SampleFormat format, const std::string& id, const std::string& step,
                       sumlace::ParamDic details = {});
    void FinishLoad(const std::string& id);
    void RefreshView(const std::string& id);
    const char* WhyNotShown(const std::string& id) const;
    void PlayVideo(const std::string& id);

    bool _initialized = false;
    std::map<std::string, Unit> _units;
    AdCard _fullScreen;
    AdCard _debugger;
};

}  // namespace platform
