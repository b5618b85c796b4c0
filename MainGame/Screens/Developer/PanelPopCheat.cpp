/*
 * Turns typed numbers and dates into changes of saved progress, and opens the other developer
 * panels. Each action reads its own input field when its button is clicked and returns early if
 * the text does not parse. The statistics part is driven by one table: it supplies the dropdown's
 * options, and the chosen option's position picks the setter to run. Jumping to a level and adding
 * coins also leave the panel, while the other changes keep it open.
 */
#include "MainGame/Screens/Developer/PanelPopCheat.h"

#include <algorithm>

#include "Host/Base/Strings.h"
#include "Host/Controls/Dropdown.h"
#include "Host/Controls/InputField.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/Screens/Developer/DeveloperWidgets.h"
#include "MainGame/Screens/Developer/PanelPopAnalytic.h"
#include "MainGame/Screens/Developer/PanelPopCheatRank.h"
#include "MainGame/Screens/Developer/PanelPopEventCheat.h"
#include "MainGame/Screens/Developer/PanelPopRemoteConfig.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/UI/Frame/SafeAreaAdjust.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

// The key is a template argument, not a function argument, so each key yields a plain function of
// one int. That is what Statistic::set can point to; a lambda that captured its key would not
// convert.
template <const StatusUtil::Key<int>& key>
void SetSaved(int value) {
    key.Set(value);
}

template <const StatusUtil::Key<int>& key>
void SetPlayerRankValue(int value) {
    key.Set(value);
    // The refresh comes after the write, so that it runs with the new value already stored.
    PlayerManager::Instance().RefreshPlayerRankImmediate();
}

// The member pointer is fixed at compile time for the same reason as the key in SetSaved: the
// result must fit Statistic::set.
template <int UserInfoData::*property>
void SetUserProperty(int value) {
    UserInfoManager::Instance().GetUserInfoData().*property = value;
}

// The game screen's hint button follows the wallet by itself.
void AddHints(int count) {
    ItemUtil::AddConsumableItem(ItemType::Hint, count, ItemWay::Cheat);
}

struct Statistic {
    const char* option;
    void (*set)(int value);
};

// The order here is the order in the dropdown, and SetStatistic uses the dropdown's value as an
// index into this array. Choosing the option at index 16, for example, calls AddHints. A new row
// therefore needs no other change. AddHint adds the typed number to what is there, whereas the
// other rows overwrite the stored value with it.
constexpr Statistic Statistics[] = {
    {"EasyCount", SetSaved<StatusUtil::ClassicGameEasyCount>},
    {"NormalCount", SetSaved<StatusUtil::ClassicGameNormalCount>},
    {"HardCount", SetSaved<StatusUtil::ClassicGameHardCount>},
    {"ExpertCount", SetSaved<StatusUtil::ClassicGameExpertCount>},
    {"HellCount", SetSaved<StatusUtil::ClassicGameHellCount>},
    {"EasyAverage", SetSaved<StatusUtil::ClassicGameEasyAverageTime>},
    {"NormalAverage", SetSaved<StatusUtil::ClassicGameNormalAverageTime>},
    {"HardAverage", SetSaved<StatusUtil::ClassicGameHardAverageTime>},
    {"ExpertAverage", SetSaved<StatusUtil::ClassicGameExpertAverageTime>},
    {"HellAverage", SetSaved<StatusUtil::ClassicGameHellAverageTime>},
    {"TotalGameComplete", SetSaved<StatusUtil::ClassicGameTotalCount>},
    {"TotalPlayTime", SetSaved<StatusUtil::TotalPlaySecond>},
    {"TotalLoginDay", SetUserProperty<&UserInfoData::lt_login_days>},
    {"ConLoginDay", SetUserProperty<&UserInfoData::continuous_login_days>},
    {"PlayerExp", SetPlayerRankValue<StatusUtil::PlayerExp>},
    {"PlayerRank", SetPlayerRankValue<StatusUtil::PlayerRank>},
    {"AddHint", AddHints},
    {"EventGameIndex", SetSaved<StatusUtil::EventGameIndex>},
    {"EventRewardIndex", SetSaved<StatusUtil::EventRewardIndex>},
};

}  // namespace

SUMLACE_PANEL(PanelPopCheat);

void PanelPopCheat::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnCheatAnalytic", _btnCheatAnalytic);
    bind("BtnRemote", _btnRemote);
    bind("BtnEventCheat", _btnEventCheat);
    bind("BtnAdTest", _btnAdTest);
    bind("BtnCheatFooterLayout", _btnCheatFooterLayout);
    bind("InputFieldJumpLevel", _inputFieldJumpLevel);
    bind("BtnGameMode", _btnGameMode);
    bind("BtnCheatJumpLevel", _btnCheatJumpLevel);
    bind("InputFieldAddCoin", _inputFieldAddCoin);
    bind("BtnCheatAddCoin", _btnCheatAddCoin);
    bind("InputFieldDailyStartLevel", _inputFieldDailyStartLevel);
    bind("InputFieldDailyEndLevel", _inputFieldDailyEndLevel);
    bind("BtnCheatFinishDaily", _btnCheatFinishDaily);
    bind("InputFieldBannerLayout", _inputFieldBannerLayout);
    bind("BtnCheatBannerLayout", _btnCheatBannerLayout);
    bind("DropdownStatistics", _dropdownStatistics);
    bind("InputFieldStatistics", _inputFieldStatistics);
    bind("BtnCheatStatisticsConfirm", _btnCheatStatisticsConfirm);
}

