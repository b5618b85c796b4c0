#include "MainGame/Screens/Settings/PanelPopSetting.h"

#include "Host/Runtime/Application.h"
#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Screens/Settings/CellSettingContent.h"
#include "MainGame/Screens/Settings/DeveloperButtons.h"
#include "MainGame/Screens/Settings/SettingsEntries.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

namespace Tweens = host::Tweens;

constexpr float SlideDistance = 900;
constexpr float SlideSeconds = 0.2f;
constexpr float FadeSeconds = 0.1f;

host::Color BackdropColor() {
    return ThemeService::Instance().IsDark() ? host::Color{0, 0, 0, 0.9f} : host::Color{1, 1, 1, 0.96f};
}

}  // namespace

SUMLACE_PANEL(PanelPopSetting);

void PanelPopSetting::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("CellSound", _cellSound);
    bind("CellVibrate", _cellVibrate);
    bind("CellStatistics", _cellStatistics);
    bind("CellLanguage", _cellLanguage);
    bind("CellFeedback", _cellFeedback);
    bind("CellRateUs", _cellRateUs);
    bind("CellAbout", _cellAbout);
    bind("BtnContinue", _btnContinue);
    bind("ImgGameLogo", _imgGameLogo);
    bind("TextVersionCode", _textVersionCode);
    bind("DeveloperButtons", _developerButtons);
    bind("ElementHolder", _elementHolder);
}

void PanelPopSetting::OnInit() {
    _btnContinue->OnClick.Add(this, &PanelPopSetting::OnBtnCloseClick);
    _imgGameLogo->OnClick.Add(this, &PanelPopSetting::OnBtnCloseClick);
    _cellSound->BtnSetting->OnClick.Add(this, &PanelPopSetting::OnBtnSoundClick);
    _cellVibrate->BtnSetting->OnClick.Add(this, &PanelPopSetting::OnBtnVibrateClick);

    const auto link = [this](CellSettingContent& cell, void (*open)(const UIController&)) {
        cell.BtnSetting->OnClick.Add(this, [this, open] { open(Controller()); });
    };
    link(*_cellStatistics, SettingsEntries::OnBtnStatisticsClick);
    link(*_cellLanguage, SettingsEntries::OnBtnLanguageClick);
    link(*_cellFeedback, SettingsEntries::OnBtnFeedbackClick);
    link(*_cellRateUs, SettingsEntries::OnBtnRateUsClick);
    link(*_cellAbout, SettingsEntries::OnBtnAboutClick);
}

void PanelPopSetting::OnOpen() {
    CoinService::Instance().RefreshShowState();
    Base().ImgBaseBg->SetColor(BackdropColor());
    _textVersionCode->RefreshTextContent(Util::Format("v{0}", host::Application::Version()));
    _developerButtons->RefreshVisibility();
    RefreshSwitch();
}

void PanelPopSetting::OnClose() {
    CoinService::Instance().HideBanner();
}

void PanelPopSetting::RefreshSwitch() {
    using host::Sprite;
    _cellSound->ImgIcon->SetSprite(Sprite::Load(StatusUtil::SoundOn.Get() ? "ic_sound" : "ic_sound_off"));
    _cellVibrate->ImgIcon->SetSprite(Sprite::Load(StatusUtil::VibrateOn.Get() ? "ic_vibrate" : "ic_vibrate_off"));
}

void PanelPopSetting::OnBtnSoundClick() {
    SettingsEntries::SwitchSound(!StatusUtil::SoundOn.Get());
    RefreshSwitch();
}

void PanelPopSetting::OnBtnVibrateClick() {
    SoundManager::PlaySound(GameConfig::Temp_Btn_Sound);
    SettingsEntries::SwitchVibration(!StatusUtil::VibrateOn.Get());
    RefreshSwitch();
}

void PanelPopSetting::OnBtnCloseClick() {
    SoundManager::PlaySound("click");
    ForceClose();
}

void PanelPopSetting::ForceClose() {
    Controller().PopPanel(false);
}

host::Sequence PanelPopSetting::StartSlide() {
    _slide.Kill();
    host::Sequence slide(this);
    _slide = slide;
    return slide;
}

void PanelPopSetting::ShowAni() {
    _elementHolder->Object().SetAnchoredPosition({0, -SlideDistance});
    _elementHolder->SetAlpha(0);
    Base().ImgBaseBg->SetColor(BackdropColor().WithAlpha(0));
    StartSlide()
        .Append(Tweens::AnchoredMove(_elementHolder->Object(), host::Vertical, 0, SlideSeconds))
        .Join(Tweens::Fade(*_elementHolder, 1, FadeSeconds))
        .Join(Tweens::Tint(*Base().ImgBaseBg, BackdropColor(), FadeSeconds));
}

void PanelPopSetting::HideAni() {
    StartSlide()
        .Append(Tweens::AnchoredMove(_elementHolder->Object(), host::Vertical, -SlideDistance, SlideSeconds))
        .Join(Tweens::Fade(*_elementHolder, 0, FadeSeconds))
        .Join(Tweens::Fade(*Base().ImgBaseBg, 0, SlideSeconds))
        .AppendCallback([this] { ForceClose(); });
}

}  // namespace sumlace
