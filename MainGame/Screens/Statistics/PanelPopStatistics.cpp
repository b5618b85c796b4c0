/*
 * Shows the player's statistics on three pages of a sliding strip, with a marker that follows the
 * chosen tab. On opening, every page is filled from the services before the strip moves to the
 * requested status. From then on a tab click only changes _status, and UpdateStatisticsStatus
 * derives all positions and colours from it. The last page holds badges and trophies side by side,
 * so two statuses share it and a second, inner slide picks the half. Closing fades the panel out
 * first and removes it when the fade ends.
 */
#include "MainGame/Screens/Statistics/PanelPopStatistics.h"

#include <algorithm>

#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/Screens/Event/PanelEventLevel.h"
#include "MainGame/Screens/Rank/CellOwlBadgeRank.h"
#include "MainGame/Screens/Rank/PanelPopRankBadgeDisplay.h"
#include "MainGame/Screens/Statistics/BadgeGridAdapter.h"
#include "MainGame/Screens/Statistics/CellGameCareerTop.h"
#include "MainGame/Screens/Statistics/CellLevelStatistics.h"
#include "MainGame/Screens/Statistics/TrophyGridAdapter.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

namespace Tweens = host::Tweens;
using Status = PanelPopStatisticsStatus;

constexpr float FadeSeconds = 0.5f;
constexpr float SwitchSeconds = 0.2f;
// Index of the last page, counted from 0. It equals the value of BadgeBadge, which PageOf and the
// tab clicks rely on, so the order of the enum matters.
constexpr size_t CollectionPage = 2;

// BadgeTrophy has the value 3 but no page of its own, so it is cut down to 2, the page it shares
// with BadgeBadge.
size_t PageOf(Status status) {
    return std::min(static_cast<size_t>(status), CollectionPage);
}

// The marker has a raised lower edge, so its face is centred on the title when it sits a little lower.
host::Vec2 MarkerPosition(const BtnBase& tab) {
    // This is measured from the tab's parent, so the marker has to be placed from the same origin
    // to line up.
    return tab.Object().LocalPosition() + host::Vec2{0, -5};
}

// Only the unselected colour is looked up in the theme here. A caller that wants a themed accent
// has to resolve it before passing it in.
host::Color TabColor(bool isSelected, ColorType selected = ColorType::ItemMainLight) {
    return UIConfig::ColorOf(isSelected ? selected : ThemeService::Instance().GetThemeColor(ColorType::ItemViceDark));
}

// Shows either the list or its empty layout, newest year on top. Titles are compared as text,
// which matches the order of the years as long as they have equally many digits: "2024" comes
// before "2023".
template <class Year>
void ShowYears(host::ListAdapter<Year>& list, host::SceneObject& emptyLayout, std::vector<Year> years) {
    emptyLayout.SetActive(years.empty());
    list.SetActive(!years.empty());
    std::ranges::sort(years, std::greater(), &Year::Title);
    // The move comes last because the lines above still read the vector.
    list.RefreshData(std::move(years));
}

}  // namespace

SUMLACE_PANEL(PanelPopStatistics);

void PanelPopStatistics::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnClose", _btnClose);
    bind("ImgTabSelect", _imgTabSelect);
    // The position of a tab among its siblings becomes its page number, so the template must keep
    // the tabs in page order.
    bind.Children("ImgTabBg", _tabs);
    bind("LayoutHorizontal", _layoutHorizontal);

    bind.Children("LayoutLevelStatistics", _levelRows);

    for (LadderBlock& ladder : _ladders) {
        // The widget names are built from the ladder's type: Relax looks for "TextRelaxRankTitle"
        // and "BtnBadgeRelax". Renaming a type therefore means renaming its widgets as well.
        const std::string name = host::EnumName(ladder.type);
        bind("Text" + name + "RankTitle", ladder.textTitle);
        bind("Text" + name + "LevelInfo", ladder.textLevelInfo);
        bind("CellOwlBadge" + name + "Rank", ladder.emblem);
        bind("BtnBadge" + name, ladder.btnBadge);
    }
    bind("TextTotalLoginCount", _totalLogin.textCount);
    bind("CellTotalLoginDayTop", _totalLogin.top);
    bind("TextTotalPlayTimeCount", _totalPlayTime.textCount);
    bind("CellTotalPlayTimeTop", _totalPlayTime.top);
    bind("TextConLoginCount", _conLogin.textCount);
    bind("CellConLoginTop", _conLogin.top);
    bind("TextTotalCompleteCount", _totalComplete.textCount);
    bind("CellTotalCompleteTop", _totalComplete.top);

    bind("BtnGameBadgeLayout", _btnGameBadgeLayout);
    bind("BtnGameTrophyLayout", _btnGameTrophyLayout);
    bind("ImgSelectLine", _imgSelectLine);
    bind("LayoutChallenge", _layoutChallenge);
    bind("LoopBadgeAdapter", _loopBadgeAdapter);
    bind("LayoutBadgeEmpty", _layoutBadgeEmpty);
    bind("LoopTrophyAdapter", _loopTrophyAdapter);
    bind("LayoutTrophyEmpty", _layoutTrophyEmpty);
}

