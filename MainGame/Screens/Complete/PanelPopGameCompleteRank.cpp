// The popup's goals, and the star or rank that they earn.
#include <algorithm>

#include "Host/Controls/ScrollView.h"
#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/Screens/Complete/GoalRow.h"
#include "MainGame/Screens/Complete/PanelPopGameComplete.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/Screens/Rank/CellOwlBadgeRank.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

namespace Tweens = host::Tweens;

/// The fireworks have the stage to themselves before the bars begin to fill.
constexpr float SecondsBeforeGoals = 2;
// It times both the upgrade steps and the fade of newly shown rows, so a change here keeps those
// in step.
constexpr float StepSeconds = 0.3f;
constexpr float PageFadeSeconds = 0.5f;

/// The finish may have earned a star already: the popup begins before it and lights it at the end of the goals.
CellOwlBadgeRankData ShownRank(CellOwlBadgeRankData rank) {
    // One below the player's rank: a PlayerRank of 4 gives a ShowRank of 3. The record is passed
    // by value, so the caller's own copy stays as it was.
    rank.ShowRank = rank.PlayerRank - 1;
    return rank;
}

// The tutorial is tested first, so a tutorial level gets its own title whatever its gameType.
// Anything but Relax counts as a challenge.
const char* ModeKey(const GameLevelInfo& level) {
    if (level.gameMode == GameMode::Tutorial) return GLanguageKey::home_tutorial;
    return level.gameType == GameType::Relax ? GLanguageKey::home_relax : GLanguageKey::home_challenge;
}

// Adds the group on first use, so an object needs none of its own to be faded.
host::CanvasGroup& FadeGroup(host::SceneObject& object) {
    return object.GetOrAdd<host::CanvasGroup>();
}

}  // namespace

// Sets _lastRank, which CheckUpgrade and Upgrade later compare with, so this has to run before the
// goal animation ends.
void PanelPopGameComplete::ShowRank() {
    _lastRank = ShownRank(RankController::Instance().GetRankInfoBeforeStar(_level->gameType));
    _cellOwlBadgeRank->Init(_lastRank, /*animation=*/false);
    _txtRankInfo->SetText(RankController::Instance().GetRankName(_lastRank.PlayerRank));
    _txtGameMode->RefreshLocalizationText(ModeKey(*_level));
    CheckPlayerMaxRank();
}

// The top of a ladder has no goals left to show.
void PanelPopGameComplete::CheckPlayerMaxRank() {
    const RankController& ranks = RankController::Instance();
    // A finished ladder still opens on its goals while HasStarOfFinish holds, so that the last
    // star can be shown being earned. PlayerMaxRankAni asks again afterwards.
    const bool isAtTop = ranks.IsCompletedAllTask(_level->gameType) && !ranks.HasStarOfFinish(_level->gameType);
    _imgTabLayout->SetActive(!isAtTop);
    ShowPage(isAtTop ? Page::Statistics : Page::Goals);
}

std::vector<GoalChangeData> PanelPopGameComplete::TakeGoals() const {
    std::vector<GoalChangeData> goals = RankController::Instance().GetGoalChangeDatas(_level->gameType);
    // Callers index _goalRows by goal, so the list must never be the longer one: five goals with
    // three rows are cut to three.
    goals.resize(std::min(goals.size(), _goalRows.size()));
    return goals;
}

// The rows start from their earlier state and then fill one after another on a single sequence.
// Its end leads to CheckUpgrade, even if there are no goals.
void PanelPopGameComplete::StartGoalAnimation() {
    const std::vector<GoalChangeData> goals = TakeGoals();
    _lastGoalCount = goals.size();
    CheckGoalShow(goals.size());
    RefreshGoals(goals);

    const host::Sequence sequence(this);
    sequence.AppendInterval(SecondsBeforeGoals);
    for (size_t row = 0; row < goals.size(); ++row) _goalRows[row]->RefreshOneGoalAni(goals[row], sequence);
    _goalSequence.Kill();
    _goalSequence = sequence.OnComplete([this] { CheckUpgrade(); });
}

// Completing the sequence is expected to run CheckUpgrade before the return, which sets
// _hasEarnedStar. Once the bars have ended by themselves the answer is false, even if a star was
// earned.
bool PanelPopGameComplete::SkipGoalAnimation() {
    if (!_goalSequence.IsActive()) return false;
    _goalSequence.Complete();
    return _hasEarnedStar;
}

