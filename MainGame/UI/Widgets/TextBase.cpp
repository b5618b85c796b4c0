/*
 * Gives a text one of a few fixed colours.
 */
#include "MainGame/UI/Widgets/TextBase.h"

#include "Host/Template/Templates.h"
#include "MainGame/Core/Util/Util.h"

namespace sumlace {

HOST_COMPONENT(TextBase);

void TextBase::SetColorType(TextColor colorType) {
    constexpr const char* Colors[] = {"FFFFFF", "362414", "F7B638", "DB1F0E"};
    _colorType = colorType;
    // Colors is indexed by TextColor and must keep its order. Other would index past its end, so
    // it is excluded first.
    if (colorType != TextColor::Other) SetColor(Util::ColorHtmlString(Colors[static_cast<size_t>(colorType)]));
}

}  // namespace sumlace