void PanelPopStatistics::OnInit() {
    _btnClose->OnClick.Add(this, &PanelPopStatistics::OnBtnCloseClick);
    for (size_t page = 0; page < _tabs.size(); ++page) {
        // The last tab casts 2 to BadgeBadge, so tapping it while trophies are shown goes back to
        // the badges.
        _tabs[page]->OnClick.Add(this, [this, page] { OnTabClick(static_cast<Status>(page)); });
    }
    _btnGameBadgeLayout->OnClick.Add(this, [this] { OnTabClick(Status::BadgeBadge); });
    _btnGameTrophyLayout->OnClick.Add(this, [this] { OnTabClick(Status::BadgeTrophy); });
    for (const LadderBlock& ladder : _ladders) {
        ladder.btnBadge->OnClick.Add(this, [this, type = ladder.type] { OnLadderClick(type); });
    }
}

void PanelPopStatistics::OnOpen() {
    CoinService::Instance().RefreshShowState(/*refresh=*/true, /*under=*/false);
    _isClosing = false;
    // A fade left from before is stopped, so that it can't work on the same alpha as the new one.
    _fade.Kill();
    auto& group = Object().GetOrAdd<host::CanvasGroup>();
    group.SetAlpha(0);
    _fade = Tweens::Fade(group, 1, FadeSeconds);

    InitBadge();
    InitTrophy();
    InitLevels();
    InitCareer();
    // The status is set directly and not through OnTabClick, which would play a click and skip the
    // update when the status is unchanged.
    _status = Data().defaultStatus;
    UpdateStatisticsStatus();
}

void PanelPopStatistics::OnClose() {
    const UIPanel* under = UIKit::GetPanelUnderTop();
    // The coin display is refreshed only when the settings panel lies beneath. Over another panel,
    // or none, it is left alone.
    if (under && under->Name() == "PanelPopSettingNew") {
        CoinService::Instance().RefreshShowState(/*refresh=*/true, /*under=*/true);
    }
}

void PanelPopStatistics::InitLevels() {
    const PlayerLevelStatisticsData levels = PlayerManager::Instance().GetLevelStatisticsData();
    for (const auto& [level, data] : levels.playerLevelStatisticsData) {
        // The level's value is the row's index. A level without a row makes at() throw instead of
        // writing past the end.
        _levelRows.at(static_cast<size_t>(level))->InitData(data);
    }
}

void PanelPopStatistics::InitCareer() {
    const PlayerGameCareerData career = PlayerManager::Instance().GetGameCareerData();
    _totalLogin.Show(Util::Format("{0} d", career.loginDay), career.loginDayTop, career.loginDayFlag);
    _totalPlayTime.Show(Util::Format("{0} h", career.playTime), career.playTimeTop, career.playTimeFlag);
    _conLogin.Show(Util::Format("{0} d", career.conLoginDay), career.conLoginDayTop, career.conLoginDayFlag);
    _totalComplete.Show(std::to_string(career.completeGame), career.completeGameTop, career.completeGameFlag);
    for (const LadderBlock& ladder : _ladders) InitLadder(ladder);
}

void PanelPopStatistics::CareerRow::Show(const std::string& count, const std::string& score,
                                         const std::string& flagName) const {
    textCount->RefreshTextContent(count);
    top->InitData(score, flagName);
}

void PanelPopStatistics::InitLadder(const LadderBlock& ladder) {
    CellOwlBadgeRankData info = RankController::Instance().GetRankInfo(ladder.type);
    // The emblem gets the rank less one, while the name below is looked up with the rank itself: a
    // PlayerRank of 3 gives a ShowRank of 2.
    info.ShowRank = info.PlayerRank - 1;
    ladder.emblem->Init(info, /*animation=*/false);
    ladder.textTitle->RefreshTextContent(RankController::Instance().GetRankName(info.PlayerRank));

    const std::string games =
        LanguageService::Instance().GetText(ladder.type == GameType::Relax ? GLanguageKey::statistics_relax_level
                                                                           : GLanguageKey::statistics_challenge_level);
    // The translated text is itself the format, so each language decides where the number stands.
    ladder.textLevelInfo->RefreshTextContent(Util::Format(games, CompletedCounter(ladder.type)->Get()));
}

void PanelPopStatistics::InitBadge() {
    std::vector<BadgeGridAdapterData> years;
    for (const auto& [year, won] : BadgeService::Instance().GetEventBadgeDataByShowRole()) {
        // This reference is valid only until the vector grows again, so it must not be kept beyond
        // one pass of the loop.
        BadgeGridAdapterData& group = years.emplace_back(std::to_string(year));
        for (const EventBadgeData& row : won) group.ListBadgeData.push_back({row.EventId, row.IsReward});
    }
    ShowYears(*_loopBadgeAdapter, *_layoutBadgeEmpty, std::move(years));
}

