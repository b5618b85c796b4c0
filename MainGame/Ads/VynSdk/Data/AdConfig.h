#pragma once

#include <string_view>
#include <vector>

#include "MainGame/Ads/VynSdk/Data/AdData.h"

/// The table of ad units: a banner, an interstitial and a rewarded video for each network. The ids are settings.
namespace sumlace::AdConfig {

/// The units live as long as the app.
using Units = std::vector<const AdData*>;

Units AndroidAdDataList();
Units AdUnitConfigArray();
/// Those of the network in use, and those of the other one.
Units CurrMediationAdUnitConfigArray();
Units OppMediationAdUnitConfigArray();

// These look among the units of the network in use, and give null when there is no match.
const AdData* GetAdData(const AdType& adType);
const AdData* GetAdDataById(std::string_view adUnitId);
const AdType* GetAdTypeById(std::string_view adUnitId);

}  // namespace sumlace::AdConfig
