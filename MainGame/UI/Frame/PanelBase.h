#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Widgets/ImgCommon.h"

namespace sumlace {

struct GEvent_Reset_Banner_Layout;
struct GEvent_Reset_Footer_Layout;

/// The frame of every panel. A screen has all of these parts, from top to bottom; a popup has only the dimmed
/// backdrop ImgBgMask and ImgBaseUI.
class PanelBase : public host::Component {
public:
    host::Handle<ImgCommon> ImgBaseBg;
    host::Handle<ImgCommon> ImgBgMask;
    /// Holds all content, and is what the show and hide animations move.
    host::Handle<host::SceneObject> ImgBaseUI;
    /// Only on a screen whose template adds it.
    host::Handle<ImgCommon> ImgBaseHeaderLayoutBg;
    host::Handle<host::SceneObject> ImgBaseHeaderLayout;
    host::Handle<host::SceneObject> ImgBaseBoardLayout;
    /// The place of the banner ad, with a background. Hidden unless the screen's template shows it.
    host::Handle<ImgCommon> ImgBaseFooterLayout;
    /// The same without a background, shown with HaveBannerPlaceHolder.
    host::Handle<host::SceneObject> ImgBaseBannerLayout;
    host::Handle<ImgCommon> ImgBaseFooterLayoutBg;
    bool HaveBannerPlaceHolder = false;

    void CheatResetBannerLayout(const GEvent_Reset_Banner_Layout& event);
    void CheatResetFooterLayout(const GEvent_Reset_Footer_Layout& event);

    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

protected:
    void Awake() override;

private:
    /// A mock-up that a template may carry to be laid out against.
    host::Handle<host::SceneObject> _imgBaseDesign;
};

}  // namespace sumlace