void PanelPopStatistics::InitTrophy() {
    std::vector<TrophyGridAdapterData> years;
    for (const auto& [year, won] : TrophyService::Instance().GetDailyTrophyDataByShowRole()) {
        // The trophies keep the order the service gives them. The banner reverses them, so it
        // depends on the latest month being first.
        years.push_back({std::to_string(year), won});
    }
    ShowYears(*_loopTrophyAdapter, *_layoutTrophyEmpty, std::move(years));
}

void PanelPopStatistics::InitStatisticsStatus() {
    _status = Status::LevelStatistics;
    UpdateStatisticsStatus();
    // The update above has only started the slide. Completing it puts the strip, marker and
    // colours in their final places without a visible move.
    _switchSequence.Complete();
}

void PanelPopStatistics::UpdateStatisticsStatus() {
    const size_t page = PageOf(_status);
    // The strip moves left by one panel width for each page: at a width of 1080, page 2 lies at
    // -2160.
    const float stripX = -Object().Size().x * static_cast<float>(page);

    // A quick second tap can arrive during a slide. The old sequence is stopped first, or both
    // would pull the same objects towards different places.
    _switchSequence.Kill();
    const host::Sequence sequence(this);
    sequence.Append(Tweens::AnchoredMove(*_layoutHorizontal, host::Horizontal, stripX, SwitchSeconds));
    sequence.Join(Tweens::LocalMove(*_imgTabSelect, MarkerPosition(*_tabs[page]), SwitchSeconds));
    for (size_t tab = 0; tab < _tabs.size(); ++tab) {
        sequence.Join(Tweens::Tint(*_tabs[tab]->TextTitle, TabColor(tab == page), SwitchSeconds));
    }
    // On the other pages the inner slide is left as it was, since its half isn't in view there.
    if (page == CollectionPage) JoinCollectionSwitch(sequence);
    _switchSequence = sequence;
}

void PanelPopStatistics::JoinCollectionSwitch(const host::Sequence& sequence) {
    const bool trophies = _status == Status::BadgeTrophy;
    const float width = Object().Size().x;
    // A quarter of the width from the centre is the middle of a half: at a width of 1080 the line
    // goes to -270 for badges and 270 for trophies.
    const float lineX = trophies ? width / 4 : -width / 4;
    const ColorType accent = ThemedRole(ColorType::PrimaryMain, ColorType::QuestionMain).Current();

    // Badges are at 0 and trophies one full width to the right, so showing trophies pulls the
    // layout left by that width.
    sequence.Join(Tweens::AnchoredMove(*_layoutChallenge, host::Horizontal, trophies ? -width : 0, SwitchSeconds));
    sequence.Join(Tweens::AnchoredMove(*_imgSelectLine, host::Horizontal, lineX, SwitchSeconds));
    sequence.Join(Tweens::Tint(*_btnGameBadgeLayout->TextTitle, TabColor(!trophies, accent), SwitchSeconds));
    sequence.Join(Tweens::Tint(*_btnGameTrophyLayout->TextTitle, TabColor(trophies, accent), SwitchSeconds));
}

void PanelPopStatistics::OnTabClick(Status status) {
    SoundManager::PlaySound("click");
    // Tapping the current tab still clicks but doesn't restart the slide. The exchange stores the
    // new status before the update reads it.
    if (std::exchange(_status, status) != status) UpdateStatisticsStatus();
}

void PanelPopStatistics::OnLadderClick(GameType type) {
    // Once closing has begun, a new panel would end up on top, and CloseSelf is still to come when
    // the fade ends.
    if (_isClosing) return;
    SoundManager::PlaySound("click");
    const CellOwlBadgeRankData info = RankController::Instance().GetRankInfo(type);
    Controller().PushPanel<PanelPopRankBadgeDisplay>(
        UILevel::PopUI, true,
        PanelPopRankBadgeDisplayData{.ShowRankCount = info.MaxRank, .PlayerRank = info.PlayerRank, .ShowType = type});
}

void PanelPopStatistics::OnBtnCloseClick() {
    // The button can still be tapped during the fade, and a second pop would take the screen beneath.
    if (std::exchange(_isClosing, true)) return;
    if (auto* path = UIKit::GetPanel<PanelEventLevel>()) path->ShowBlurBg();
    SoundManager::PlaySound("click");
    _fade.Kill();
    // The panel stays open for the half second of the fade, and _isClosing holds off further taps
    // until then.
    _fade = Tweens::Fade(Object().GetOrAdd<host::CanvasGroup>(), 0, FadeSeconds).OnComplete([this] { CloseSelf(); });
}

}  // namespace sumlace
