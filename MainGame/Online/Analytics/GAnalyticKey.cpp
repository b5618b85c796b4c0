/*
 * Builds the developers' list from AllKeys, leaving out hidden names and taking the necessary mark
 * from the analytics tables. The marks are read while AllKeyDic runs, so a list made earlier does
 * not follow the tables.
 */
#include "MainGame/Online/Analytics/GAnalyticKey.h"

#include <algorithm>

#include "MainGame/Data/Tables/TemplateService.h"

namespace sumlace::GAnalyticKey {
namespace {

// The ad table is asked first, the reverse of AnalyticService::AdjustToken. For a name in both
// tables, the mark and the token therefore come from different rows.
bool IsNecessary(std::string_view name) {
    const TemplateService& tables = TemplateService::Instance();
    const AnalyticTemplate* row = tables.GetAdanalyticTemplate().Find(name);
    if (!row) row = tables.GetAnalyticTemplate().Find(name);
    return row && row->necessary;
}

}  // namespace

AnalyticItemList AllKeyDic() {
    AnalyticItemList items;
    for (const std::string_view name : AllKeys) {
        // Entries keep the order of AllKeys and start as not logged, without parameters.
        if (!IsAnalyticHide(name)) items.push_back({.Name = std::string(name), .Necessary = IsNecessary(name)});
    }
    return items;
}

bool IsAnalyticHide(std::string_view name) {
    constexpr std::string_view Hidden[] = {
        AdLTV_OneDay_Top10Percent,   AdLTV_OneDay_Top20Percent,     AdLTV_OneDay_Top30Percent,
        AdLTV_OneDay_Top40Percent,   AdLTV_OneDay_Top50Percent,     AdLTV_OneDay_Top60Percent,
        Ad_total_interstitial_click, Ad_total_interstitial_request, Total_Ads_Revenue_m,
        Total_Ads_Revenue_n,         Total_Ads_Revenue_001,
    };
    return IsListed(Hidden, name);
}

std::string InterstitialLog(int, int) {
    return {};
}

std::string RewardedLog(int, int) {
    return {};
}

// Compares the characters and not the pointers, so names built at run time match too. Case counts.
bool IsListed(std::span<const std::string_view> list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}

}  // namespace sumlace::GAnalyticKey