void PanelPopCheat::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopCheat::CloseSelf);
    _btnCheatAnalytic->OnClick.Add(this, [this] { Controller().PushPanel<PanelPopAnalytic>(UILevel::PopUI, false); });
    _btnRemote->OnClick.Add(this, [this] { Controller().PushPanel<PanelPopRemoteConfig>(UILevel::PopUI, true); });
    _btnEventCheat->OnClick.Add(this, [this] { Controller().PushPanel<PanelPopEventCheat>(UILevel::PopUI, false); });
    _btnCheatFooterLayout->OnClick.Add(this,
                                       [this] { Controller().PushPanel<PanelPopCheatRank>(UILevel::PopUI, true); });
    _btnAdTest->OnClick.Add(this, [] { AdManager::Instance().ShowMediationDebugger(); });

    _btnGameMode->OnClick.Add(this, &PanelPopCheat::SwitchGameType);
    _btnCheatJumpLevel->OnClick.Add(this, &PanelPopCheat::JumpToLevel);
    _btnCheatAddCoin->OnClick.Add(this, &PanelPopCheat::AddCoins);
    _btnCheatFinishDaily->OnClick.Add(this, &PanelPopCheat::FinishDailyDays);
    _btnCheatBannerLayout->OnClick.Add(this, &PanelPopCheat::SetBannerHeight);
    _btnCheatStatisticsConfirm->OnClick.Add(this, &PanelPopCheat::SetStatistic);

    std::vector<std::string> options;
    // One option for each row, in table order, keeps the dropdown's value usable as an index.
    for (const Statistic& statistic : Statistics) options.emplace_back(statistic.option);
    _dropdownStatistics->SetOptions(std::move(options));
}

void PanelPopCheat::OnClose() {
    // Sent from here and not from the close button's handler, as that button is not the only way
    // out: AddCoins closes the panel too.
    host::EventBus::Send<GEvent_Game_Resume>();
}

// Flips the ladder that the next jump will use. From the initial Relax, the first click gives
// Challenge and the second gives Relax again. Nothing else changes until JumpToLevel runs.
void PanelPopCheat::SwitchGameType() {
    _gameType = _gameType == GameType::Relax ? GameType::Challenge : GameType::Relax;
    _btnGameMode->TextTitle->RefreshTextContent(host::EnumName(_gameType));
}

void PanelPopCheat::JumpToLevel() {
    const std::optional<int> level = NumberIn(*_inputFieldJumpLevel);
    // The test for a missing number must come first, as an empty optional may not be dereferenced.
    // Levels count from 1 here: 0 and negative numbers are ignored.
    if (!level || *level <= 0) return;
    // Held in a local before the jump, so that the pop at the end does not have to ask this panel
    // for its controller after the game's state has changed.
    const UIController stack = Controller();
    GameManager::Instance().CheatJumpLevel(*level, _gameType);
    CoinService::Instance().HideBanner();
    stack.PopTo<PanelGame>(false);
}

void PanelPopCheat::AddCoins() {
    const std::optional<int> coins = NumberIn(*_inputFieldAddCoin);
    if (!coins) return;
    ItemUtil::AddConsumableItem(ItemType::Coin, *coins, ItemWay::Cheat);
    CoinService::Instance().RefreshCoin(/*animation=*/false);
    CoinService::Instance().HideBanner();
    CloseSelf();
}

// A typo must not stand for the earliest date: as the start it would finish every Daily day up to the end.
void PanelPopCheat::FinishDailyDays() {
    const std::optional<DateTime> start = DateTime::Parse(host::Trim(_inputFieldDailyStartLevel->Value()));
    const std::optional<DateTime> end = DateTime::Parse(host::Trim(_inputFieldDailyEndLevel->Value()));
    if (!start || !end) return;
    DailyService& daily = DailyService::Instance();
    // The limits are texts in the configuration, read by the service's own parser. Date() drops
    // the time of day, so that the comparisons below are between whole days.
    const auto dayOf = [&daily](const std::string& text) { return daily.StringToDate(text).Date(); };
    // The typed range is cut to the configured one. If it starts ten days before the minimum and
    // ends two days after it, first becomes the minimum and the loop completes three days, as both
    // ends count. A reversed range, or one wholly outside the limits, leaves first after last, and
    // the loop does not run.
    const DateTime first = std::max(start->Date(), dayOf(GameConfig::MIN_DAILY_DATE()));
    const DateTime last = std::min(end->Date(), dayOf(GameConfig::MAX_DAILY_DATE()));
    for (DateTime day = first; day <= last; day = day.AddDays(1)) daily.SetDailyDateComplete(day);
}

void PanelPopCheat::SetBannerHeight() {
    const std::optional<int> height = NumberIn(*_inputFieldBannerLayout);
    if (!height) return;
    // Stored before the event goes out, so that a receiver that looks up the stored height finds
    // the same value as the event carries.
    BannerAdjust::CheatBannerLayout() = *height;
    host::EventBus::Send(GEvent_Reset_Banner_Layout{static_cast<float>(*height)});
}

void PanelPopCheat::SetStatistic() {
    const std::optional<int> value = NumberIn(*_inputFieldStatistics);
    if (value) Statistics[_dropdownStatistics->Value()].set(*value);
}

}  // namespace sumlace
