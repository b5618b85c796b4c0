#pragma once

#include <span>

#include "MainGame/Online/Sdk/ParamValue.h"

// The catalogue of analytics events, in the order of the developers' list.
// clang-format off
#define SUMLACE_MILESTONES(X, family) \
    X(family##_1) X(family##_3) X(family##_5) X(family##_7) X(family##_9) X(family##_10) X(family##_15) \
    X(family##_20) X(family##_30) X(family##_40) X(family##_50) X(family##_60) X(family##_70) X(family##_80) \
    X(family##_90) X(family##_100) X(family##_200) X(family##_300)

#define SUMLACE_ANALYTIC_KEYS(X) \
    X(Ad_total_interstitial_request) X(Ad_total_interstitial_click) X(consent_gdpr_yes) X(consent_gdpr_no) \
    X(Ad_Impression_Revenue) X(Total_Ads_Revenue_001) \
    X(AdLTV_OneDay_Top10Percent) X(AdLTV_OneDay_Top20Percent) X(AdLTV_OneDay_Top30Percent) \
    X(AdLTV_OneDay_Top40Percent) X(AdLTV_OneDay_Top50Percent) X(AdLTV_OneDay_Top60Percent) \
    X(Total_Ads_Revenue_m) X(Total_Ads_Revenue_n) \
    SUMLACE_MILESTONES(X, stage_clear) SUMLACE_MILESTONES(X, relax_clear) SUMLACE_MILESTONES(X, challenge_clear) \
    X(stage_start) X(difficulty_switch) X(stage_restart) X(stage_end) X(stage_end_next_cli) \
    X(prop_get) X(prop_used) X(rate_us_cli) \
    X(event_level_enter) X(event_level_clear) X(event_enter) X(event_finish) \
    X(Notification_granted) X(Notification_rejected) X(Notification_click) \
    X(daily_enter) X(daily_finish) X(daily_fail) X(daily_fail_show)
// clang-format on

namespace sumlace::GAnalyticKey {

#define SUMLACE_DECLARE_KEY(name) inline constexpr char name[] = #name;
SUMLACE_ANALYTIC_KEYS(SUMLACE_DECLARE_KEY)
#undef SUMLACE_DECLARE_KEY

#define SUMLACE_LIST_KEY(name) name,
inline constexpr std::string_view AllKeys[] = {SUMLACE_ANALYTIC_KEYS(SUMLACE_LIST_KEY)};
/// The only events that also go to Facebook.
inline constexpr std::string_view fbLogEventList[] = {SUMLACE_MILESTONES(SUMLACE_LIST_KEY, stage_clear)};
#undef SUMLACE_LIST_KEY

bool IsListed(std::span<const std::string_view> list, std::string_view name);

/// One entry of the developers' list, which shows what a test build has logged.
struct AnalyticKeyItem {
    std::string Name;
    bool Necessary = false;
    bool Logged = false;
    std::optional<ParamDic> Dic;  ///< The parameters with which it was last logged.
};
/// One item for each name.
using AnalyticItemList = std::vector<AnalyticKeyItem>;

/// A fresh developers' list. A name without a row in the analytics tables is not necessary.
AnalyticItemList AllKeyDic();
/// Whether the developers' list leaves the name out.
bool IsAnalyticHide(std::string_view name);

std::string InterstitialLog(int type, int status);
std::string RewardedLog(int type, int status);

}  // namespace sumlace::GAnalyticKey
