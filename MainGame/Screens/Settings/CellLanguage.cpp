/*
 * Fills a language row and shows exactly one of its two selection pictures.
 */
#include "MainGame/Screens/Settings/CellLanguage.h"

#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/BtnBase.h"

namespace sumlace {

HOST_COMPONENT(CellLanguage);

void CellLanguage::Bind(host::Binder& bind) {
    bind("BtnBg", _btnBg);
    bind("TextLable", _textLable);
    bind("ImgSelect", _imgSelect);
    bind("ImgUnSelect", _imgUnSelect);
}

void CellLanguage::SetData(std::string lableText, bool isSelect, GLanguage language) {
    // The label is taken by value and moved on, so lableText must not be read after this line.
    _textLable->RefreshTextContent(std::move(lableText));
    SetSelectState(isSelect);
    _gLanguage = language;
}

void CellLanguage::SetSelectState(bool isSelect) {
    _imgSelect->SetActive(isSelect);
    _imgUnSelect->SetActive(!isSelect);
}

}  // namespace sumlace
