#include "MainGame/Screens/Settings/PanelPopRate.h"

#include "Host/Base/Log.h"
#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Feedback/FeedbackManager.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Screens/Feedback/MessageField.h"
#include "MainGame/Screens/Feedback/PlayerProgressInfo.h"
#include "MainGame/Screens/Settings/PanelPopThanks.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/SlideCommon.h"

namespace sumlace {
namespace {

constexpr int TopRating = 5;
constexpr float StarHeightOverForm = 273;

}  // namespace

SUMLACE_PANEL(PanelPopRate);

void PanelPopRate::Load(host::Attributes& attributes) {
    Panel::Load(attributes);
    attributes.Read("rateUsDelay", _rateUsDelay);
    attributes.Read("firstActionTime", _firstActionTime);
    attributes.Read("secondActionTime", _secondActionTime);
}

void PanelPopRate::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("Question", _question);
    bind("LayoutStar", _layoutStar);
    bind("Form", _form);
    bind("MessageField", _message);
    bind("BtnSubmit", _btnSubmit);
}

void PanelPopRate::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopRate::OnBtnCloseClick);
    _btnSubmit->OnClick.Add(this, &PanelPopRate::OnBtnSubmitClick);
    _layoutStar->SlideFinishEvent.Add(this, &PanelPopRate::DealRateResult);
}

void PanelPopRate::OnOpen() {
    // Only to have the device registered by the time that something is sent.
    NetInfoService::Instance().GetLocalAccountToken(this, [](const std::string&) {});
}

void PanelPopRate::OnClose() {
    host::EventBus::Send(GEvent_Rate_Us{.StarCount = 0});
}

void PanelPopRate::DealRateResult(int count) {
    if (std::exchange(_isDealRate, true)) return;
    host::EventBus::Send(GEvent_Rate_Us{.StarCount = count});
    host::Log::Info("rate us:" + std::to_string(count));
    if (count < TopRating) return TurnIntoForm();

    PlatformUtil::RateUs();
    host::Delay(this, _rateUsDelay, [this] { CloseSelf(); });
}

void PanelPopRate::TurnIntoForm() {
    host::Sequence(this)
        .Append(host::Tweens::LocalMove(_layoutStar->Object(), host::Vertical, StarHeightOverForm, _firstActionTime))
        .Join(host::Tweens::Fade(*_question, 0, _firstActionTime))
        .AppendCallback([this] {
            _question->SetActive(false);
            _form->SetActive(true);
        })
        .Append(host::Tweens::Fade(*_form, 1, _secondActionTime));
}

void PanelPopRate::OnBtnCloseClick() {
    SoundManager::PlaySound(GameConfig::Temp_Btn_Sound);
    Controller().PopPanel(false);
}

void PanelPopRate::OnBtnSubmitClick() {
    SoundManager::PlaySound("click");
    const FeedBackData record(FeedBackEntry::RateUs, PlayerProgressInfo(), _message->Value());
    FeedbackManager::Instance().SendRateFeedBackRequest(host::Lifetime::App(), record);
    Controller().PopPanel(false);
    UIController::CreateControllerAndShowPanel<PanelPopThanks>(UILevel::PopUI, false);
}

}  // namespace sumlace
