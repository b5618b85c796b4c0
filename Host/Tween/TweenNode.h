#pragma once

#include <vector>

#include "Host/Tween/Tween.h"

namespace host {

/// What a Tween refers to: either one value that changes, or a timeline of other nodes.
class TweenNode {
public:
    struct Child {
        double start;
        std::shared_ptr<TweenNode> node;
    };

    explicit TweenNode(Lifetime nodeOwner) : owner(std::move(nodeOwner)) {}

    bool IsLive() const { return !_killed && owner.IsAlive(); }
    bool WasKilled() const { return _killed; }
    bool IsFinished() const { return _finished; }
    double TotalSeconds() const;

    /// Goes forward to that time since the node's own start, running the callbacks on the way.
    void PlayTo(double time);
    /// For how long after that time playing on would change nothing and run no callback; 0 when it can't tell.
    double QuietSecondsAfter(double time) const;
    void AddChild(double start, std::shared_ptr<TweenNode> child);
    void Kill();

    Lifetime owner;
    std::string id;
    Ease ease = Ease::Linear;
    double delay = 0;
    double cycleSeconds = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<double(double)> quietFor;
    Tween::Callback onStart, onUpdate, onStepComplete, onComplete;

    double lastAppendStart = 0;

    // For the player, which runs only the nodes that belong to no sequence.
    bool nested = false;
    bool paused = false;
    bool unscaled = false;
    bool covered = false;  ///< Held behind another app's view (see Cover.h).
    double elapsed = 0;
    double lastGameTime = 0;
    double lastRealTime = 0;

private:
    /// Goes back to that time without callbacks, for a sequence that loops.
    void RewindTo(double time);
    int CyclesDoneAt(double time) const;
    void ShowCycle(int cycle, double seconds, bool rewinding);
    void Run(const Tween::Callback& callback) const;

    std::vector<Child> _children;
    int _cyclesDone = 0;
    bool _begun = false;
    bool _touched = false;
    bool _finished = false;
    bool _killed = false;
};

}  // namespace host
