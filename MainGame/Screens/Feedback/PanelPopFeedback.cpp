/*
 * Runs the feedback popup: it gathers the message, the address and the picture paths into a form
 * and hands it to a FeedbackSubmission, which reports back through OnSubmissionEnd. While that
 * runs, the submit button is off and a loading popup lies on top. ResetLoading undoes both,
 * whatever the result. After a failure the panel stays open with its contents, so the player can
 * try again, and after a success it closes.
 */
#include "MainGame/Screens/Feedback/PanelPopFeedback.h"

#include <cmath>
#include <numbers>

#include "Host/Controls/InputField.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Screens/Feedback/FeedbackPictures.h"
#include "MainGame/Screens/Feedback/MessageField.h"
#include "MainGame/Screens/Game/PanelPopLoading.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr float ShakeSeconds = 1;
constexpr float ShakeDistance = 6;
// Counts half waves: 10 times pi makes five full swings to and fro.
constexpr float ShakeSwings = 10;

}  // namespace

SUMLACE_PANEL(PanelPopFeedback);

void PanelPopFeedback::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("TextMessage", _textMessage);
    bind("MessageField", _message);
    bind("TextCharacterCount", _textCharacterCount);
    bind("FeedbackImgLayout", _pictures);
    bind("InputEmail", _inputEmail);
    bind("BtnClear", _btnClear);
    bind("TextSubmitWarning", _textSubmitWarning);
    bind("BtnSubmit", _btnSubmit);
}

void PanelPopFeedback::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopFeedback::OnBtnCloseClick);
    _message->InputContent->OnValueChanged.Add(this, [this](const std::string&) { RefreshCharacterCount(); });
    _btnClear->OnClick.Add(this, &PanelPopFeedback::OnBtnClear);
    _btnSubmit->OnClick.Add(this, &PanelPopFeedback::OnBtnSubmitClick);
}

void PanelPopFeedback::OnOpen() {
    CoinService::Instance().RefreshShowState();
    RefreshCharacterCount();
    // Only to have the device registered by the time that something is sent.
    NetInfoService::Instance().GetLocalAccountToken(this, [](const std::string&) {});
}

void PanelPopFeedback::OnClose() {
    CoinService::Instance().RefreshShowState(/*refresh=*/true, /*under=*/true);
}

// The limit is the service's, and counts bytes.
bool PanelPopFeedback::IsMessageTooLong() const {
    return std::ssize(_message->Value()) > GameConfig::FeedbackCharacterLimit;
}

void PanelPopFeedback::RefreshCharacterCount() {
    const ColorType usual = ThemeService::Instance().GetThemeColor(ColorType::ItemViceDark);
    // Dark red can't be read on the dark look's blue.
    const ColorType warning = ThemeService::Instance().IsDark() ? ColorType::DataIncrease : ColorType::WrongVice;
    // A message exactly at the limit still has the usual colour and can be sent.
    _textCharacterCount->RefreshColor(IsMessageTooLong() ? warning : usual);
    _textCharacterCount->RefreshTextContent(
        Util::Format("{0}/{1}", _message->Value().size(), GameConfig::FeedbackCharacterLimit));
}

bool PanelPopFeedback::CheckEmail() const {
    // An empty field counts as no valid address.
    return !_inputEmail->Value().empty() && Util::IsEmail(_inputEmail->Value());
}

void PanelPopFeedback::ShowMessage(ColorType colour, std::string_view languageKey, bool animation) {
    _textMessage->RefreshColor(colour);
    _textMessage->RefreshLocalizationText(languageKey);
    _textMessage->SetActive(true);
    // Brings a shake that is still running to its end, where the offset is 0. Otherwise the
    // position read below could be one from the middle of a swing, and the line would stay
    // displaced.
    _messageAni.Complete();
    if (!animation) return;

    const host::Vec2 rest = _textMessage->Object().AnchoredPosition();
    const auto swing = [this, rest](float progress) {
        // The swing fades out in a straight line. At progress 0.05 the sine is 1 and the offset 6
        // * 0.95 = 5.7; at progress 1 the factor is 0, so the text ends exactly where it began.
        const float offset =
            ShakeDistance * (1 - progress) * std::sin(progress * ShakeSwings * std::numbers::pi_v<float>);
        _textMessage->Object().SetAnchoredPosition(rest + host::Vec2{offset, 0});
    };
    _messageAni = host::Tweens::Value(this, 0, 1, ShakeSeconds, swing).SetEase(host::Ease::Linear);
}

void PanelPopFeedback::HideMessage() {
    _textMessage->SetActive(false);
}

void PanelPopFeedback::OnBtnCloseClick() {
    SoundManager::PlaySound("click");
    Controller().PopPanel(false);
}

void PanelPopFeedback::OnBtnClear() {
    // Empties the address alone. The message and the pictures stay.
    _inputEmail->SetValue("");
}

void PanelPopFeedback::OnBtnSubmitClick() {
    SoundManager::PlaySound("click");
    SendFeedbackRequest();
}

void PanelPopFeedback::SendFeedbackRequest() {
    // Set on every attempt, so the warning goes away with the first one that is short enough.
    _textSubmitWarning->SetActive(IsMessageTooLong());
    if (IsMessageTooLong()) return;

    FeedbackSubmission::Form form{_message->Value(), _inputEmail->Value(), _pictures->SelectedImagePath()};
    // A message or a picture is enough to send. An address alone is not.
    if (form.content.empty() && form.imagePaths.empty()) {
        return ToastManager::Instance().ShowToast(GLanguageKey::toast_feedback_content_empty);
    }

    // Stays off until ResetLoading, which keeps a second tap from replacing the submission that is
    // still under way.
    _btnSubmit->SetInteractable(false);
    PanelPopLoadingData loading;
    loading.LoadingText = LanguageService::Instance().GetText(GLanguageKey::feedback_uploading);
    Controller().PushPanel<PanelPopLoading>(UILevel::AlwayTop, false, loading);
    // This must come after the loading popup is pushed: without a connection the submission can
    // fail inside this very call, and ResetLoading then has to find the popup in order to remove
    // it. The emplace also destroys the previous attempt.
    _submission.emplace(std::move(form), [this](bool accepted) { OnSubmissionEnd(accepted); }).SubmitProcess();
}

void PanelPopFeedback::OnSubmissionEnd(bool accepted) {
    // The reply may come after the panel is gone, and then there is no button or popup to reset.
    if (IsDestroyed()) return;
    ResetLoading();
    ToastManager::Instance().ShowToast(accepted ? GLanguageKey::toast_feedback_success
                                                : GLanguageKey::toast_feedback_fail);
    // A frame later, when the loading popup is gone: the coin banner goes by the panel that is second from the top.
    if (accepted) host::PostToMainThread(this, [this] { Controller().PopPanel(false); });
}

void PanelPopFeedback::ResetLoading() {
    Controller().PopTo<PanelPopFeedback>(false);
    _btnSubmit->SetInteractable(true);
}

}  // namespace sumlace
