#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/Game/Rules/LetterData.h"
#include "MainGame/UI/Style/UIConfig.h"

namespace host {
class Image;
}

namespace sumlace {

class TextCommon;

/// What is written on a cell or a tile: a number, an operator, or the symbol that hides a number.
struct LetterFace {
    host::Handle<TextCommon> text;
    host::Handle<host::Image> symbol;

    /// A number too long for the font is set smaller, so that it fits a piece with that side.
    void Show(LetterData letter, int specialSign, FontType font, float side) const;
    void Hide() const;
};

}  // namespace sumlace
