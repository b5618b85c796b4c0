/*
 * Keeps one Unit for each ad id and moves it between empty, loading, ready and no fill. Load
 * starts a timer, FinishLoad settles the state and reports it, and then either RefreshView or
 * ShowFullScreen puts a card on screen. Banners and medium rectangles have a card in their own
 * unit, while full-screen ads share _fullScreen, so one at a time can be open. Timers and taps
 * carry the id, not a reference to the unit, which Destroy may have removed.
 */
#include "Platform/Ads/SampleAdNetwork.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Graphics/Image.h"
#include "Host/Graphics/Text.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Settings.h"
#include "Host/Tween/Tweens.h"
#include "Platform/Ads/AdMessages.h"

namespace platform {
namespace {

using host::SceneObject;

// By the plugin's position code.
constexpr host::Vec2 ViewAnchors[] = {{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {1, 0},
                                      {0, 0.5f}, {1, 0.5f},    {0, 1},    {1, 1}};

// Indexed by State in ShowDebugger, so the order must match that enum.
constexpr const char* StateNames[] = {"empty", "loading", "ready", "no fill"};

}  // namespace

bool SampleAdNetwork::HasFill() {
    return !host::Settings::Bool("ads.no_fill") &&
           host::Http::NetworkReachability() != host::Http::Reachability::NotReachable;
}

// Joins the message type from its parts: Banner and "Loaded" give "OnBannerLoadedCallback".
void SampleAdNetwork::Report(SampleFormat format, const std::string& id, const std::string& step,
                             sumlace::ParamDic details) {
    details.insert(details.begin(), {"ad_id", id});
    SendAdMessage("On" + host::EnumName(format) + step + "Callback", std::move(details));
}

void SampleAdNetwork::Initialize() {
    host::Delay(this, ReplySeconds, [this] {
        _initialized = true;
        SendAdMessage("OnSdkInitializedCallback");
    });
}

void SampleAdNetwork::Load(SampleFormat format, const std::string& id, int position) {
    Unit& unit = _units[id];
    unit.format = format;
    // Keeps the index inside ViewAnchors, which has nine entries: 8 is kept, while 9 or -1 becomes
    // 0.
    unit.position = position >= 0 && position < std::ssize(ViewAnchors) ? position : 0;
    // A ready ad stays ready during a reload, so it can still be shown in the meantime.
    if (unit.state != State::Ready) unit.state = State::Loading;
    // Without this, two quick loads of one id would report twice.
    unit.loading.Cancel();
    unit.loading = host::Delay(this, ReplySeconds, [this, id] { FinishLoad(id); });
}

void SampleAdNetwork::FinishLoad(const std::string& id) {
    Unit& unit = _units[id];
    if (HasFill()) {
        unit.state = State::Ready;
        Report(unit.format, id, "Loaded");
    } else {
        unit.state = State::NoFill;
        Report(unit.format, id, "LoadFailed", {{"error", "No fill"}});
    }
    // Opens a view that was wanted before the load, and closes one whose reload found no fill.
    RefreshView(id);
}

bool SampleAdNetwork::IsReady(const std::string& id) const {
    const auto entry = _units.find(id);
    return entry != _units.end() && entry->second.state == State::Ready;
}

void SampleAdNetwork::Destroy(const std::string& id) {
    // The unit leaves the map at once and lives until the end of this function. Its timer must be
    // cancelled, or FinishLoad would create the unit anew through `_units[id]`.
    auto entry = _units.extract(id);
    if (!entry) return;
    entry.mapped().loading.Cancel();
    entry.mapped().view.Close();
}

void SampleAdNetwork::SetViewWanted(const std::string& id, bool wanted) {
    // Creates an empty unit for an unknown id, so the wish is remembered until Load is called.
    _units[id].viewWanted = wanted;
    RefreshView(id);
}

void SampleAdNetwork::RefreshView(const std::string& id) {
    Unit& unit = _units[id];
    if (!unit.viewWanted || unit.state != State::Ready) {
        // Hiding destroys the card but leaves the unit ready, so the next show opens a new card
        // and counts as another show.
        unit.view.Close();
    } else if (!unit.view.IsOpen()) {
        ++unit.shows;
        unit.view.Open("AdBanner");
        const host::Vec2 anchor = ViewAnchors[unit.position];
        // Anchor and pivot are the same point, which keeps the card inside the edge: position 8
        // pins the card's (1, 1) corner to that of its parent.
        unit.view.Root().SetAnchors(anchor, anchor);
        unit.view.Root().SetPivot(anchor);
        unit.view.OnTap("BtnAd", [format = unit.format, id] { Report(format, id, "Clicked"); });
    }
}

// Returns null when the ad may be shown.
const char* SampleAdNetwork::WhyNotShown(const std::string& id) const {
    if (!IsReady(id)) return "Not loaded";
    if (_fullScreen.IsOpen()) return "Another ad is on screen";
    return host::Settings::Bool("ads.display_failure") ? "Display failure" : nullptr;
}

void SampleAdNetwork::ShowFullScreen(SampleFormat format, const std::string& id) {
    // Asked before the state changes below, as an emptied unit would always be "Not loaded".
    const char* error = WhyNotShown(id);
    Unit& unit = _units[id];
    unit.format = format;
    // A ready ad is used up even if showing it fails, so the id has to be loaded again. A unit
    // that is still loading is left alone.
    if (unit.state == State::Ready) unit.state = State::Empty;
    if (error) {
        Report(format, id, "DisplayFailed", {{"error", error}});
        return;
    }

    ++unit.shows;
    const bool isVideo = format == SampleFormat::Rv;
    _fullScreen.OpenFullScreen(isVideo ? "AdRewarded" : "AdInterstitial",
                               [format, id] { Report(format, id, "Closed"); });
    Report(format, id, "Displayed");
    Report(format, id, "Opened");
    if (isVideo) PlayVideo(id);
}

// The card owns the timers, so closing it early takes the reward with it. They run on real time, as the game's time
// stands still behind the card.
void SampleAdNetwork::PlayVideo(const std::string& id) {
    const int seconds = std::clamp(host::Settings::Int("ads.video_seconds"), 1, 60);
    host::Text& countdown = _fullScreen.Widget<host::Text>("TextCountdown");
    countdown.SetText(std::to_string(seconds));
    // With 5 seconds the text starts at 5 and four timers set it to 4, 3, 2 and 1. With 1 second
    // there are none.
    for (int passed = 1; passed < seconds; ++passed) {
        host::DelayRealTime(countdown, passed,
                            [&countdown, left = seconds - passed] { countdown.SetText(std::to_string(left)); });
    }
    host::Tweens::Fill(_fullScreen.Widget<host::Image>("ImgProgress"), 1, seconds)
        .SetEase(host::Ease::Linear)
        .SetUnscaledTime();

    // Only the labels inside BtnAdClose are swapped, so the same button reports "Closed" whether
    // the video was skipped or finished.
    host::DelayRealTime(_fullScreen.Root(), seconds, [this, id] {
        for (const char* name : {"Playing", "BtnAdClose/Skip"}) _fullScreen.Widget<SceneObject>(name).SetActive(false);
        for (const char* name : {"Finished", "BtnAdClose/Collect"})
            _fullScreen.Widget<SceneObject>(name).SetActive(true);
        Report(SampleFormat::Rv, id, "Rewarded", {{"reward_label", "sample"}, {"reward_amount", 1}});
    });
}

void SampleAdNetwork::ShowDebugger() {
    std::string page = _initialized ? "The SDK has started." : "The SDK has not started.";
    // The map keeps the units sorted by id. The page is a snapshot and does not follow later
    // changes.
    for (const auto& [id, unit] : _units) {
        page += fmt::format("\n\n{}: {}, shows: {}\n{}", host::EnumName(unit.format),
                            StateNames[static_cast<int>(unit.state)], unit.shows, id);
    }
    _debugger.OpenModal("AdDebugger");
    _debugger.Widget<host::Text>("TextUnits").SetText(page);
}

}  // namespace platform
