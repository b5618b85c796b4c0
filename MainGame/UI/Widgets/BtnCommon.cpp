/*
 * Applies the looks of the UIConfig tables to a button: its background sprite, its title's colour
 * and font, and the sizes and visible parts of a BtnType. RefreshBtnType switches the content's
 * layout group on; DoWaitForFrame, run after it, waits a frame, switches the group off and sets
 * the title's size again. The stored _btnType links the two.
 */
#include "MainGame/UI/Widgets/BtnCommon.h"

#include "Host/Layout/LayoutGroup.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Extension/UIExtension.h"

namespace sumlace {

HOST_COMPONENT(BtnCommon);

void BtnCommon::Bind(host::Binder& bind) {
    BtnBehaviour::Bind(bind);
    BindIcon(bind, "ImgTitleIcon", ImgTitleIcon);
    bind.Optional("LayoutContent", LayoutContent);
    bind.Optional("ImgCoin", ImgCoin);
    bind.Optional("ImgPoint", ImgPoint);
    bind.Optional("TextPoint", TextPoint);
    bind.Optional("ImgCustom", ImgCustom);
    bind.Optional("RTContentBg", RTContentBg);
}

void BtnCommon::RefreshBtnBg(BtnBgType type) {
    ImgBtnBg->SetSprite(host::Sprite::Load(UIConfig::DicBtnBg.at(type)));
}

void BtnCommon::RefreshText(ColorType colorType, FontType fontType) {
    TextTitle->RefreshColor(colorType);
    TextTitle->RefreshFontType(static_cast<int>(fontType));
}

void BtnCommon::RefreshBtnType(BtnType type) {
    // Looked up first: a type that the table lacks throws here, before the button has changed.
    const BtnInfo& info = UIConfig::DicBtnInfo.at(type);
    _btnType = type;
    EnableContentLayout(true);
    Object().SetSize(info.VecBtnSize);
    TextTitle->SetActive(info.IsShowText);
    TextTitle->Object().SetSize(info.VecTextSize);
    TextTitle->Object().SetLocalPosition(info.VecTextPos);
    TextTitle->RefreshTextAnchor(info.AnchorText);
    ImgTitleIcon->SetActive(info.IsShowIcon);
    ImgCoin->SetActive(info.IsShowCoin);
}

void BtnCommon::ChangeIconTextToText() {
    // The borders of BtnTextMedium are taken whatever the button's type; _btnType stays as it is.
    const Vec4& board = UIConfig::DicBtnInfo.at(BtnType::BtnTextMedium).VecGroupBoard;
    UIExtension::Border(*LayoutContent, board.x, board.y, board.z, board.w);
    ImgTitleIcon->SetActive(false);
    host::SceneObject& title = TextTitle->Object();
    // Half the content's width, so x is 150 for 300; y is kept.
    title.SetAnchoredPosition({LayoutContent->Size().x / 2, title.AnchoredPosition().y});
}

host::Routine BtnCommon::DoWaitForFrame() {
    co_await host::NextFrame();
    // From here on the group no longer overrides the size that is set next.
    EnableContentLayout(false);
    TextTitle->Object().SetSize(UIConfig::DicBtnInfo.at(_btnType).VecTextSize);
}

void BtnCommon::EnableContentLayout(bool enabled) {
    if (auto* group = LayoutContent->Get<host::LayoutGroup>()) group->SetEnabled(enabled);
}

}  // namespace sumlace
