/*
 * Arranges a button's icon and title by a row of DicBtnBaseInfo. Both parts are optional, so each
 * is tested before it is touched, and the title's placing depends on how its anchors span the
 * button.
 */
#include "MainGame/UI/Widgets/BtnBase.h"

#include "Host/Template/Templates.h"
#include "MainGame/UI/Extension/UIExtension.h"

namespace sumlace {

HOST_COMPONENT(BtnBase);

void BtnBase::Bind(host::Binder& bind) {
    BtnBehaviour::Bind(bind);
    BindIcon(bind, "ImgIcon", ImgIcon);
}

void BtnBase::RefreshBtnBaseType(BtnBaseType type) {
    // A type without a row, such as Other, keeps the layout that the button already has.
    const auto entry = UIConfig::DicBtnBaseInfo.find(type);
    if (entry == UIConfig::DicBtnBaseInfo.end()) return;
    const BtnBaseInfo& info = entry->second;
    if (ImgIcon) {
        ImgIcon->SetEnabled(info.IsShowIcon);
        ImgIcon->Object().SetAnchoredPosition(info.VecIconPos);
    }
    if (TextTitle) {
        TextTitle->SetEnabled(info.IsShowText);
        TextTitle->RefreshShrinkType(info.ShrinkType);
        PlaceTitle(info);
    }
}

void BtnBase::PlaceTitle(const BtnBaseInfo& info) {
    host::SceneObject& title = TextTitle->Object();
    const Vec4& board = info.VecTextBoard;
    title.SetAnchors(info.AnchorMinText, info.AnchorMaxText);
    if (info.AnchorMinText == host::Vec2{0, 0} && info.AnchorMaxText == host::Vec2{1, 1}) {
        UIExtension::Border(title, board.x, board.y, board.z, board.w);
        return;
    }
    // The anchors share one height here, so the title can't stretch vertically and needs a size of
    // its own: for BtnIconText y is 24 and the height 90.
    title.SetAnchoredPosition({board.x, board.y});
    UIExtension::Left(title, board.x);
    UIExtension::Right(title, board.z);
    title.SetSize(host::Vertical, board.w);
}

void BtnBase::RefreshBtnBg(bool isShown) {
    if (ImgBtnBg) ImgBtnBg->SetEnabled(isShown);
}

}  // namespace sumlace
