#pragma once

#include <optional>

#include "Host/Graphics/Text.h"

namespace sumlace {

/// A text that, with best fit on, gets smaller until it fits its rectangle and is cut with "..." when it never does.
/// Only what is drawn is cut: GetText stays whole, and a new text or more room starts afresh.
class ShrinkText : public host::Text {
public:
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit);
    /// Half the font size and the font size, unless set.
    int BestFitMinSize() const { return _minSize.value_or((FontSize() + 1) / 2); }
    int BestFitMaxSize() const { return _maxSize.value_or(FontSize()); }
    void SetBestFitLimits(int minSize, int maxSize);

    int VisibleLines() const { return LineCount(); }

    void Load(host::Attributes& attributes) override;

protected:
    Content ChooseContent() const override;

private:
    std::vector<int> SizesToTry() const;

    bool _bestFit = true;
    std::optional<int> _minSize;
    std::optional<int> _maxSize;
};

}  // namespace sumlace
