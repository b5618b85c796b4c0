/*
 * Couples a language with its button and selection mark, so that a list can find out which row was
 * clicked and refresh all rows from one current language.
 */
#pragma once

#include <string>

#include "Host/Base/Handle.h"
#include "MainGame/Core/Base/GLanguage.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class Button;
}

namespace sumlace {

/// A row of the language popup.
class CellLanguage : public ViewController {
public:
    GLanguage Language() const { return _gLanguage; }
    // Dereferences the handle, so it may be called only after Bind.
    host::Button& GetBtn() const { return *_btnBg; }

    void SetData(std::string lableText, bool isSelect, GLanguage language);
    void SetSelectState(bool isSelect);
    void RefreshSelectState(GLanguage curlanguage) { SetSelectState(curlanguage == _gLanguage); }

    void Bind(host::Binder& bind) override;

private:
    // Stays None until SetData, and RefreshSelectState compares against it.
    GLanguage _gLanguage = GLanguage::None;
    host::Handle<host::Button> _btnBg;
    host::Handle<TextCommon> _textLable;
    host::Handle<ImgCommon> _imgSelect;
    host::Handle<ImgCommon> _imgUnSelect;
};

}  // namespace sumlace
