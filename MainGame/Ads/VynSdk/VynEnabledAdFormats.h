/*
 * Holds the load switches of four ad formats, with a chained builder that fills its own copy and
 * returns it by value. InitSDK rebuilds them from remote config and does not start the SDK when
 * all four are off.
 */
#pragma once

namespace sumlace {

/// Which ad formats may be loaded. All may, until something says otherwise.
struct VynEnabledAdFormats {
    class Builder;

    // One format is enough: with only MRec on, this is still true.
    bool IsAnyEnabled() const { return IsBannerEnabled || IsMRecEnabled || IsInterEnabled || IsRewardedEnabled; }

    bool IsBannerEnabled = true;
    bool IsMRecEnabled = true;
    bool IsInterEnabled = true;
    bool IsRewardedEnabled = true;
};

class VynEnabledAdFormats::Builder {
public:
    Builder& BannerEnabled(bool enable) { return Set(_formats.IsBannerEnabled, enable); }
    Builder& MRecEnabled(bool enable) { return Set(_formats.IsMRecEnabled, enable); }
    Builder& InterEnabled(bool enable) { return Set(_formats.IsInterEnabled, enable); }
    Builder& RewardedEnabled(bool enable) { return Set(_formats.IsRewardedEnabled, enable); }
    VynEnabledAdFormats Build() const { return _formats; }

private:
    Builder& Set(bool& field, bool enable) {
        field = enable;
        return *this;
    }

    VynEnabledAdFormats _formats;
};

}  // namespace sumlace
