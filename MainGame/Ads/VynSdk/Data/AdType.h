/*
 * Defines the formats and the shared keys by which ads are requested. Each nested type fixes the
 * format in its constructor, so a key's format always agrees with its type.
 */
#pragma once

#include <string>
#include <string_view>

#include "Host/Base/Enum.h"

namespace sumlace {

// CallsByFormat in VynAdHandler.cpp is indexed by these values, so a change of order or a new
// format must be made there too.
HOST_ENUM(AdFormat, Banner, MRec, Interstitial, OpenAd, RewardedVideo);

/// The key under which the game asks for an ad. Keys are told apart by identity: use the shared ones below.
class AdType {
public:
    struct Banner;
    struct MRec;
    struct Interstitial;
    struct OpenAd;
    struct RewardedVideo;

    // A copy would have another address and would match no unit, so copying is ruled out.
    AdType(const AdType&) = delete;
    AdType& operator=(const AdType&) = delete;

    std::string ToString() const { return host::EnumName(format) + "_" + std::string(value); }

    const AdFormat format;
    // Only a view: the text must outlive the key, as a string literal does.
    const std::string_view value;

protected:
    constexpr AdType(AdFormat format, std::string_view value) : format(format), value(value) {}
};

struct AdType::Banner : AdType {
    constexpr explicit Banner(std::string_view value) : AdType(AdFormat::Banner, value) {}
    static const Banner Default;
};

struct AdType::MRec : AdType {
    constexpr explicit MRec(std::string_view value) : AdType(AdFormat::MRec, value) {}
    static const MRec Default;
};

struct AdType::Interstitial : AdType {
    constexpr explicit Interstitial(std::string_view value) : AdType(AdFormat::Interstitial, value) {}
    static const Interstitial Default;
};

struct AdType::OpenAd : AdType {
    constexpr explicit OpenAd(std::string_view value) : AdType(AdFormat::OpenAd, value) {}
};

struct AdType::RewardedVideo : AdType {
    constexpr explicit RewardedVideo(std::string_view value) : AdType(AdFormat::RewardedVideo, value) {}
    static const RewardedVideo MainRewarded;
};

// Defined out here because each type is still incomplete inside its own body. Being inline gives
// each key one address in the whole program, which the lookup by address relies on.
inline constexpr AdType::Banner AdType::Banner::Default{"Default"};
inline constexpr AdType::MRec AdType::MRec::Default{"Default"};
inline constexpr AdType::Interstitial AdType::Interstitial::Default{"Default"};
inline constexpr AdType::RewardedVideo AdType::RewardedVideo::MainRewarded{"MainRewarded"};

}  // namespace sumlace
