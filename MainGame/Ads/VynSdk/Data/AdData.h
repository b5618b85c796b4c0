/*
 * Describes one ad unit by its key, its id and its network. The subclasses inherit the
 * constructor, and those for views on the page replace Position() with a field that can be set.
 */
#pragma once

#include <string>
#include <utility>

#include "MainGame/Ads/VynSdk/Constants/AdEnums.h"
#include "MainGame/Ads/VynSdk/Data/AdType.h"

namespace sumlace {

struct IAdData {
    virtual ~IAdData() = default;
};

/// One configured ad unit.
struct AdData : IAdData {
    AdData(const sumlace::AdType& adType, std::string id, sumlace::Mediation mediation)
        : AdType(adType), Id(std::move(id)), Mediation(mediation) {}

    // Comes from the key and not from the subclass, so a unit built with another format's key
    // would be loaded and shown as that other format.
    AdFormat Format() const { return AdType.format; }
    /// Means nothing for a full-screen ad.
    virtual AdPosition Position() const { return AdPosition::Centered; }

    // A reference, because keys are compared by address. The key must outlive the unit, as the
    // shared constants do.
    const sumlace::AdType& AdType;
    std::string Id;
    sumlace::Mediation Mediation;
    bool AutoLoad = true;
};

struct BannerData : AdData {
    using AdData::AdData;
    AdPosition Position() const override { return BannerPosition; }

    AdPosition BannerPosition = AdPosition::BottomCenter;
};

struct MRecData : AdData {
    using AdData::AdData;
    AdPosition Position() const override { return MrecPosition; }

    AdPosition MrecPosition = AdPosition::BottomCenter;
};

struct InterstitialData : AdData {
    using AdData::AdData;
};

struct OpenAdData : AdData {
    using AdData::AdData;
};

struct RewardedVideoData : AdData {
    using AdData::AdData;
};

}  // namespace sumlace
