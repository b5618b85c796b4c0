/*
 * Builds the unit rows from settings and hands out lists of plain pointers into them, while the
 * table itself keeps ownership. Each lookup copies the full list, keeps the units whose mediation
 * equals the one VynAdSdk reports at that moment, and searches what is left. The same key can
 * therefore lead to a different unit once the mediation changes. Ids are copied into the rows when
 * the table is built, so a setting that changes later does not reach them.
 */
#include "MainGame/Ads/VynSdk/Data/AdConfig.h"

#include <memory>

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Ads/VynSdk/VynAdSdk.h"

namespace sumlace::AdConfig {
namespace {

struct UnitTable {
    UnitTable() {
        Add<BannerData>(AdType::Banner::Default, Mediation::Max, "ads.max_banner_unit");
        Add<InterstitialData>(AdType::Interstitial::Default, Mediation::Max, "ads.max_interstitial_unit");
        Add<RewardedVideoData>(AdType::RewardedVideo::MainRewarded, Mediation::Max, "ads.max_rewarded_unit");
        Add<BannerData>(AdType::Banner::Default, Mediation::Admob, "ads.admob_banner_unit");
        Add<InterstitialData>(AdType::Interstitial::Default, Mediation::Admob, "ads.admob_interstitial_unit");
        Add<RewardedVideoData>(AdType::RewardedVideo::MainRewarded, Mediation::Admob, "ads.admob_rewarded_unit");
    }

    template <class Data>
    void Add(const AdType& adType, Mediation mediation, std::string_view idSetting) {
        rows.push_back(std::make_unique<Data>(adType, host::Settings::String(idSetting), mediation));
    }

    // Held as base pointers because the rows are of different subclasses, and a banner must keep
    // its own Position().
    std::vector<std::unique_ptr<AdData>> rows;
};

bool IsOfCurrentMediation(const AdData* unit) {
    return unit->Mediation == VynAdSdk::GetMediation();
}

}  // namespace

Units AndroidAdDataList() {
    Units units;
    for (const auto& row : host::AppStatic<UnitTable>().rows) units.push_back(row.get());
    return units;
}

Units AdUnitConfigArray() {
    return AndroidAdDataList();
}

Units CurrMediationAdUnitConfigArray() {
    Units units = AndroidAdDataList();
    std::erase_if(units, [](const AdData* unit) { return !IsOfCurrentMediation(unit); });
    return units;
}

Units OppMediationAdUnitConfigArray() {
    Units units = AndroidAdDataList();
    std::erase_if(units, IsOfCurrentMediation);
    return units;
}

const AdData* GetAdData(const AdType& adType) {
    for (const AdData* unit : CurrMediationAdUnitConfigArray()) {
        // Compares addresses, not text: the default banner and the default interstitial both carry
        // the value "Default" and are still different keys.
        if (&unit->AdType == &adType) return unit;
    }
    return nullptr;
}

const AdData* GetAdDataById(std::string_view adUnitId) {
    for (const AdData* unit : CurrMediationAdUnitConfigArray()) {
        // If two units of one network share an id, the one added first wins.
        if (unit->Id == adUnitId) return unit;
    }
    return nullptr;
}

const AdType* GetAdTypeById(std::string_view adUnitId) {
    const AdData* unit = GetAdDataById(adUnitId);
    return unit ? &unit->AdType : nullptr;
}

}  // namespace sumlace::AdConfig
