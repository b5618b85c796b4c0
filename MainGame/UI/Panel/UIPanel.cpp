/*
 * Runs a panel through its life: Init once, Open and Show at each push, Close at the end. Opening
 * and closing both go through one transition, which scales the content and fades it together with
 * the backdrop; panels without animation or without the content object take the same hooks at
 * once. CompleteClose is the common end of both ways of closing. The layer order must be set
 * before Open, since the panel's own effects are sorted relative to it.
 */
#include "MainGame/UI/Panel/UIPanel.h"

#include <utility>

#include "Host/Base/Log.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/UI/Anim/ParticleManager.h"
#include "MainGame/UI/Frame/PanelBase.h"
#include "MainGame/UI/Frame/PanelPopBase.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Panel/UIManager.h"

namespace sumlace {
namespace {

constexpr float TransitionSeconds = 0.3f;
// The content shrinks from this scale to 1 as it opens and grows back to it as it closes.
constexpr float HiddenScale = 1.3f;

SortingOrderObjectSettingData ReadSortedObject(const host::TemplateNode& node) {
    if (node.type != "sort") node.Fail("a panel has no use for <" + node.type + ">");
    SortingOrderObjectSettingData setting;
    host::Attributes attributes(node);
    attributes.Read("object", setting.Path);
    attributes.Read("type", setting.Type);
    attributes.Read("order", setting.SortingOrder);
    attributes.CheckAllRead();
    return setting;
}

host::CanvasGroup& GroupOf(host::SceneObject& object) {
    return object.GetOrAdd<host::CanvasGroup>();
}

}  // namespace

PanelBase& UIPanel::Base() const {
    return *_base;
}

PanelPopBase& UIPanel::PopBase() const {
    return *_popBase;
}

std::optional<host::Rect> UIPanel::CardRect() const {
    if (!_popBase || !_popBase->ImgPopBehand) return std::nullopt;
    const host::Rect drawn = _popBase->ImgPopBehand->Object().ScreenRect();
    if (!_uiBase) return drawn;
    // The open and close animations scale the content about its pivot.
    const host::Vec2 pivot = _uiBase->ScreenPosition();
    // Undoes the scale on both corners. With the pivot at 500 and scale 1.3, an edge drawn at 240
    // lies at 500 + (240 - 500) / 1.3 = 300 when open. The x scale serves both axes, because the
    // transition scales them alike.
    const float scale = _uiBase->Scale().x;
    return host::Rect{pivot + (drawn.min - pivot) / scale, pivot + (drawn.max - pivot) / scale};
}

void UIPanel::Load(host::Attributes& attributes) {
    Component::Load(attributes);
    attributes.Read("useBtnCoin", _useBtnCoin);
    attributes.Read("showTabBar", _showTabBar);
    attributes.Read("isPanelPop", _isPanelPop);
    for (const host::TemplateNode& node : attributes.Node().data) _sortedObjects.push_back(ReadSortedObject(node));
}

// Load must have run, as it fills the list of sorted objects whose paths are looked up here.
void UIPanel::Bind(host::Binder& bind) {
    Component::Bind(bind);
    bind.Optional("PanelBase", _base);
    bind.Optional("PanelPopBase", _popBase);
    for (SortingOrderObjectSettingData& setting : _sortedObjects) bind(setting.Path, setting.Object);
}

// Runs once, from UIManager::CreateUI, before any stack holds the panel, so Controller() is still
// empty in these hooks. The data is taken first so that the hooks can use it.
void UIPanel::Init(const UIData& data) {
    _uiBase = Object().FindChild("PanelBase/ImgBaseUI");
    _backdrop = Object().FindChild("PanelBase/ImgBgMask");
    TakeData(data);
    host::EventBus::Register<GEvent_Language_Change>(this, [this](const auto&) { OnLanguageChange(); });
    InitUI(data);
    RegisterUIEvent();
    OnInit();
}

void UIPanel::Open(const UIData& data) {
    // Taken again, because a panel that is already open gets a new record here without another
    // Init.
    TakeData(data);
    OnLanguageChange();
    SetSortingLayer();
    OnOpen();
    ShowAnimation();
}

void UIPanel::Show() {
    SetActive(true);
    OnShow();
}

void UIPanel::GetFocus() {
    OnGetFocus();
}

void UIPanel::LossFocus() {
    OnLossFocus();
}

void UIPanel::OnGetFocus() {
    // A popup leaves the tab bar as the screen beneath it set it, but the coin button follows
    // whichever panel has the focus.
    if (!_isPanelPop) host::EventBus::Send(GEvent_TabBar_Change{_showTabBar});
    host::EventBus::Send(GEvent_BtnCoin_Change{_useBtnCoin});
}

// Uses the animation choice of the push and, unlike a pop, calls no focus hooks. The stack is left
// last, so that hooks which run inside CloseUI still see the controller.
void UIPanel::CloseSelf() {
    UIManager::Instance().CloseUI(*this);
    Controller().TakeOut(*this);
}

void UIPanel::Close(bool destroy) {
    // Stops an opening that is still under way, so that it cannot go on against the close.
    _transition.Kill();
    HideAnimationStart();
    if (!_useAnimation || !_uiBase) return CompleteClose(destroy);

    // A second tap on a button that is fading out must not act again.
    GroupOf(*_uiBase).SetBlocksRaycasts(false);
    StartTransition(0, HiddenScale, host::Ease::InBack).OnComplete([this, destroy] { CompleteClose(destroy); });
}

void UIPanel::CompleteClose(bool destroy) {
    // A callback that fails must not leave a panel on the screen that nothing can close any more.
    if (const auto action = std::exchange(_onClosedAction, {})) host::Guarded("a panel's on-closed callback", action);
    destroy ? Object().Destroy() : SetActive(false);
    if (const auto loader = std::move(_loader)) loader->Unload();
    // Guarded, so that the sorting reset and the last hook still run if OnClose fails.
    host::Guarded("a panel's OnClose", [this] { OnClose(); });
    UIKit::ForceResetSortingLayer();
    HideAnimationComplete();
}

void UIPanel::SetSortingLayer() {
    for (const SortingOrderObjectSettingData& setting : _sortedObjects) {
        if (!setting.Object) continue;
        // A panel placed at 2010 draws a part with order 3 at 2013. If the template brings its own
        // canvas, the layer is 0 and the part's order counts as it stands.
        const int order = _layer + setting.SortingOrder;
        if (setting.Type == RendererType::Partical) {
            ParticleManager::Instance().ChangeSortingOrder(*setting.Object, order, /*showInMask=*/false);
        } else if (auto* canvas = setting.Object->Get<host::Canvas>()) {
            canvas->SetOverridesSorting(true);
            canvas->SetSortingOrder(order);
        }
    }
}

void UIPanel::ShowAnimation() {
    // Here the on-showed callback runs inside Open, and so before OnShow and OnGetFocus.
    if (!_useAnimation || !_uiBase) {
        ShowAnimationStart();
        ShowAnimationComplete();
        return;
    }
    // A panel that closed itself in OnOpen is already fading out.
    if (!UIKit::Table().Contains(*this)) return;

    // The hidden state is set at once, before Show makes the panel active, so that it does not
    // appear at full size first.
    GroupOf(*_uiBase).SetAlpha(0);
    _uiBase->SetScale(HiddenScale);
    if (_backdrop) GroupOf(*_backdrop).SetAlpha(0);
    StartTransition(1, 1, host::Ease::OutBack).OnStart([this] { ShowAnimationStart(); }).OnComplete([this] {
        ShowAnimationComplete();
    });
}

void UIPanel::ShowAnimationComplete() {
    // Copied, because the callback may push this panel again and so replace itself.
    if (const auto action = _onShowedAction) action();
}

// Needs the content object; the backdrop may be missing. Any running transition is stopped first,
// so that two never drive the same scale and alpha.
host::Sequence UIPanel::StartTransition(float toAlpha, float toScale, host::Ease scaleEase) {
    _transition.Kill();
    host::Sequence transition(this);
    transition.Append(host::Tweens::Scale(*_uiBase, toScale, TransitionSeconds).SetEase(scaleEase));
    for (host::SceneObject* faded : {_uiBase.Get(), _backdrop.Get()}) {
        if (!faded) continue;
        // Joined to the scaling, so everything runs side by side and the whole takes 0.3 seconds.
        transition.Join(host::Tweens::Fade(GroupOf(*faded), toAlpha, TransitionSeconds).SetEase(host::Ease::OutQuart));
    }
    // Unscaled time keeps the transition going while the game's time is slowed or stopped.
    _transition = transition.SetUnscaledTime();
    return transition;
}

}  // namespace sumlace
