#pragma once

#include <string_view>

// The heights to keep free at the top and the bottom of a device's screen. Each has an override for developers, which
// counts in test builds when it is not 0.
namespace sumlace {

namespace HeaderAdjust {
int& CheatHeaderLayout();
int GetAdjustHeight(std::string_view deviceModel = {});
}  // namespace HeaderAdjust

namespace FooterAdjust {
int& CheatFooterLayout();
int GetAdjustHeight(std::string_view deviceModel = {});
}  // namespace FooterAdjust

namespace BannerAdjust {
int& CheatBannerLayout();
int GetAdjustHeight(std::string_view deviceModel = {});
}  // namespace BannerAdjust

}  // namespace sumlace
