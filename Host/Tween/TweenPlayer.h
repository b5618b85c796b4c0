#pragma once

#include "Host/Tween/TweenNode.h"

namespace host {

/// Owns the playing tweens and moves them on in each frame.
class TweenPlayer {
public:
    std::shared_ptr<TweenNode> Create(Lifetime owner);
    void Update();
    void KillIf(const std::function<bool(const TweenNode&)>& matches);
    void Clear() { _nodes.clear(); }

    /// Makes the node count time from now on.
    static void Resume(TweenNode& node);

    bool debugMode = false;

private:
    bool IsOver(const TweenNode& node) const;

    std::vector<std::shared_ptr<TweenNode>> _nodes;
};

}  // namespace host
