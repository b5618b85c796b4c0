/*
 * Builds the ready-made tweens, which all end in Custom: it has the player create a node and fills
 * in its length, its ease and two functions. Property supplies those functions for a getter and a
 * setter, with `begin` storing the start value and `apply` blending from it to the goal. OneAxis
 * wraps Property for a single coordinate, while Value and ShakePosition bring functions of their
 * own. The player holds the node and the caller gets only a weak handle, so a tween plays on when
 * the handle is dropped.
 */
#include "Host/Tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "Host/Base/AppStatic.h"
#include "Host/Graphics/Image.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/SceneObject.h"
#include "Host/Tween/TweenPlayer.h"

namespace host::Tweens {
namespace {

using SetVector = void (SceneObject::*)(Vec2);

template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T to, float seconds) {
    // Shared by both functions below: the first fills it when the tween begins, not when it is
    // made, and the second reads it at every step. The target is held by reference, which works
    // because it is also the owner, and a node runs neither function once its owner is gone.
    const auto from = std::make_shared<T>();
    return Custom(
        target, seconds, [&target, get, from] { *from = std::invoke(get, target); },
        [&target, set, from, to](float progress) { std::invoke(set, target, Lerp(*from, to, progress)); });
}

Tween OneAxis(SceneObject& target, Vec2 (SceneObject::*get)() const, SetVector set, Axis axis, float to,
              float seconds) {
    const auto getAxis = [get, axis](SceneObject& object) { return (object.*get)()[axis]; };
    const auto setAxis = [get, set, axis](SceneObject& object, float value) {
        // Reads the whole vector afresh at each step and replaces one coordinate, so that two
        // tweens can move the same object along X and Y at once.
        Vec2 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return Property(target, getAxis, setAxis, to, seconds);
}

// Each swing goes roughly opposite to the one before and is a little weaker.
std::vector<Vec2> ShakeOffsets(int swings, Vec2 strength, float randomDegrees) {
    // Gives `swings` + 1 points, the first and last of them zero, so a shake leaves from home and
    // returns there. With 4 swings, the three points between have 1, 0.75 and 0.5 of the strength.
    std::vector<Vec2> offsets{Vec2{}};
    float degrees = Random::Range(0.f, 360.f);
    for (int i = 1; i < swings; ++i) {
        const Vec2 direction{std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
        offsets.push_back(direction * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(swings)));
        degrees += 180 + Random::Range(-randomDegrees, randomDegrees);
    }
    offsets.emplace_back();
    return offsets;
}

}  // namespace

Tween Custom(Lifetime owner, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    const std::shared_ptr<TweenNode> node = AppStatic<TweenPlayer>().Create(std::move(owner));
    // Set here and not as the node's default, because a sequence is a node too and has to stay
    // linear.
    node->ease = Ease::OutQuad;
    // A negative length counts as zero, and such a tween shows its end value the first time it
    // plays.
    node->cycleSeconds = std::max(seconds, 0.f);
    node->begin = std::move(begin);
    node->apply = std::move(apply);
    return Tween(node);
}

Tween Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set) {
    // Needs no `begin`, since the start value is given and not read from a target.
    return Custom(std::move(owner), seconds, {},
                  [from, to, set = std::move(set)](float progress) { set(Lerp(from, to, progress)); });
}

Tween WorldMove(SceneObject& target, Vec2 to, float seconds) {
    return Property(target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, to, seconds);
}

Tween LocalMove(SceneObject& target, Vec2 to, float seconds) {
    return Property(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween LocalMove(SceneObject& target, Axis axis, float to, float seconds) {
    return OneAxis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween AnchoredMove(SceneObject& target, Vec2 to, float seconds) {
    return Property(target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMove(SceneObject& target, Axis axis, float to, float seconds) {
    return OneAxis(target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, axis, to, seconds);
}

Tween SizeDelta(SceneObject& target, Vec2 to, float seconds) {
    return Property(target, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, to, seconds);
}

Tween Scale(SceneObject& target, float to, float seconds) {
    return Scale(target, Vec2{to, to}, seconds);
}

Tween Scale(SceneObject& target, Vec2 to, float seconds) {
    // Property deduces the setter's type, which can't be done from an overloaded name, so the cast
    // picks the form that takes a Vec2. OneAxis names that type itself and needs no cast.
    return Property(target, &SceneObject::Scale, static_cast<SetVector>(&SceneObject::SetScale), to, seconds);
}

Tween Scale(SceneObject& target, Axis axis, float to, float seconds) {
    return OneAxis(target, &SceneObject::Scale, &SceneObject::SetScale, axis, to, seconds);
}

Tween Rotate(SceneObject& target, float toDegrees, float seconds) {
    // The angles are blended as plain numbers: from 350 to 10 degrees it turns back by 340, not on
    // by 20.
    return Property(target, &SceneObject::Rotation, &SceneObject::SetRotation, toDegrees, seconds);
}

Tween ShakePosition(SceneObject& target, float seconds, Vec2 strength, int vibrato, float randomDegrees) {
    // With fewer than two swings there would be no point between the two zero ones, and nothing
    // would move. The offsets are drawn once, when the tween is made, so each loop repeats the
    // same jitter.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto home = std::make_shared<Vec2>();
    const auto shake = [&target, home, swings,
                        offsets = ShakeOffsets(swings, strength, randomDegrees)](float progress) {
        const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(swings);
        // Half way through 5 swings, `place` is 2.5, which is the middle between offsets 2 and 3.
        // At the end it is 5, and the limit keeps `swing` at 4, so that the blend lands exactly on
        // the last offset.
        const int swing = std::min(static_cast<int>(place), swings - 1);
        target.SetAnchoredPosition(*home + Lerp(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing)));
    };
    const auto rememberHome = [&target, home] { *home = target.AnchoredPosition(); };
    // The default OutQuad would crowd the swings into the first part of the time.
    return Custom(target, seconds, rememberHome, shake).SetEase(Ease::Linear);
}

Tween Tint(Graphic& target, Color to, float seconds) {
    return Property(target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fade(Graphic& target, float to, float seconds) {
    const auto alpha = [](Graphic& graphic) { return graphic.GetColor().a; };
    return Property(target, alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Fade(CanvasGroup& target, float to, float seconds) {
    return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween Fill(Image& target, float to, float seconds) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

void KillById(std::string_view id) {
    // Reaches only tweens outside sequences, as KillIf skips nested ones; killing a sequence takes
    // its children along. The nodes are just marked here and leave the player's list in its next
    // Update.
    AppStatic<TweenPlayer>().KillIf([id](const TweenNode& node) { return node.id == id; });
}

void KillOwnedBy(const Lifetime& owner) {
    AppStatic<TweenPlayer>().KillIf([&owner](const TweenNode& node) { return node.owner == owner; });
}

void SetDebugMode(bool on) {
    AppStatic<TweenPlayer>().debugMode = on;
}

}  // namespace host::Tweens
