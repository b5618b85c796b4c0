#pragma once

#include <string>

#include "MainGame/UI/Panel/Panel.h"

namespace host {
class Text;
}

namespace sumlace {

struct PanelPopLoadingData : UIPanelData {
    std::string LoadingText;
};

/// A spinner with a message. It has no button: whoever opens it closes it.
class PanelPopLoading : public Panel<PanelPopLoadingData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;

    host::Handle<host::SceneObject> _imgLoading;
    host::Handle<host::Text> _textLoadingMessage;
};

}  // namespace sumlace
