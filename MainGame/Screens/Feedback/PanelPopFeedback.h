#pragma once

#include <optional>
#include <string_view>

#include "MainGame/Data/Theme/ColorType.h"
#include "MainGame/Screens/Feedback/FeedbackSubmission.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class InputField;
}

namespace sumlace {

class FeedbackPictures;
class MessageField;

struct PanelPopFeedbackData : UIPanelData {};

/// The feedback form: a message, up to three pictures and an address. It keeps them all until they have been accepted.
class PanelPopFeedback : public Panel<PanelPopFeedbackData> {
public:
    /// Whether the address looks like one. The form sends it either way.
    bool CheckEmail() const;
    /// A line above the form, which shakes its head when `animation` is set.
    void ShowMessage(ColorType colour, std::string_view languageKey, bool animation);
    void HideMessage();

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    bool IsMessageTooLong() const;
    void RefreshCharacterCount();

    void OnBtnCloseClick();
    void OnBtnClear();
    void OnBtnSubmitClick();
    void SendFeedbackRequest();
    void OnSubmissionEnd(bool accepted);
    void ResetLoading();

    std::optional<FeedbackSubmission> _submission;
    host::Tween _messageAni;

    host::Handle<TextCommon> _textMessage;
    host::Handle<MessageField> _message;
    host::Handle<TextCommon> _textCharacterCount;
    host::Handle<FeedbackPictures> _pictures;
    host::Handle<host::InputField> _inputEmail;
    host::Handle<BtnBase> _btnClear;
    host::Handle<TextCommon> _textSubmitWarning;
    host::Handle<BtnCommon> _btnSubmit;
};

}  // namespace sumlace
