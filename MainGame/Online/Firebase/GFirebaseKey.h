/*
 * Names the remote-config values in one place, so that the default table and the code that reads a
 * value share one spelling. A key without an entry in that table has no fallback, and
 * FirebaseService then returns zero or empty.
 */
#pragma once

/// The keys of remote config.
namespace sumlace::GFirebaseKey {

inline constexpr char interstitial_ad_scene[] = "interstitial_ad_scene";
inline constexpr char interstitial_ad_interval[] = "interstitial_ad_interval";
// The text is what gets looked up, and here its case differs from the constant's name.
inline constexpr char update_window[] = "UPDATE_WINDOW";
inline constexpr char boolean_gdpr_show[] = "boolean_gdpr_show";
inline constexpr char boolean_complete_level_change[] = "boolean_complete_level_change";
inline constexpr char rate_pop_level_show[] = "rate_pop_level_show";
inline constexpr char use_amazon_logic[] = "use_amazon_logic";
inline constexpr char ad_first_interstitial_time[] = "ad_first_interstitial_time";
inline constexpr char ad_enter_interval[] = "ad_enter_interval";
inline constexpr char ad_done_interval[] = "ad_done_interval";
inline constexpr char ab_back_home[] = "ab_back_home";
inline constexpr char ab_event_entrance[] = "ab_event_entrance";
inline constexpr char ab_daily_level_choose_pop[] = "ab_daily_level_choose_pop";
inline constexpr char ad_game_RV_interval[] = "ad_game_RV_interval";

}  // namespace sumlace::GFirebaseKey
