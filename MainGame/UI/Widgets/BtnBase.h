#pragma once

#include "MainGame/UI/Widgets/BtnBehaviour.h"

namespace sumlace {

/// A button of any shape with an icon, a title or both.
class BtnBase : public BtnBehaviour {
public:
    /// Empty on a button without an icon.
    host::Handle<ImgCommon> ImgIcon;

    /// Lays icon and title out as UIConfig says.
    void RefreshBtnBaseType(BtnBaseType type);
    void RefreshBtnBg(bool isShown);

    void Bind(host::Binder& bind) override;

private:
    void PlaceTitle(const BtnBaseInfo& info);
};

}  // namespace sumlace
