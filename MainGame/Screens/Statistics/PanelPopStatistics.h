#pragma once

#include <array>
#include <vector>

#include "MainGame/Game/Rules/GameTypes.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class BadgeGridAdapter;
class CellGameCareerTop;
class CellLevelStatistics;
class CellOwlBadgeRank;
class TrophyGridAdapter;

/// The last two are the halves of the collection page.
enum class PanelPopStatisticsStatus { LevelStatistics, GameCareer, BadgeBadge, BadgeTrophy };

struct PanelPopStatisticsData : UIPanelData {
    PanelPopStatisticsStatus defaultStatus = PanelPopStatisticsStatus::LevelStatistics;
};

/// The player's statistics, as they are when it opens: results by difficulty, the career, and the collection of badges
/// and trophies. The three pages lie side by side on a strip that slides.
class PanelPopStatistics : public Panel<PanelPopStatisticsData> {
public:
    /// Shows the first page at once.
    void InitStatisticsStatus();

    void Bind(host::Binder& bind) override;

private:
    struct LadderBlock {
        GameType type;
        host::Handle<TextCommon> textTitle;
        host::Handle<TextCommon> textLevelInfo;
        host::Handle<CellOwlBadgeRank> emblem;
        host::Handle<BtnBase> btnBadge;
    };
    struct CareerRow {
        host::Handle<TextCommon> textCount;
        host::Handle<CellGameCareerTop> top;

        void Show(const std::string& count, const std::string& score, const std::string& flagName) const;
    };

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void InitLevels();
    void InitCareer();
    void InitLadder(const LadderBlock& ladder);
    void InitBadge();
    void InitTrophy();

    void UpdateStatisticsStatus();
    void JoinCollectionSwitch(const host::Sequence& sequence);

    void OnTabClick(PanelPopStatisticsStatus status);
    void OnLadderClick(GameType type);
    void OnBtnCloseClick();

    PanelPopStatisticsStatus _status = PanelPopStatisticsStatus::LevelStatistics;
    host::Tween _switchSequence;
    host::Tween _fade;
    bool _isClosing = false;

    host::Handle<BtnBase> _btnClose;
    host::Handle<host::SceneObject> _imgTabSelect;
    host::Handle<host::SceneObject> _layoutHorizontal;
    std::vector<host::Handle<BtnBase>> _tabs;  ///< One for each page.

    std::vector<host::Handle<CellLevelStatistics>> _levelRows;  ///< In the order of GameLevel.

    std::array<LadderBlock, 2> _ladders{{{GameType::Relax}, {GameType::Challenge}}};
    CareerRow _totalLogin;
    CareerRow _totalPlayTime;
    CareerRow _conLogin;
    CareerRow _totalComplete;

    host::Handle<BtnBase> _btnGameBadgeLayout;
    host::Handle<BtnBase> _btnGameTrophyLayout;
    host::Handle<host::SceneObject> _imgSelectLine;
    host::Handle<host::SceneObject> _layoutChallenge;
    host::Handle<BadgeGridAdapter> _loopBadgeAdapter;
    host::Handle<host::SceneObject> _layoutBadgeEmpty;
    host::Handle<TrophyGridAdapter> _loopTrophyAdapter;
    host::Handle<host::SceneObject> _layoutTrophyEmpty;
};

}  // namespace sumlace
