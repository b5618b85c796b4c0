/*
 * Implements the handles through which callers configure, control and combine tweens. A handle
 * holds only a weak reference, and its methods fetch the node through Node, so changes to a tween
 * that is gone or finished do nothing. Setters return a copy of the handle for chaining, and a
 * Sequence places other tweens as children on its own time line.
 */
#include "Host/Tween/Tween.h"

#include "Host/Base/AppStatic.h"
#include "Host/Tween/TweenPlayer.h"

namespace host {

// The returned pointer also keeps the node alive while the caller works on it.
std::shared_ptr<TweenNode> Tween::Node() const {
    std::shared_ptr<TweenNode> node = _node.lock();
    return node && node->IsLive() && !node->IsFinished() ? node : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto node = Node()) node->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto node = Node()) node->delay = seconds;
    return *this;
}

Tween Tween::SetQuietSpans(std::function<double(double)> quietFor) const {
    if (const auto node = Node()) node->quietFor = std::move(quietFor);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto node = Node()) {
        // Zero loops count as one. A negative count is stored as it is, and Complete then does
        // nothing, since it needs a positive one.
        node->loops = count == 0 ? 1 : count;
        node->loopType = type;
    }
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (const auto node = Node()) node->id = std::move(id);
    return *this;
}

Tween Tween::SetUnscaledTime() const {
    if (const auto node = Node()) node->unscaled = true;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (const auto node = Node()) node->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (const auto node = Node()) node->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(Callback callback) const {
    if (const auto node = Node()) node->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto node = Node()) node->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (const auto node = Node()) node->paused = true;
}

void Tween::Play() const {
    // Resume is called only for a paused tween; on a running one Play has no effect.
    if (const auto node = Node(); node && node->paused) TweenPlayer::Resume(*node);
}

void Tween::Kill() const {
    if (const auto node = Node()) node->Kill();
}

void Tween::Complete() const {
    if (const auto node = Node(); node && node->loops > 0) node->PlayTo(node->TotalSeconds());
}

bool Tween::IsActive() const {
    return Node() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto node = Node();
    return node && !node->paused;
}

float Tween::Duration() const {
    const auto node = Node();
    return node ? static_cast<float>(node->TotalSeconds()) : 0;
}

Sequence::Sequence(Lifetime owner) : Tween(AppStatic<TweenPlayer>().Create(std::move(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The end so far becomes the start of this tween, and Join then adds it there. Further Join
    // calls use the same start.
    if (const auto node = Node()) node->lastAppendStart = node->cycleSeconds;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto node = Node();
    if (const auto child = tween.Node(); child && node) {
        node->AddChild(node->lastAppendStart, child);
    } else {
        tween.Kill();  // it would otherwise play on its own
    }
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto node = Node();
    if (const auto child = tween.Node(); child && node) {
        // `lastAppendStart` isn't set here, unlike in Append, since the given time alone decides
        // the place.
        node->AddChild(atSeconds, child);
    } else {
        tween.Kill();
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto node = Node()) {
        // With a cycle of 2 s and an interval of 0.5 s, a following Join starts at 2 and a
        // following Append at 2.5.
        node->lastAppendStart = node->cycleSeconds;
        node->cycleSeconds += seconds;
    }
    return *this;
}

// A callback is an empty sequence, which completes the moment its turn comes.
Sequence Sequence::AppendCallback(Callback callback) const {
    // OnComplete returns a plain Tween handle, which is all Append needs. If this sequence is
    // gone, Join kills the empty one.
    return Append(Sequence(Lifetime::App()).OnComplete(std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    return Insert(atSeconds, Sequence(Lifetime::App()).OnComplete(std::move(callback)));
}

}  // namespace host
