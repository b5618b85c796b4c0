/*
 * Builds a scrolling list with one row for each level of a ladder and places it at the player's
 * level. Opening creates the rows first, because that is where the row height is measured which
 * all later positions depend on. Each scroll change then passes through a clamp that uses the same
 * row arithmetic as the first jump.
 */
#include "MainGame/Screens/Rank/PanelPopRankBadgeDisplay.h"

#include <algorithm>

#include "Host/Controls/ScrollView.h"
#include "Host/Layout/VerticalLayoutGroup.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/Screens/Rank/CellGroupBadge.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

// Gives the panel example data from the player's real Relax rank.
UIData Sample() {
    const CellOwlBadgeRankData rank = RankController::Instance().GetRankInfo(GameType::Relax);
    return PanelPopRankBadgeDisplayData{
        .ShowRankCount = rank.MaxRank, .PlayerRank = rank.PlayerRank, .ShowType = GameType::Relax};
}

}  // namespace

SUMLACE_PANEL(PanelPopRankBadgeDisplay, Sample);

void PanelPopRankBadgeDisplay::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("ScrollViewRankDisplay", _scrollViewRankDisplay);
    bind("Content", _layoutContent);
    bind("TextLadder", _textLadder);
    bind("BtnClose", _btnClose);
}

void PanelPopRankBadgeDisplay::OnInit() {
    _btnClose->OnClick.Add(this, &PanelPopRankBadgeDisplay::OnCloseClick);
    _scrollViewRankDisplay->OnValueChanged.Add(this, [this](host::Vec2) { ClampContentPostation(); });
}

void PanelPopRankBadgeDisplay::OnOpen() {
    // Any ladder type other than Challenge gets the Relax title.
    _textLadder->RefreshLocalizationText(Data().ShowType == GameType::Challenge ? GLanguageKey::home_challenge
                                                                                : GLanguageKey::home_relax);
    CreatRankBadge();
    JumpToNowRank();
}

void PanelPopRankBadgeDisplay::CreatRankBadge() {
    host::SceneObject& content = _layoutContent->Object();
    // The loop walks its own copy of the child list, so it holds even if Destroy takes rows out of
    // the original.
    for (host::SceneObject* row : std::vector(content.Children())) row->Destroy();
    for (int showRank = 0; showRank < Data().ShowRankCount; ++showRank) {
        auto& row = host::Templates::Instantiate<CellGroupBadge>("cellgroupbadge", &content);
        row.Init(GetRankData(Data().ShowType, showRank));
        // The last row's height stands for all, so MiddleOfRow is right only while rows are
        // equally high.
        _cellHeight = row.GroupHeight();
    }
}

// A level below the player's shows all its stars as lit, while the current and later ones take
// their maximum from GetRankInfo. With PlayerRank 3, row 1 is level 2 and has MaxStars equal to
// its own star count.
CellOwlBadgeRankData PanelPopRankBadgeDisplay::GetRankData(GameType showType, int showRank) const {
    const RankController& ranks = RankController::Instance();
    const int level = showRank + 1;
    const int stars = ranks.GetRankStarsCount(showType, level);
    return {
        .PlayerRank = Data().PlayerRank,
        .ShowRank = showRank,
        .MaxRank = Data().ShowRankCount,
        .YellowStars = stars,
        .MaxStars = level < Data().PlayerRank ? stars : ranks.GetRankInfo(showType).MaxStars,
        .ShowType = showType,
    };
}

float PanelPopRankBadgeDisplay::MiddleOfRow(int level) const {
    const float pitch = _cellHeight + _layoutContent->Spacing();
    // With top padding 20, height 100 and spacing 10, level 1 lies at 70 and level 3 at 70 + 2 *
    // 110 = 290. Levels below 1 count as 1, which also keeps the clamp's bounds in order for an
    // empty ladder.
    return _layoutContent->Padding().top + _cellHeight / 2 + pitch * static_cast<float>(std::max(level, 1) - 1);
}

void PanelPopRankBadgeDisplay::JumpToNowRank() {
    _layoutContent->Object().SetAnchoredPosition({0, MiddleOfRow(Data().PlayerRank)});
}

// The list stops with its first or its last row in the middle of the screen.
void PanelPopRankBadgeDisplay::ClampContentPostation() {
    host::SceneObject& content = _layoutContent->Object();
    const host::Vec2 position = content.AnchoredPosition();
    content.SetAnchoredPosition(
        {position.x, std::clamp(position.y, MiddleOfRow(1), MiddleOfRow(Data().ShowRankCount))});
}

void PanelPopRankBadgeDisplay::OnCloseClick() {
    SoundManager::PlaySound("click");
    Controller().PopPanel(false);
}

}  // namespace sumlace
