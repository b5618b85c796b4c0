#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Host/Base/Lifetime.h"
#include "Host/Tween/Ease.h"

namespace host {

class TweenNode;

enum class LoopType { Restart, Yoyo };

/// Refers to an animation, which plays by itself from the moment it is made (see Tweens.h) until it completes, is
/// killed or loses its owner. After that, and on a default-made Tween, every call does nothing.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

    /// OutQuad unless set; a sequence runs linearly unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string id) const;
    /// Ignores the time scale.
    Tween SetUnscaledTime() const;
    /// Tells for how long, from a moment of a cycle of this linear tween, its values stay the same, so that no frames
    /// run meanwhile. `quietFor` gets and returns seconds.
    Tween SetQuietSpans(std::function<double(double)> quietFor) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// After each loop.
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    void Pause() const;
    void Play() const;
    /// Stops where it stands.
    void Kill() const;
    /// Jumps to the end, running the callbacks on the way. An endless tween has no end and plays on.
    void Complete() const;

    bool IsActive() const;
    bool IsPlaying() const;
    /// With the delay and all loops.
    float Duration() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenNode> Node() const;

private:
    std::weak_ptr<TweenNode> _node;
};

/// Plays tweens, pauses and callbacks on one timeline. A tween reads its start value when its turn comes.
/// Set a tween up before adding it; from then on it belongs to the sequence. Store a sequence as a Tween.
class Sequence : public Tween {
public:
    explicit Sequence(Lifetime owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

}  // namespace host
