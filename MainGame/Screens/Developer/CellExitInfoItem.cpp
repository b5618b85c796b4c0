/*
 * Shows a line of text in red or black.
 */
#include "MainGame/Screens/Developer/CellExitInfoItem.h"

#include "Host/Graphics/Text.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(CellExitInfoItem);

void CellExitInfoItem::Bind(host::Binder& bind) {
    bind("TxtLable", _txtLable);
}

void CellExitInfoItem::SetData(std::string text, bool isRed) {
    _txtLable->SetText(std::move(text));
    // Both cases set a colour, so a line used again doesn't keep its earlier red.
    _txtLable->SetColor(isRed ? host::Color{1, 0, 0, 1} : host::Color{0, 0, 0, 1});
}

}  // namespace sumlace
