#include "MainGame/Screens/Settings/SettingsEntries.h"

#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"

namespace sumlace::SettingsEntries {
namespace {

constexpr int VibrationMilliseconds = 50;

void Open(const UIController& stack, const std::string& panelName, bool animation) {
    SoundManager::PlaySound("click");
    stack.PushPanel(panelName, UILevel::PopUI, animation);
}

}  // namespace

void OnBtnStatisticsClick(const UIController& stack) {
    Open(stack, "PanelPopStatistics", /*animation=*/false);
}

void OnBtnLanguageClick(const UIController& stack) {
    Open(stack, "PanelPopLanguage", /*animation=*/true);
}

void OnBtnFeedbackClick(const UIController& stack) {
    Open(stack, "PanelPopFeedback", /*animation=*/true);
}

void OnBtnRateUsClick(const UIController& stack) {
    Open(stack, "PanelPopRate", /*animation=*/true);
}

void OnBtnAboutClick(const UIController& stack) {
    Open(stack, "PanelPopAbout", /*animation=*/true);
}

void SwitchSound(bool on) {
    StatusUtil::SoundOn.Set(on);
    if (on) SoundManager::PlaySound(GameConfig::Temp_Btn_Sound);
}

void SwitchVibration(bool on) {
    StatusUtil::VibrateOn.Set(on);
    if (on) SoundManager::Vibrate(VibrationMilliseconds);
}

}  // namespace sumlace::SettingsEntries
