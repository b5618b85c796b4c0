/*
 * Draws a rank emblem with its ring and stars from a stored copy of the data. Init redraws at
 * once, while Upgrade stores the new data, starts the clip and redraws later. Each redraw destroys
 * the star cells and builds new ones, so code that runs later must not count on a star still being
 * there.
 */
#include "MainGame/Screens/Rank/CellOwlBadgeRank.h"

#include <algorithm>

#include "Host/Effects/ClipPlayer.h"
#include "Host/Runtime/Timers.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Screens/Rank/CellRankStar.h"
#include "MainGame/UI/Widgets/ImgCommon.h"

namespace sumlace {
namespace {

constexpr double SecondsUntilEdgeOn = 0.4;
constexpr float SecondsBetweenStars = 0.1f;

// For a ladder that is neither of the two the sprite is empty, and SetRankSprite then turns the
// ring off.
host::Sprite RingOf(GameType ladder) {
    if (ladder == GameType::Challenge) return host::Sprite::Load("img_levelframe_gold");
    return ladder == GameType::Relax ? host::Sprite::Load("img_levelframe") : host::Sprite();
}

}  // namespace

HOST_COMPONENT(CellOwlBadgeRank);

void CellOwlBadgeRank::Bind(host::Binder& bind) {
    bind("ImgRing", _imgRing);
    bind("ImgRankIcon", _imgRankIcon);
    bind("LayoutStart", _layoutStart);
}

void CellOwlBadgeRank::Init(const CellOwlBadgeRankData& data, bool animation) {
    _data = data;
    InitUI();
    PlayAnimation(animation);
    _layoutStart->SetActive(IsReached());
}

void CellOwlBadgeRank::Upgrade(const CellOwlBadgeRankData& data, bool animation) {
    _data = data;
    PlayAnimation(animation);
    // Until this fires the old picture stays on screen although _data already holds the new level.
    host::Delay(this, SecondsUntilEdgeOn, [this] { InitUI(); });
}

void CellOwlBadgeRank::LightStars(int yellowStars) {
    const host::Sequence sequence(this);
    // The count is capped by the stars that exist: asking for 5 in a row of 3 lights 3.
    for (int i = 0; i < std::min(yellowStars, static_cast<int>(_cellRankStars.size())); ++i) {
        // An upgrade may have replaced the row by then.
        sequence.AppendCallback([star = _cellRankStars[i]] {
            if (star) star->Upgrade();
        });
        sequence.AppendInterval(SecondsBetweenStars);
    }
}

void CellOwlBadgeRank::InitUI() {
    SetStars();
    SetRankSprite();
}

void CellOwlBadgeRank::SetStars() {
    for (const host::Handle<CellRankStar>& star : _cellRankStars) star->Object().Destroy();
    _cellRankStars.clear();
    for (int i = 0; i < _data.MaxStars; ++i) {
        auto& star = host::Templates::Instantiate<CellRankStar>("cellrankstar", _layoutStart.Get());
        // The first YellowStars stars start lit: with 2 of 3, indexes 0 and 1 are lit and 2 is
        // dark.
        star.Init(/*light=*/i < _data.YellowStars, /*ani=*/false);
        _cellRankStars.emplace_back(&star);
    }
}

void CellOwlBadgeRank::SetRankSprite() {
    // Keeps the index from 0 to MaxRank - 1: with MaxRank 10, a ShowRank of 10 uses icon 9. An
    // unreached level ignores the index and takes the locked picture.
    const int index = std::max(0, std::min(_data.ShowRank, _data.MaxRank - 1));
    const host::Sprite icon =
        host::Sprite::TryLoad(IsReached() ? Util::Format("img_rank_{0}", index) : "img_rank_unlock");
    for (const auto& [image, sprite] : {std::pair{_imgRankIcon, icon}, std::pair{_imgRing, RingOf(_data.ShowType)}}) {
        image->SetSprite(sprite);
        // Without a sprite it would be a white square.
        image->SetEnabled(static_cast<bool>(sprite));
    }
}

void CellOwlBadgeRank::PlayAnimation(bool animation) {
    if (!animation) return;
    SoundManager::PlaySound("done_progress_new_medal");
    Object().Get<host::ClipPlayer>()->Play("upgrade");
}

}  // namespace sumlace
