#pragma once

#include <string>

#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class ScrollView;
}

namespace sumlace {

/// A key and its value, in a list of a developer popup.
class CellDictionary : public ViewController {
public:
    static void AddTo(host::ScrollView& scroll, std::string key, std::string value);

    void Bind(host::Binder& bind) override;

private:
    host::Handle<TextCommon> _textKey;
    host::Handle<TextCommon> _textValue;
};

}  // namespace sumlace
