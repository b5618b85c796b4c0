#pragma once

#include <vector>

#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/Game/Rank/CellOwlBadgeRankData.h"
#include "MainGame/Game/Rank/GoalData.h"
#include "MainGame/Screens/Complete/CellCompleteStatistics.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ScrollView;
}

namespace sumlace {

class CellOwlBadgeRank;
class GoalRow;

struct PanelPopGameCompleteData : UIPanelData {
    GameLevel gameDifficulty = GameLevel::Easy;
    /// The speed score, a whole number; empty for a time that is too slow to have one.
    std::string gameRank;
    int gamePlayTime = 0;
    int averageTime = 0;
};

/// Closes a Classic or tutorial level: fills the ladder's goals, awards the star or rank that is due, and leads on.
class PanelPopGameComplete : public Panel<PanelPopGameCompleteData> {
public:
    /// The template's clip calls for it as the popup appears.
    void ShowEfxFirework();

    void Bind(host::Binder& bind) override;

private:
    enum class Page { Goals, Statistics };

    void OnInit() override;
    void OnOpen() override;

    void ChooseButtons();
    void DressNextButtons();
    void ShowRank();
    void CheckRateUsPop();

    // Goals, stars and ranks
    void CheckPlayerMaxRank();
    /// As many as there are rows. The ladder counts them as seen.
    std::vector<GoalChangeData> TakeGoals() const;
    void StartGoalAnimation();
    /// Jumps to the end of the bars, if they are still to fill, and says whether that earned a star.
    bool SkipGoalAnimation();
    void RefreshGoals(const std::vector<GoalChangeData>& goals);
    void CheckGoalShow(size_t count);
    void CheckGoalShowAni(size_t lastShowCount, size_t nowShowCount);
    void CheckUpgrade();
    void ContinueFinishAnimation();
    void PlayerMaxRankAni();
    void Upgrade();

    // Buttons
    void OnBtnOnwardClick();
    void OnBtnNextClick();
    void OpenNextLevel();
    void EndEvent();
    void OnBtnMainClick();
    void OnBtnOpenLevelChangeClick();
    void OnBtnGoalsClick();
    void OnBtnStatisticsClick();

    // The two pages
    void TurnTo(Page page);
    void ShowPage(Page page);
    const host::SceneObject& TabOf(Page page) const;
    static float ScrollOf(Page page) { return page == Page::Goals ? 0 : 1; }

    CellCompleteStatisticsData Statistics() const;
    bool OffersDifficulties() const;
    bool IsLastEventLevel() const;

    /// The level that was completed.
    GameLevelInfoPtr _level;
    /// The ladder as it stood when the popup opened.
    CellOwlBadgeRankData _lastRank;
    size_t _lastGoalCount = 0;
    bool _hasEarnedStar = false;
    bool _isLeaving = false;
    host::Tween _goalSequence;
    host::Tween _upgradeSequence;
    host::Tween _pageTween;

    host::Handle<CellOwlBadgeRank> _cellOwlBadgeRank;
    host::Handle<CellCompleteStatistics> _cellCompleteStatistics;
    host::Handle<TextCommon> _txtRankInfo;
    host::Handle<TextCommon> _txtGameMode;
    host::Handle<host::SceneObject> _imgGiftLayout;
    host::Handle<host::SceneObject> _imgTabLayout;
    host::Handle<host::SceneObject> _imgTabHighlight;
    host::Handle<BtnBase> _btnTabGoals;
    host::Handle<BtnBase> _btnTabStatistics;
    host::Handle<host::ScrollView> _scrollGoalsStatistics;
    host::Handle<host::SceneObject> _groupGoals;
    host::Handle<host::SceneObject> _groupStatistics;
    std::vector<host::Handle<GoalRow>> _goalRows;
    host::Handle<BtnCommon> _btnNext;
    host::Handle<BtnCommon> _btnClassic;
    host::Handle<BtnCommon> _btnHome;
    host::Handle<BtnCommon> _btnStatistics;
    host::Handle<host::SceneObject> _efxFireworkLeft;
    host::Handle<host::SceneObject> _efxFireworkRight;
    host::Handle<host::SceneObject> _fxTaskComplete;
};

}  // namespace sumlace
