/*
 * Plays one node to a given time, whether it sets a value through `apply` or drives children on
 * their own shifted clocks. PlayTo passes each cycle end on the way and leaves the drawing to
 * ShowCycle, which eases the progress and hands the time down. Looping and yoyo timelines go back
 * through RewindTo, which runs no callbacks. A callback may kill the node or its owner, so
 * liveness is checked again between steps.
 */
#include "Host/Tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Host/Runtime/Clock.h"

namespace host {

double TweenNode::TotalSeconds() const {
    return loops < 0 ? INFINITY : delay + cycleSeconds * loops;
}

void TweenNode::PlayTo(double time) {
    if (_finished || !IsLive() || time + Clock::Tolerance < delay) return;
    // Happens once in the node's life: RewindTo leaves `_begun` set, so a replayed tween keeps its
    // first start value.
    if (!std::exchange(_begun, true)) {
        Run(onStart);
        Run(begin);
    }
    _touched = true;

    // Each cycle that is due is shown at its very end, even when one frame spans several. With a
    // delay of 1, cycles of 2 s and 3 loops, time 4.5 ends cycle 0 here and then shows cycle 1 at
    // 1.5 s.
    for (const int cycles = CyclesDoneAt(time); _cyclesDone < cycles && IsLive();) {
        ShowCycle(_cyclesDone++, cycleSeconds, /*rewinding=*/false);
        Run(onStepComplete);
        if (_cyclesDone == loops || loopType != LoopType::Restart || !IsLive()) continue;
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) child->node->RewindTo(-1);
    }

    const bool isLast = _cyclesDone == loops;
    // An endless child makes `cycleSeconds` infinite, and zero times infinity would be NaN.
    if (!isLast) ShowCycle(_cyclesDone, time - delay - (_cyclesDone ? _cyclesDone * cycleSeconds : 0), false);
    Run(onUpdate);
    if (isLast && !std::exchange(_finished, true)) Run(onComplete);
}

double TweenNode::QuietSecondsAfter(double time) const {
    if (_finished || !IsLive()) return INFINITY;
    if (time + Clock::Tolerance < delay) return delay - time;
    // A yoyo or an eased timeline bends time, and so would need more than the plain sums below.
    const bool bent = (loopType == LoopType::Yoyo && loops != 1) || (ease != Ease::Linear && !_children.empty());
    const int cycles = CyclesDoneAt(time);
    if (onUpdate || cycleSeconds <= 0 || bent || cycles == loops) return 0;

    // The end of a cycle runs callbacks and starts the next one.
    const double seconds = time - delay - cycles * cycleSeconds;
    double quiet = cycleSeconds - seconds;
    if (apply) quiet = std::min(quiet, quietFor && ease == Ease::Linear ? quietFor(seconds) : 0.0);
    for (const Child& child : _children) {
        if (quiet <= 0) break;
        quiet = std::min(quiet, child.node->QuietSecondsAfter(seconds - child.start));
    }
    return std::max(quiet, 0.0);
}

void TweenNode::RewindTo(double time) {
    // A node that was never reached has nothing to undo, and one that would still be over at that
    // time keeps its end state.
    if (!_touched || !IsLive() || time >= TotalSeconds()) return;
    _finished = false;
    _touched = time >= delay;
    _cyclesDone = _touched ? CyclesDoneAt(time) : 0;
    ShowCycle(_cyclesDone, _touched ? time - delay - _cyclesDone * cycleSeconds : -1, /*rewinding=*/true);
}

int TweenNode::CyclesDoneAt(double time) const {
    // An endless loop of no length turns once a frame.
    if (cycleSeconds <= 0) return loops < 0 ? _cyclesDone + 1 : loops;
    const int cycles = static_cast<int>((time - delay + Clock::Tolerance) / cycleSeconds);
    return loops < 0 ? cycles : std::min(cycles, loops);
}

void TweenNode::ShowCycle(int cycle, double seconds, bool rewinding) {
    if (!IsLive()) return;
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    if (backwards) seconds = cycleSeconds - seconds;
    // A cycle of no length shows its end, or its start when it plays backwards or is rewound to
    // before it began.
    const double fraction = cycleSeconds > 0 ? seconds / cycleSeconds : seconds < 0 || backwards ? 0 : 1;
    const float progress = Evaluate(ease, static_cast<float>(fraction));
    if (apply) apply(progress);

    if (ease != Ease::Linear && seconds > 0) seconds = progress * cycleSeconds;
    if (backwards || rewinding) {
        // Undone in reverse order, so that where children change the same value, the earliest has
        // the last word.
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
            child->node->RewindTo(seconds - child->start);
        }
    } else {
        // An index stays valid when a callback adds a child; an iterator might not.
        for (size_t i = 0; i < _children.size() && IsLive(); ++i)
            _children[i].node->PlayTo(seconds - _children[i].start);
    }
}

void TweenNode::AddChild(double start, std::shared_ptr<TweenNode> child) {
    child->nested = true;
    cycleSeconds = std::max(cycleSeconds, start + child->TotalSeconds());
    // Children with equal starts stay in the order in which they were added.
    _children.insert(std::ranges::upper_bound(_children, start, {}, &Child::start), {start, std::move(child)});
}

void TweenNode::Kill() {
    _killed = true;
    for (const Child& child : _children) child.node->Kill();
}

void TweenNode::Run(const Tween::Callback& callback) const {
    if (callback && IsLive()) callback();
}

}  // namespace host
