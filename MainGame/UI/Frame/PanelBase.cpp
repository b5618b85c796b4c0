/*
 * Connects a panel's frame to the parts of its template, then sets which areas show as it awakes.
 * Outside product builds it also listens for two bus events that change the heights of the lower
 * areas while the panel is open. Most parts are optional, so their handles are tested before use.
 */
#include "MainGame/UI/Frame/PanelBase.h"

#include "Host/Layout/LayoutElement.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Launch/TestManager.h"

namespace sumlace {

HOST_COMPONENT(PanelBase);

namespace {

// Sets the minimum along with the preferred height, so that a layout short of room doesn't squeeze
// the area below it.
void SetAreaHeight(host::SceneObject& area, float height) {
    auto& element = area.GetOrAdd<host::LayoutElement>();
    element.SetMin(host::Vertical, height);
    element.SetPreferred(host::Vertical, height);
}

}  // namespace

void PanelBase::Load(host::Attributes& attributes) {
    attributes.Read("bannerPlaceHolder", HaveBannerPlaceHolder);
}

void PanelBase::Bind(host::Binder& bind) {
    bind("ImgBaseUI", ImgBaseUI);
    bind.Optional("ImgBaseBg", ImgBaseBg);
    bind.Optional("ImgBgMask", ImgBgMask);
    bind.Optional("ImgBaseHeaderLayoutBg", ImgBaseHeaderLayoutBg);
    bind.Optional("ImgBaseHeaderLayout", ImgBaseHeaderLayout);
    bind.Optional("ImgBaseBoardLayout", ImgBaseBoardLayout);
    bind.Optional("ImgBaseFooterLayout", ImgBaseFooterLayout);
    bind.Optional("ImgBaseBannerLayout", ImgBaseBannerLayout);
    bind.Optional("ImgBaseFooterLayoutBg", ImgBaseFooterLayoutBg);
    bind.Optional("ImgBaseDesign", _imgBaseDesign);
}

// Not left to the first frame: the screen measures its areas as it opens.
void PanelBase::Awake() {
    if (_imgBaseDesign) _imgBaseDesign->SetActive(false);
    // The flag is applied only here; changing it later doesn't show or hide the area.
    if (ImgBaseBannerLayout) ImgBaseBannerLayout->SetActive(HaveBannerPlaceHolder);
    if (TestManager::Instance().Product) return;
    host::EventBus::Register(this, &PanelBase::CheatResetBannerLayout);
    host::EventBus::Register(this, &PanelBase::CheatResetFooterLayout);
}

void PanelBase::CheatResetBannerLayout(const GEvent_Reset_Banner_Layout& event) {
    // The banner's place is one of two areas: the footer area if it is switched on, otherwise the
    // plain one.
    if (ImgBaseFooterLayout && ImgBaseFooterLayout->Object().IsActiveSelf()) {
        SetAreaHeight(ImgBaseFooterLayout->Object(), event.bannerLayout);
    } else if (ImgBaseBannerLayout) {
        SetAreaHeight(*ImgBaseBannerLayout, event.bannerLayout);
    }
}

void PanelBase::CheatResetFooterLayout(const GEvent_Reset_Footer_Layout& event) {
    // Resizes the background part, not ImgBaseFooterLayout, whose height follows the banner event.
    if (ImgBaseFooterLayoutBg) SetAreaHeight(ImgBaseFooterLayoutBg->Object(), event.footerLayout);
}

}  // namespace sumlace
