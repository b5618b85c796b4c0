#pragma once

#include <string>

#include "MainGame/Game/Rules/GameTypes.h"
#include "MainGame/Screens/Common/OpenHomeType.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class DailyEntrance;
class EventEntrance;

struct PanelHomeData : UIPanelData {
    OpenHomeType firstOpen = OpenHomeType::Classic;
};

/// The main menu: the two Classic ladders, today's Daily puzzle, the running event, settings and the theme.
class PanelHome : public Panel<PanelHomeData> {
public:
    void Bind(host::Binder& bind) override;

    void RefreshPanelTheme();
    /// The difficulty's name in the player's language; empty for a value that is none.
    static std::string GetGameLevelText(GameLevel gameLevel);

private:
    void OnInit() override;
    void OnLanguageChange() override;
    void OnOpen() override;

    void OnRelaxGame() { PlayLadder(GameType::Relax); }
    void OnChallengeGame() { PlayLadder(GameType::Challenge); }
    /// Asks first when the ladder's level would replace the saved board of another.
    void PlayLadder(GameType ladder);
    void OpenLadder(GameType ladder);
    void OnBtnDailyEntranceClick();
    void OpenCalendar();
    void OnBtnEventEntranceClick();
    void OpenEventPath();
    void OnBtnSettingClick();
    void OnBtnThemeClick();
    void LeaveFromUnderPopups();

    host::Handle<BtnBase> _btnSetting;
    host::Handle<BtnBase> _btnTheme;
    host::Handle<SwitchBase> _switchTheme;
    host::Handle<DailyEntrance> _daily;
    host::Handle<BtnBase> _btnDailyEntrance;
    host::Handle<EventEntrance> _event;
    host::Handle<BtnBase> _btnEventEntrance;
    host::Handle<BtnCommon> _btnRelax;
    host::Handle<TextCommon> _textRelaxLevelCount;
    host::Handle<BtnCommon> _btnChallenge;
    host::Handle<TextCommon> _textChallengeLevelCount;
};

}  // namespace sumlace
