#pragma once

#include "MainGame/UI/Panel/UIController.h"

/// What the rows of both settings sheets do. Each plays the click and pushes its popup on the sheet's stack.
namespace sumlace::SettingsEntries {

void OnBtnStatisticsClick(const UIController& stack);
void OnBtnLanguageClick(const UIController& stack);
void OnBtnFeedbackClick(const UIController& stack);
void OnBtnRateUsClick(const UIController& stack);
void OnBtnAboutClick(const UIController& stack);

/// Save the choice, and give a taste of what was just turned on.
void SwitchSound(bool on);
void SwitchVibration(bool on);

}  // namespace sumlace::SettingsEntries
