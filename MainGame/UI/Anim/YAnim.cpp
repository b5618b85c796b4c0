/*
 * Runs reward animations as tween sequences: endless turns, card flips and a burst of coins. Turns
 * and flips carry an id made from the object and the animation, by which DisableAnimation finds
 * them. In a burst each coin scatters, waits its turn and flies home. The first to land refreshes
 * the coin count, and the last one's flight times the clean-up and the callback, which waits in
 * app-wide state.
 */
#include "MainGame/UI/Anim/YAnim.h"

#include <algorithm>
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Handle.h"
#include "Host/Base/Log.h"
#include "Host/Graphics/Graphic.h"
#include "Host/Runtime/Random.h"
#include "Host/Runtime/Screen.h"
#include "Host/Scene/SceneObject.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/UI/Widgets/CoinItem.h"

namespace sumlace::YAnim {
namespace {

using host::Ease;
namespace Tweens = host::Tweens;
using Coins = std::vector<host::Handle<CoinItem>>;

// A reward of 5 shows 5 coins and one of 0 still shows 1. A reward of 100 draws a number between 9
// and 40.
constexpr int FewestCoins = 9;
constexpr int CoinLimit = 40;
/// Coins scatter up to 25 steps from the middle of the screen.
constexpr float PixelsPerStep = 11;

struct CoinBurstState {
    std::function<void()> coinCollectCallback;
};

// The id depends on the object's name, so renaming it while the animation runs would keep
// DisableAnimation from finding it. Objects with the same name share an id.
std::string TweenId(const host::SceneObject& target, AnimName animation) {
    return target.Name() + "_" + host::EnumName(animation);
}

void Scatter(CoinItem& coin) {
    const auto x = static_cast<float>(host::Random::Range(-25, 25));
    // The added 5 moves the whole burst up a little.
    const auto y = static_cast<float>(host::Random::Range(-25, 25) + 5);
    // Every coin takes three draws of the random sequence; the third, a size, is not used.
    host::Random::Range(0.8f, 1.2f);
    const host::Vec2 steps{x, y};

    host::SceneObject& object = coin.Object();
    object.SetActive(true);
    object.SetSiblingIndex(10 - static_cast<int>(steps.Length()));  // those near the middle lie on top
    object.SetRotation(-2 * x);
    object.SetWorldPosition({});
    object.SetScale(1);
    object.Get<host::Graphic>()->SetAlpha(1);
    coin.Spread = Tweens::WorldMove(object, steps * (PixelsPerStep / host::Screen::PixelsPerWorldUnit), 1.5f)
                      .SetEase(Ease::OutQuint);
}

// The wait grows by less with each coin: coin 0 leaves after 0.2 s and coin 10 after 0.2 + 0.35 -
// 0.05 = 0.5 s. It peaks at coin 35 with about 0.81 s.
host::Sequence FlyHome(CoinItem& coin, int index) {
    host::SceneObject& object = coin.Object();
    const auto i = static_cast<float>(index);
    return host::Sequence(coin)
        .AppendInterval(0.2f + 0.035f * i - 0.0005f * i * i)
        .AppendCallback([spread = coin.Spread] { spread.Kill(); })
        .Append(Tweens::LocalMove(object, host::Vec2{}, 0.45f).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(object, 0.7f, 0.45f).SetEase(Ease::OutCubic))
        .Append(Tweens::Fade(*object.Get<host::Graphic>(), 0, 0.1f).SetEase(Ease::InQuint));
}

void EndBurstAfter(const host::Sequence& lastFlight, const Coins& coins) {
    // The sequence belongs to the service and not to a coin, since it goes on after the coins are
    // put back. The extra 0.2 s also covers coin 35, which lands slightly later than coin 39.
    host::Sequence(CoinService::Instance())
        .AppendInterval(lastFlight.Duration() + 0.2f)
        .AppendCallback([coins] {
            for (CoinItem* coin : coins) {
                if (coin) CoinService::Instance().RecycleObjCoin(*coin);
            }
        })
        .AppendInterval(0.5f)
        .AppendCallback([] {
            // The slot is emptied before the call, so a callback that starts another burst can
            // store its own.
            if (const auto callback = std::exchange(host::AppStatic<CoinBurstState>().coinCollectCallback, {}))
                callback();
        });
}

}  // namespace

void SelfRotateLoop2D(host::SceneObject& target, Diraction direction, float rotateSpeed,
                      std::function<void()> onSingleLoop) {
    if (direction != Diraction::clockwise && direction != Diraction::anticlockwise) {
        host::Log::Error("设定了错误的方向，自旋转方向只能设置为clockwise或anticlockwise");
        return;
    }
    const float turn = direction == Diraction::clockwise ? 360 : -360;
    const host::Sequence pass(target);
    // At 90 degrees a second a full turn takes 360 / 90 = 4 s. Linear easing keeps the joints
    // between turns from showing.
    pass.Append(Tweens::Rotate(target, target.Rotation() + turn, 360 / rotateSpeed).SetEase(Ease::Linear));
    if (onSingleLoop) pass.AppendCallback(std::move(onSingleLoop));
    pass.SetLoops(host::Tween::Forever).SetId(TweenId(target, AnimName::SelfRotateLoop2D));
}

void FlipCard2D(host::SceneObject& target, const std::function<void()>& onFlipSide, float speed, int loopTime,
                std::function<void()> onComplete) {
    // At a speed of 360 a single flip takes 0.5 s to close and 0.5 s to open. The lower limit of 1
    // keeps an endless flip from having no length.
    const float halfFlipSeconds = 180 / speed * static_cast<float>(std::max(loopTime, 1));
    const host::Sequence flip(target);
    flip.Append(Tweens::Scale(target, host::Horizontal, 0, halfFlipSeconds).SetEase(Ease::Linear));
    // The width is 0 at this point, so the face can be changed unseen.
    if (onFlipSide) flip.AppendCallback(onFlipSide);
    flip.Append(Tweens::Scale(target, host::Horizontal, 1, halfFlipSeconds).SetEase(Ease::Linear));
    flip.SetLoops(loopTime > 0 ? loopTime : host::Tween::Forever).SetId(TweenId(target, AnimName::FlipCard2D));
    if (onComplete) flip.OnComplete(std::move(onComplete));
}

void DisableAnimation(const host::SceneObject& target, AnimName animation) {
    Tweens::KillById(TweenId(target, animation));
}

void PlayCoinCollectAnim(int coinCount, std::function<void()> coinCollectCallback) {
    host::AppStatic<CoinBurstState>().coinCollectCallback = std::move(coinCollectCallback);
    InitAutoAnimation(coinCount);
}

void InitAutoAnimation(int coinCount) {
    CoinService::Instance().RefreshShowState(/*refresh=*/false);

    // A small reward shows one coin for each.
    const int count = coinCount <= FewestCoins ? std::max(coinCount, 1)
                                               : host::Random::Range(FewestCoins, std::min(coinCount, CoinLimit));
    Coins coins;
    for (int index = 0; index < count; ++index) {
        CoinItem& coin = *coins.emplace_back(CoinService::Instance().AllocateObjCoin());
        // Scatter must run first, because the flight takes a copy of the coin's Spread to stop it
        // later.
        Scatter(coin);
        CompleteAnim(coin, coins, index, count);
    }
}

void CompleteAnim(CoinItem& coin, const Coins& cList, int cIndex, int count) {
    const host::Sequence flight = FlyHome(coin, cIndex);
    if (cIndex == 0) flight.AppendCallback([] { CoinService::Instance().RefreshCoin(/*animation=*/true); });
    // Only now does the list hold every coin, so the copy for the clean-up is made here. A lone
    // coin is both first and last.
    if (cIndex == count - 1) EndBurstAfter(flight, cList);
}

}  // namespace sumlace::YAnim
