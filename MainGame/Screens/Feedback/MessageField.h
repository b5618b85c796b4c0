#pragma once

#include <string>

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace host {
class InputField;
class ScrollView;
class Text;
}  // namespace host

namespace sumlace {

/// A text field of many lines that grows with its text inside a scroll area.
class MessageField : public ViewController {
public:
    host::Handle<host::InputField> InputContent;

    const std::string& Value() const;

    void Bind(host::Binder& bind) override;

private:
    void Awake() override;
    void OnInputContentValueChange(const std::string& content);

    host::Handle<host::ScrollView> _scrollInputContent;
    /// An unseen copy of the text, whose height the layout can measure.
    host::Handle<host::Text> _textContentBg;
};

}  // namespace sumlace
