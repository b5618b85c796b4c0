#pragma once

#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// Goes on the hint button. Pays for a hint with one from the wallet, else with coins, else with a video, and shows
/// which of these the next tap will take.
class HintTool : public ViewController {
public:
    void BuyHint();
    void UpdateView();

    void Bind(host::Binder& bind) override;

protected:
    void Awake() override;

private:
    void OfferVideo();
    void OnVideoEnded(bool isReward);

    host::Handle<host::SceneObject> _imgAdBg;
    host::Handle<TextCommon> _textAdCount;
    host::Handle<host::SceneObject> _imgAdComment;
    host::Handle<host::SceneObject> _imgHintCoinBg;
    host::Handle<TextCommon> _textHintCoinCount;
};

}  // namespace sumlace
