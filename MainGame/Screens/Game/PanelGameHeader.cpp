/*
 * Makes the top of the game screen match the level in `_levelInfo`, and offers the level chooser
 * on a new day. RefreshHeader switches the layouts by mode, then fills the titles, the event
 * picture and the test line. It needs `_levelInfo` to be set, while RefreshTitles, which a
 * language change also calls, copes without one. IsGuided and LooksClassic divide the tutorial
 * levels between two looks, and the layouts and the chooser both go by that division.
 */
#include <algorithm>

#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Firebase/GFirebaseKey.h"
#include "MainGame/Screens/Common/DifficultyKey.h"
#include "MainGame/Screens/Complete/PanelPopLevelChoose.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

// The mode alone doesn't decide: the saved count must also be below the number of tutorial levels.
// If there were 3, a count of 2 would still be guided and a count of 3 would not.
bool IsGuided(const GameLevelInfo& level) {
    return level.gameMode == GameMode::Tutorial && ReadTutorialCompleted() < GameConfig::TutorialLevelCount;
}

/// A tutorial level that is played after the tutorial looks like any Classic one.
bool LooksClassic(const GameLevelInfo& level) {
    return level.gameMode == GameMode::Classic || (level.gameMode == GameMode::Tutorial && !IsGuided(level));
}

std::string LevelNumberText(const GameLevelInfo& level) {
    return Util::Format(LanguageService::Instance().GetText(GLanguageKey::common_event_level_index),
                        level.GetAnalyticLevelIndex());
}

}  // namespace

void PanelGame::RefreshHeader() {
    const GameLevelInfo& level = *_levelInfo;
    // The common and tutorial layouts exclude each other, and the mode's own layout joins the
    // common one. An Event level shows common and event; a guided level shows the tutorial layout
    // alone.
    _layoutCommon->SetActive(!IsGuided(level));
    _layoutTutorial->SetActive(IsGuided(level));
    _layoutClassic->SetActive(LooksClassic(level));
    _layoutEvent->SetActive(level.gameMode == GameMode::Event);
    _layoutDaily->SetActive(level.gameMode == GameMode::Daily);
    RefreshTitles();
    RefreshEventBackground();
    UpdateProduct();
}

void PanelGame::RefreshTitles() {
    // The language can change before a level has been set.
    if (!_levelInfo) return;
    const GameLevelInfo& level = *_levelInfo;
    if (level.gameMode == GameMode::Event) {
        _textEventGameLevel->RefreshTextContent(EventService::Instance().GetEventTitle());
        _textEventLevelIndex->RefreshTextContent(LevelNumberText(level));
    } else if (level.gameMode == GameMode::Daily) {
        // In Daily mode gameLevelIndex is a date packed into an integer, not a place in a list of
        // levels.
        const DateTime date = Util::DailyIntToDate(level.gameLevelIndex);
        _textDailyTitle->RefreshTextContent(Util::Format("{0} {1}", Util::MonthToString(date.Month()), date.Day()));
    } else {
        // Classic and Tutorial levels both end here, guided ones included.
        _textLevelIndex->RefreshTextContent(LevelNumberText(level));
        _btnLevelChange->TextTitle->RefreshLocalizationText(DifficultyKey(level.GetGameLevel()));
    }
}

// The picture covers the screen without distortion; the background clips what sticks out.
void PanelGame::RefreshEventBackground() {
    const bool isEvent = _levelInfo->gameMode == GameMode::Event;
    // Outside events the texture is empty. Setting it anyway drops the picture of an earlier event
    // game, since the panel stays open between games.
    const host::Texture picture = isEvent ? EventService::Instance().GetEventBackgroundSprite() : host::Texture();
    _imgSpecialEventSprite->SetTexture(picture);
    _imgSpecialEventSprite->SetActive(static_cast<bool>(picture));
    if (!picture) return;
    const host::Vec2 screen = Object().Size();
    const host::Vec2 size = picture.Size();
    // The larger ratio wins. A 1000x1000 picture on a 1080x1920 screen has ratios 1.08 and 1.92,
    // so it becomes 1920x1920 and sticks out 420 on each side. The smaller ratio would leave bars
    // above and below.
    _imgSpecialEventSprite->Object().SetSize(size * std::max(screen.x / size.x, screen.y / size.y));
}

void PanelGame::UpdateProduct() {
    if (TestManager::Instance().Product) return;
    // Null for a level of another kind, whose layout is then left blank in the text.
    const auto* classic = _levelInfo->As<ClassicGameLevelInfo>();
    _textCheatLevelInfo->SetActive(true);
    _textCheatLevelInfo->RefreshTextContent(
        Util::Format("Id:{0} Layout:{1} File:{2}", _levelInfo->GetAnalyticLevelIndex(),
                     classic ? Util::ToText(classic->gameLayout) : "", _levelInfo->GetFileIndex()));
}

void PanelGame::CheckNewDailyLevelChoose(bool isNewDay) {
    if (!isNewDay || !LooksClassic(*_levelInfo)) return;
    const bool hasPlayed =
        LevelManager::Instance().GetTotalGameCompleteCount() > 0 || StatusUtil::ShowGameLevelSelect.Get();
    // A Classic level passes whatever hasPlayed says. A tutorial level that looks Classic needs a
    // completed game or the saved flag as well.
    if (_levelInfo->gameMode == GameMode::Tutorial && !hasPlayed) return;
    // Read last, so the remote flag is asked only for players who would otherwise get the popup.
    if (!FirebaseService::Instance().GetBoolRemoteConfig(GFirebaseKey::ab_daily_level_choose_pop)) return;
    Controller().PushPanel<PanelPopLevelChoose>(
        UILevel::PopUI, true, PanelPopLevelChooseData{.showCloseBtn = true, .showPlayerChoose = false});
}

}  // namespace sumlace
