#include "MainGame/UI/Widgets/ShrinkText.h"

#include <algorithm>

#include "Host/Template/Attributes.h"
#include "MainGame/UI/Style/UIConfig.h"

namespace sumlace {
namespace {

/// Below this, four fifths of a size rounds up to the size itself.
constexpr int SmallestSize = 4;

int NextSmallerSize(int size) {
    return (size * 4 + 4) / 5;
}

}  // namespace

void ShrinkText::SetBestFit(bool bestFit) {
    _bestFit = bestFit;
    InvalidateContent();
}

void ShrinkText::SetBestFitLimits(int minSize, int maxSize) {
    _minSize = minSize;
    _maxSize = maxSize;
    InvalidateContent();
}

void ShrinkText::Load(host::Attributes& attributes) {
    Text::Load(attributes);
    _bestFit = attributes.Get<TextShrinkType>("shrink") != TextShrinkType::None;
    _minSize = attributes.Get<int>("minFontSize");
}

std::vector<int> ShrinkText::SizesToTry() const {
    const int minSize = std::max(BestFitMinSize(), SmallestSize);
    std::vector<int> sizes{BestFitMaxSize()};
    while (sizes.back() > SmallestSize && NextSmallerSize(sizes.back()) >= minSize) {
        sizes.push_back(NextSmallerSize(sizes.back()));
    }
    return sizes;
}

host::Text::Content ShrinkText::ChooseContent() const {
    if (!_bestFit) return Text::ChooseContent();

    // A word that is split over two lines reads worse than a smaller one, so that is only the second choice.
    const std::vector<int> sizes = SizesToTry();
    std::optional<int> sizeWithSplitWord;
    for (const int size : sizes) {
        const host::TextFit fit = Fit(GetText(), size);
        if (fit.fits && !fit.breaksWord) return {GetText(), size};
        if (fit.fits && !sizeWithSplitWord) sizeWithSplitWord = size;
    }
    if (sizeWithSplitWord) return {GetText(), *sizeWithSplitWord};
    return {CutToFit(GetText(), sizes.back()), sizes.back()};
}

}  // namespace sumlace