void PanelPopGameComplete::CheckGoalShow(size_t count) {
    for (size_t row = 0; row < _goalRows.size(); ++row) _goalRows[row]->SetActive(row < count);
}

// Fades in just the rows that were not there before: going from 2 to 4 goals fades rows 2 and 3,
// and an equal or smaller count fades none. CheckGoalShow has to switch them on first.
void PanelPopGameComplete::CheckGoalShowAni(size_t lastShowCount, size_t nowShowCount) {
    for (size_t row = lastShowCount; row < nowShowCount; ++row) {
        host::CanvasGroup& group = FadeGroup(_goalRows[row]->Object());
        group.SetAlpha(0);
        Tweens::Fade(group, 1, StepSeconds).SetDelay(StepSeconds);
    }
}

void PanelPopGameComplete::RefreshGoals(const std::vector<GoalChangeData>& goals) {
    for (size_t row = 0; row < goals.size(); ++row) _goalRows[row]->RefreshOneGoal(goals[row].last);
}

void PanelPopGameComplete::CheckUpgrade() {
    RankController& ranks = RankController::Instance();
    _hasEarnedStar = ranks.CanUpgrade(_level->gameType);
    if (!_hasEarnedStar) return;

    // The badge was drawn with the stars from before the finish, so the new one is the next: 2
    // yellow stars become 3.
    _cellOwlBadgeRank->LightStars(_lastRank.YellowStars + 1);
    // Refreshes the player's rank before either branch reads the ladder again.
    ContinueFinishAnimation();
    if (ranks.IsCompletedAllTask(_level->gameType)) {
        PlayerMaxRankAni();
    } else {
        Upgrade();
    }
}

void PanelPopGameComplete::ContinueFinishAnimation() {
    PlayerManager::Instance().RefreshPlayerRankImmediate();
    _fxTaskComplete->SetActive(true);
    // The game screen may not be open.
    if (PanelGame* game = UIKit::GetPanel<PanelGame>()) game->UpdateHintView();
}

// The goals fade out, the page is swapped while nothing of it can be seen, and the statistics fade
// in. The tabs are not faded back, as the top of the ladder has none.
void PanelPopGameComplete::PlayerMaxRankAni() {
    host::CanvasGroup& pages = FadeGroup(_scrollGoalsStatistics->Object());
    const host::Sequence sequence(this);
    sequence.Append(Tweens::Fade(pages, 0, PageFadeSeconds))
        .Join(Tweens::Fade(FadeGroup(*_imgTabLayout), 0, PageFadeSeconds))
        .AppendCallback([this] {
            // Ends a page tween that is still running, so it can't carry on over the page chosen
            // next.
            _pageTween.Complete();
            CheckPlayerMaxRank();
        })
        .Append(Tweens::Fade(pages, 1, PageFadeSeconds));
}

void PanelPopGameComplete::Upgrade() {
    const std::vector<GoalChangeData> goals = TakeGoals();
    const CellOwlBadgeRankData rank = ShownRank(RankController::Instance().GetRankInfo(_level->gameType));
    CheckGoalShow(goals.size());
    // Compares with the count that StartGoalAnimation stored. The rows' fade waits as long as the
    // first interval below, so the new goals are filled in just as they begin to appear.
    CheckGoalShowAni(_lastGoalCount, goals.size());

    const host::Sequence sequence(this);
    _upgradeSequence = sequence.AppendInterval(StepSeconds).AppendCallback([this, goals] { RefreshGoals(goals); });
    // A star within the same rank changes the goals alone; the badge and the name stay.
    if (rank.PlayerRank == _lastRank.PlayerRank) return;

    host::SceneObject& name = _txtRankInfo->Object();
    // The badge changes 0.5 s after the start (0.3 + 0.2). The name then shrinks for 0.3 s, is
    // replaced at scale 0 where the switch can't be seen, and is back at full size after 1.1 s.
    sequence.AppendInterval(0.2f)
        .AppendCallback([this, rank] { _cellOwlBadgeRank->Upgrade(rank, /*animation=*/true); })
        .Append(Tweens::Scale(name, 0, StepSeconds))
        .AppendCallback(
            [this, rank] { _txtRankInfo->SetText(RankController::Instance().GetRankName(rank.PlayerRank)); })
        .Append(Tweens::Scale(name, 1, StepSeconds).SetEase(host::Ease::OutBack));
}

}  // namespace sumlace
