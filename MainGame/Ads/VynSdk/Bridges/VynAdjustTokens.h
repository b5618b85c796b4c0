#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sumlace {

struct VynAdjustTokenFields {
    using Token = std::optional<std::string>;

    Token Top10Token;
    Token Top20Token;
    Token Top30Token;
    Token Top40Token;
    Token Top50Token;
    Token Top60Token;
    Token ADImpressionRevenueToken;
    Token TotalAdsRevenue001Token;
    Token TotalAdsRevenueFbToken;
    Token TotalAdsRevenueMToken;
    Token TotalAdsRevenueNToken;
};

/// The attribution tokens of the plugin's ad-revenue events. All but the Fb token are sure to be there.
class VynAdjustTokens : public VynAdjustTokenFields {
public:
    class Builder : public VynAdjustTokenFields {
    public:
        Builder& TokenOfTop10(const Token& token) { return Set(Top10Token, token); }
        Builder& TokenOfTop20(const Token& token) { return Set(Top20Token, token); }
        Builder& TokenOfTop30(const Token& token) { return Set(Top30Token, token); }
        Builder& TokenOfTop40(const Token& token) { return Set(Top40Token, token); }
        Builder& TokenOfTop50(const Token& token) { return Set(Top50Token, token); }
        Builder& TokenOfTop60(const Token& token) { return Set(Top60Token, token); }
        Builder& TokenOfAdImpressionRevenue(const Token& token) { return Set(ADImpressionRevenueToken, token); }
        Builder& TokenOfTotalAdsRevenue001(const Token& token) { return Set(TotalAdsRevenue001Token, token); }
        Builder& TokenOfTotalAdsRevenueFb(const Token& token) { return Set(TotalAdsRevenueFbToken, token); }
        Builder& TokenOfTotalAdsRevenueM(const Token& token) { return Set(TotalAdsRevenueMToken, token); }
        Builder& TokenOfTotalAdsRevenueN(const Token& token) { return Set(TotalAdsRevenueNToken, token); }

        /// Throws std::invalid_argument, naming the first event that lacks its token.
        VynAdjustTokens Build() const { return VynAdjustTokens(*this); }

    private:
        Builder& Set(Token& field, const Token& token) {
            field = token;
            return *this;
        }
    };

    struct Slot {
        Token VynAdjustTokenFields::*field;
        const char* pluginSetter;
        const char* event;  ///< Null for the token that may be left out.
    };
    /// Every token, in the order the plugin takes them.
    static std::span<const Slot> Slots();

    /// Event name and token for each required one.
    std::vector<std::pair<std::string, std::string>> GetDic() const;

private:
    explicit VynAdjustTokens(const Builder& builder);
};

}  // namespace sumlace
