/*
 * Holds the table of remote-config defaults, which FirebaseUtil hands to the SDK before the fetch
 * and searches itself when a fetched value can't be used.
 */
#include "MainGame/Online/Firebase/FirebaseConfig.h"

#include "MainGame/Online/Firebase/GFirebaseKey.h"

namespace sumlace::FirebaseConfig {

const ParamDic& RemoteConfigDefaultDic() {
    using namespace GFirebaseKey;
    // Built once, on the first call, so the returned reference stays valid. The kind of each
    // literal counts: "2" is a text and 60 a whole number, and a getter of FirebaseService for
    // another kind gets zero or empty from that default.
    static const ParamDic defaults = {
        {interstitial_ad_scene, 3},
        {update_window, ""},
        {boolean_gdpr_show, false},
        {boolean_complete_level_change, false},
        {rate_pop_level_show, "2"},
        {ad_first_interstitial_time, 360},
        {ad_enter_interval, 60},
        {ad_done_interval, -1},
        {ab_event_entrance, false},
        {ab_daily_level_choose_pop, false},
        {ad_game_RV_interval, 20},
        {ab_back_home, 10},
        // The rest is read by the ad plugin, not by the game.
        {"AdLTV_OneDay_Top10Percent", 0.4},
        {"AdLTV_OneDay_Top20Percent", 0.3},
        {"AdLTV_OneDay_Top30Percent", 0.2},
        {"AdLTV_OneDay_Top40Percent", 0.1},
        {"AdLTV_OneDay_Top50Percent", 0.08},
        {"AdLTV_OneDay_Top60Percent", 0.05},
        {"adsdk_enable_banner", true},
        {"adsdk_enable_interstitial", true},
        {"adsdk_enable_rewarded", true},
        {"adsdk_enable_mrec", true},
    };
    return defaults;
}

}  // namespace sumlace::FirebaseConfig
