/*
 * Keeps one table that ties each token field to its setter on the plugin's builder and to its
 * event name. The constructor copies the builder's fields and checks them through GetDic, and
 * VynSdkAndroid walks the same table through Slots to hand the tokens over. A new token needs a
 * field, a Builder setter and a row here.
 */
#include "MainGame/Ads/VynSdk/Bridges/VynAdjustTokens.h"

#include <stdexcept>

#include "MainGame/Ads/VynSdk/Constants/VynConstants.h"

namespace sumlace {
namespace {

using Fields = VynAdjustTokenFields;

constexpr VynAdjustTokens::Slot TokenSlots[] = {
    {&Fields::Top10Token, "tokenOfTop10", VynAdEvents::EventTop10},
    {&Fields::Top20Token, "tokenOfTop20", VynAdEvents::EventTop20},
    {&Fields::Top30Token, "tokenOfTop30", VynAdEvents::EventTop30},
    {&Fields::Top40Token, "tokenOfTop40", VynAdEvents::EventTop40},
    {&Fields::Top50Token, "tokenOfTop50", VynAdEvents::EventTop50},
    {&Fields::Top60Token, "tokenOfTop60", VynAdEvents::EventTop60},
    {&Fields::ADImpressionRevenueToken, "tokenOfAdImpressionRevenue", VynAdEvents::EventADImpressionRevenue},
    {&Fields::TotalAdsRevenue001Token, "tokenOfTotalAdsRevenue001", VynAdEvents::EventTotalAdsRevenue},
    {&Fields::TotalAdsRevenueFbToken, "tokenOfTotalAdsRevenueFB", nullptr},
    {&Fields::TotalAdsRevenueMToken, "tokenOfTotalAdsRevenueM", VynAdEvents::EventTotalAdsRevenueM},
    {&Fields::TotalAdsRevenueNToken, "tokenOfTotalAdsRevenueN", VynAdEvents::EventTotalAdsRevenueN},
};

}  // namespace

VynAdjustTokens::VynAdjustTokens(const Builder& builder) : VynAdjustTokenFields(builder) {
    for (const auto& [event, token] : GetDic()) {
        // An absent token and an empty one fail alike, as GetDic turns the first into the second.
        // With just Top10Token set, the second row throws and names EventTop20.
        if (token.empty()) throw std::invalid_argument("Lack of token for event:" + event);
    }
}

std::span<const VynAdjustTokens::Slot> VynAdjustTokens::Slots() {
    return TokenSlots;
}

std::vector<std::pair<std::string, std::string>> VynAdjustTokens::GetDic() const {
    std::vector<std::pair<std::string, std::string>> tokens;
    for (const Slot& slot : TokenSlots) {
        // A null event drops the row, which is how a missing Fb token gets past the constructor's
        // check.
        if (slot.event) tokens.emplace_back(slot.event, (this->*slot.field).value_or(""));
    }
    return tokens;
}

}  // namespace sumlace
