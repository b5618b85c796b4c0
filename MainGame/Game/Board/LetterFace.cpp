/*
 * Writes a letter on a piece as text or, when a hidden-number sign is given, as the theme's
 * sprite, with only one of the two active. Numbers are then shrunk to the piece's side.
 */
#include "MainGame/Game/Board/LetterFace.h"

#include <algorithm>

#include "Host/Graphics/Image.h"
#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {
namespace {

// Measured on zeros, so that all numbers of one length get the same size.
int FittingFontSize(const host::Text& text, size_t digits, float side) {
    const float room = side * (digits < 3 ? 0.74f : 0.84f);
    const float width = text.Measure(std::string(digits, '0'), text.FontSize()).x;
    // The size only ever shrinks, and the cast rounds down. With side 100, two digits have room
    // 74; if the zeros measure 92.5 at size 50, the factor is 0.8 and the result 40.
    return static_cast<int>(static_cast<float>(text.FontSize()) * std::min(1.0f, room / width));
}

}  // namespace

void LetterFace::Show(LetterData letter, int specialSign, FontType font, float side) const {
    text->SetActive(specialSign <= 0);
    symbol->SetActive(specialSign > 0);
    if (specialSign > 0) {
        symbol->SetSprite(ThemeService::Instance().GetSpecialSignSprite(specialSign));
        return;
    }
    text->RefreshFontType(font);
    text->RefreshTextContent(letter.ToString());
    // Font and text are set first, because the fit counts the digits and measures with what the
    // text then holds.
    if (letter.IsNumber()) text->SetFontSize(FittingFontSize(*text, text->GetText().size(), side));
}

void LetterFace::Hide() const {
    text->SetActive(false);
    symbol->SetActive(false);
}

}  // namespace sumlace
