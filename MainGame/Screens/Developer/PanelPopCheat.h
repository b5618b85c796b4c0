#pragma once

#include "MainGame/Game/Rules/GameTypes.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class Dropdown;
class InputField;
}  // namespace host

namespace sumlace {

struct PanelPopCheatData : UIPanelData {};

/// Lets a tester change saved progress, and leads to the other developer tools. A button whose field holds no number
/// does nothing.
class PanelPopCheat : public Panel<PanelPopCheatData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnClose() override;

    void SwitchGameType();
    void JumpToLevel();
    void AddCoins();
    void FinishDailyDays();
    void SetBannerHeight();
    void SetStatistic();

    /// The ladder in which to jump.
    GameType _gameType = GameType::Relax;

    host::Handle<BtnCommon> _btnCheatAnalytic;
    host::Handle<BtnCommon> _btnRemote;
    host::Handle<BtnCommon> _btnEventCheat;
    host::Handle<BtnCommon> _btnAdTest;
    host::Handle<BtnCommon> _btnCheatFooterLayout;  ///< Opens the rank tools.

    host::Handle<host::InputField> _inputFieldJumpLevel;
    host::Handle<BtnCommon> _btnGameMode;
    host::Handle<BtnCommon> _btnCheatJumpLevel;
    host::Handle<host::InputField> _inputFieldAddCoin;
    host::Handle<BtnCommon> _btnCheatAddCoin;
    host::Handle<host::InputField> _inputFieldDailyStartLevel;
    host::Handle<host::InputField> _inputFieldDailyEndLevel;
    host::Handle<BtnCommon> _btnCheatFinishDaily;
    host::Handle<host::InputField> _inputFieldBannerLayout;
    host::Handle<BtnCommon> _btnCheatBannerLayout;
    host::Handle<host::Dropdown> _dropdownStatistics;
    host::Handle<host::InputField> _inputFieldStatistics;
    host::Handle<BtnCommon> _btnCheatStatisticsConfirm;
};

}  // namespace sumlace
