#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Host/Base/Enum.h"
#include "Host/Base/Geometry.h"
#include "Host/Base/Handle.h"
#include "Host/Scene/Component.h"
#include "Host/Tween/Tween.h"
#include "MainGame/UI/Panel/IPanel.h"
#include "MainGame/UI/Panel/PanelEvents.h"

namespace sumlace {

class PanelBase;
class PanelPopBase;

HOST_ENUM(RendererType, Partical, Canvas);

/// A part of a panel that draws at a fixed distance from the panel's own sorting order.
struct SortingOrderObjectSettingData {
    std::string Path;
    RendererType Type = RendererType::Canvas;
    int SortingOrder = 0;
    host::Handle<host::SceneObject> Object;
};

/// The life of a screen or popup, from its creation by a push to its destruction. Derive from Panel<Data>.
class UIPanel : public host::Component, public IPanel {
public:
    host::SceneObject& Transform() const final { return Object(); }
    /// Null once the close has completed.
    IPanelLoader* Loader() const final { return _loader.get(); }
    const PanelInfo& Info() const final { return _info; }
    /// The sorting order that the panel got when it was placed; 0 when its template brings its own canvas.
    int Layer() const final { return _layer; }
    /// The stack that holds the panel; none before the first OnOpen and after the panel was popped.
    UIController Controller() const final { return _controller; }

    /// The screen frame.
    PanelBase& Base() const;
    /// The popup frame; only for panels whose template has one.
    PanelPopBase& PopBase() const;
    /// Where the popup's card lies on the screen once it is open, also while it scales in or out; nothing for a
    /// panel without a card. What floats over popups keeps clear of it. As last laid out: a card pushed in this frame
    /// is laid out at its end, or by host::Layout::Flush.
    std::optional<host::Rect> CardRect() const;

    /// Closes this panel wherever it is in its stack, with animation if it was pushed with it.
    void CloseSelf();
    /// Replaces the on-closed callback of the push.
    void OnClosed(std::function<void()> action) { _onClosedAction = std::move(action); }
    const std::function<void()>& OnClosedAction() const { return _onClosedAction; }

    void GetFocus();
    void LossFocus();

    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

protected:
    /// Once, before the first open: the place to wire buttons and bus handlers.
    virtual void OnInit() {}
    /// These two run just before OnInit, for a panel that wants its set-up in steps.
    virtual void InitUI(const UIData& /*data*/) {}
    virtual void RegisterUIEvent() {}
    /// At every open, before OnOpen, and whenever the language changes.
    virtual void OnLanguageChange() {}
    virtual void OnOpen() {}
    virtual void OnShow() {}
    /// When the close completes. Panels that are removed from under the top of a stack don't get it.
    virtual void OnClose() {}
    /// When the object is destroyed, however the panel went. Handles need no clearing.
    virtual void ClearUIComponents() {}

    virtual void OnGetFocus();
    virtual void OnLossFocus() {}
    virtual void ShowAnimationStart() {}
    virtual void ShowAnimationComplete();
    virtual void HideAnimationStart() {}
    virtual void HideAnimationComplete() {}

    void OnDestroy() final { ClearUIComponents(); }

private:
    friend class UIController;

    virtual void TakeData(const UIData& data) = 0;

    void SetLoader(std::unique_ptr<IPanelLoader> loader) final { _loader = std::move(loader); }
    void SetInfo(PanelInfo info) final { _info = std::move(info); }
    void SetLayer(int layer) final { _layer = layer; }
    void SetController(UIController controller) final { _controller = std::move(controller); }
    void Init(const UIData& data) final;
    void Open(const UIData& data) final;
    void Show() final;
    void Close(bool destroy) final;

    void CompleteClose(bool destroy);
    void SetSortingLayer();
    void ShowAnimation();
    host::Sequence StartTransition(float toAlpha, float toScale, host::Ease scaleEase);

    std::unique_ptr<IPanelLoader> _loader;
    PanelInfo _info;
    int _layer = 0;
    UIController _controller;
    std::function<void()> _onClosedAction;
    std::function<void()> _onShowedAction;

    bool _useAnimation = false;
    bool _useBtnCoin = false;
    bool _showTabBar = false;
    bool _isPanelPop = true;
    std::vector<SortingOrderObjectSettingData> _sortedObjects;

    host::Handle<PanelBase> _base;
    host::Handle<PanelPopBase> _popBase;
    host::Handle<host::SceneObject> _uiBase;
    host::Handle<host::SceneObject> _backdrop;
    host::Tween _transition;
};

}  // namespace sumlace
