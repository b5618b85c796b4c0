#pragma once

#include "Host/Runtime/Routine.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ClipPlayer;
class Text;
}  // namespace host

namespace sumlace {

struct PanelPreloadData : UIPanelData {};

/// The splash screen. While the logo plays it puts a first launch's questions to the player; when both are over it
/// hands on to the tutorial or the home screen.
class PanelPreload : public Panel<PanelPreloadData> {
public:
    void Bind(host::Binder& bind) override;

    /// Shows the privacy notice on a first launch, without waiting for the answer.
    void CheckNotification();

private:
    void OnInit() override;
    void OnOpen() override;
    void OnDisable() override;

    host::Routine InitGameProgress();
    void OnLogoComplete();
    void FinishIfLast();
    void FinishPreload();

    host::Handle<host::ClipPlayer> _imgLogo;
    host::Handle<host::Text> _textVersion;
    /// The logo or the start-up routine has ended, and the other is still to.
    bool _finishFlag = false;
};

}  // namespace sumlace
