#pragma once

#include "Host/Runtime/Routine.h"
#include "MainGame/UI/Widgets/BtnBehaviour.h"
#include "MainGame/UI/Widgets/TextBase.h"

namespace sumlace {

/// The large coloured button: a title, with an optional icon and coin before it and a badge at its corner.
class BtnCommon : public BtnBehaviour {
public:
    // All of these are in the shared button templates; a button of its own making may leave any out.
    host::Handle<host::SceneObject> LayoutContent;
    host::Handle<ImgCommon> ImgTitleIcon;
    host::Handle<ImgCommon> ImgCoin;
    host::Handle<ImgCommon> ImgPoint;
    host::Handle<TextBase> TextPoint;
    // A button of its own making may add a picture, and a plate behind the content.
    host::Handle<ImgCommon> ImgCustom;
    host::Handle<host::SceneObject> RTContentBg;

    void RefreshBtnBg(BtnBgType type);
    void RefreshText(ColorType colorType, FontType fontType);

    /// Lays the button out as UIConfig says.
    void RefreshBtnType(BtnType type);
    /// Drops the icon and centres the title.
    void ChangeIconTextToText();
    /// Lets the content be laid out once more, and then fixes the title at the size of the button's type.
    host::Routine DoWaitForFrame();

    void Bind(host::Binder& bind) override;

private:
    void EnableContentLayout(bool enabled);

    BtnType _btnType = BtnType::BtnTextMedium;
};

}  // namespace sumlace
