/*
 * Copies each change of the input into the background text, which gives the scroll area its
 * height, and then scrolls down so that the newest line is in view.
 */
#include "MainGame/Screens/Feedback/MessageField.h"

#include "Host/Controls/InputField.h"
#include "Host/Controls/ScrollView.h"
#include "Host/Graphics/Text.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Extension/UIExtension.h"

namespace sumlace {

HOST_COMPONENT(MessageField);

void MessageField::Bind(host::Binder& bind) {
    bind("InputContent", InputContent);
    bind("ScrollInputContent", _scrollInputContent);
    bind("TextContentBg", _textContentBg);
}

void MessageField::Awake() {
    InputContent->OnValueChanged.Add(this, &MessageField::OnInputContentValueChange);
}

const std::string& MessageField::Value() const {
    return InputContent->Value();
}

void MessageField::OnInputContentValueChange(const std::string& content) {
    // The copy must come first, because the bottom to scroll to depends on the new text's height.
    _textContentBg->SetText(content);
    // The field scrolls back to its caret afterwards, when that is further up.
    UIExtension::ScrollToBottom(*_scrollInputContent);
}

}  // namespace sumlace
