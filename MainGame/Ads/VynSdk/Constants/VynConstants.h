#pragma once

namespace sumlace {

/// The remote switches that the mediation layer reads through the plugin.
namespace VynRemoteConfigKeys {

inline constexpr char AdSdkMediation[] = "ad_md_style";
inline constexpr char AdSdkEnableBanner[] = "adsdk_enable_banner";
inline constexpr char AdSdkEnableMRec[] = "adsdk_enable_mrec";
inline constexpr char AdSdkEnableInterstitial[] = "adsdk_enable_interstitial";
inline constexpr char AdSdkEnableRewarded[] = "adsdk_enable_rewarded";

}  // namespace VynRemoteConfigKeys

/// Why an ad that was asked for was not shown.
namespace VynAdShowLimitation {

inline constexpr char ADNotReady[] = "Ad Not Ready";

}  // namespace VynAdShowLimitation

/// The ad-revenue events that the plugin reports to the attribution service.
namespace VynAdEvents {

inline constexpr char EventTop10[] = "AdLTV_OneDay_Top10Percent";
inline constexpr char EventTop20[] = "AdLTV_OneDay_Top20Percent";
inline constexpr char EventTop30[] = "AdLTV_OneDay_Top30Percent";
inline constexpr char EventTop40[] = "AdLTV_OneDay_Top40Percent";
inline constexpr char EventTop50[] = "AdLTV_OneDay_Top50Percent";
inline constexpr char EventTop60[] = "AdLTV_OneDay_Top60Percent";
inline constexpr char EventADImpressionRevenue[] = "Ad_Impression_Revenue";
inline constexpr char EventTotalAdsRevenue[] = "Total_Ads_Revenue_001";
inline constexpr char EventTotalAdsRevenueM[] = "Total_Ads_Revenue_m";
inline constexpr char EventTotalAdsRevenueN[] = "Total_Ads_Revenue_n";

}  // namespace VynAdEvents

}  // namespace sumlace
