#pragma once

#include <string>
#include <string_view>

#include "MainGame/UI/Style/ThemedGraphic.h"
#include "MainGame/UI/Style/UIConfig.h"
#include "MainGame/UI/Widgets/ShrinkText.h"

namespace sumlace {

/// The game's text: a colour role, a text style, and a literal or localised string that shrinks to fit.
class TextCommon : public ShrinkText, public ThemedGraphic {
public:
    TextCommon() : ThemedGraphic(*this, ColorType::PrimaryMain) {}

    virtual void RefreshTextContent(std::string text) { SetText(std::move(text)); }
    /// Shows the key's text, and follows the language until another text is set.
    void RefreshLocalizationText(std::string_view languageKey);

    void RefreshFontType(FontType fontType);
    /// For buttons, whose title shrinks to no less than 64% of the style's size.
    void RefreshFontType(int fontTypeIndex);
    void RefreshShrinkType(TextShrinkType shrinkType);
    void RefreshShrinkType(int textShrink) { RefreshShrinkType(static_cast<TextShrinkType>(textShrink)); }
    /// Applies the shrink type that was last given.
    void RefreshShrink();
    void RefreshTextAnchor(AnchorType anchor) { SetAlignment(anchor); }
    void RefreshTextAnchor(int anchor) { SetAlignment(static_cast<AnchorType>(anchor)); }
    void RefreshLineSpace(int lineSpace);
    void RefreshRaycastTarget(bool isTarget) { SetRaycastTarget(isTarget); }
    void RefreshRichText(bool isRich) { SetRichText(isRich); }

    void Load(host::Attributes& attributes) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FollowLanguage();

    FontType _fontType = FontType::TextMid;
    TextShrinkType _shrinkType = TextShrinkType::ShrinkLine;
    std::optional<int> _templateFontSize;
    std::string _languageKey;
    std::string _localizedText;
    bool _listensToLanguage = false;
};

}  // namespace sumlace
