#include "Host/Layout/Layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Layout/LayoutGroup.h"
#include "Host/Runtime/Frame.h"
#include "Host/Scene/SceneObject.h"

namespace host {
namespace {

/// A change travels at least one level of nesting in each round.
constexpr int MaxRounds = 32;

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

}  // namespace

/// The controllers with work to do. Their work resizes objects, which queues others, until all have settled.
class LayoutQueue {
public:
    void Add(LayoutController& controller) {
        if (std::exchange(controller._queued, true)) return;
        _waiting.emplace_back(controller);
        if (!_flushing) Frame::Request();
    }

    void Flush() {
        if (std::exchange(_flushing, true)) return;
        for (int round = 0; round < MaxRounds && !_waiting.empty(); ++round) RunRound();
        if (const auto restless = TakeOutermostFirst(); !restless.empty()) {
            Log::Warning("The layout of " + restless.back()->Object().Path() + " does not settle");
        }
        _flushing = false;
    }

private:
    void RunRound() {
        const auto controllers = TakeOutermostFirst();
        for (const Axis axis : {Horizontal, Vertical}) {
            for (const auto& controller : controllers) {
                if (controller && controller->IsRunning()) Guarded("layout", [&] { controller->Arrange(axis); });
            }
        }
    }

    std::vector<Handle<LayoutController>> TakeOutermostFirst() {
        auto controllers = std::exchange(_waiting, {});
        std::erase_if(controllers, [](const auto& controller) { return !controller; });
        for (const auto& controller : controllers) controller->_queued = false;
        // On one object the fitter goes first, as the group arranges within the size that it sets.
        std::ranges::stable_sort(controllers, {}, [](const auto& controller) {
            return std::pair(Depth(controller->Object()), dynamic_cast<LayoutGroup*>(controller.Get()) != nullptr);
        });
        return controllers;
    }

    std::vector<Handle<LayoutController>> _waiting;
    bool _flushing = false;
};

void LayoutController::MarkDirty() {
    Layout::MarkDirty(Object());
}

void Layout::MarkDirty(SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && controller->IsRunning()) AppStatic<LayoutQueue>().Add(*controller);
    }
    const LayoutGroup* group = object.Parent() ? object.Parent()->Get<LayoutGroup>() : nullptr;
    if (group && group->IsRunning() && object.IsActiveSelf() && group->ListensTo(object)) MarkDirty(group->Object());
}

void Layout::Flush() {
    AppStatic<LayoutQueue>().Flush();
}

SizeWish Layout::WishOf(const SceneObject& object, Axis axis) {
    // Priority first, then size, so the larger wish wins among equals.
    using Opinion = std::pair<int, float>;
    constexpr Opinion None{std::numeric_limits<int>::min(), -1};
    Opinion min = None, preferred = None, flexible = None;

    for (const auto& component : object.Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source || !component->IsRunning()) continue;
        const auto hear = [source](Opinion& best, float value) {
            if (value >= 0) best = std::max(best, Opinion{source->LayoutPriority(), value});
        };
        const SizeWish wish = source->WishedSize(axis);
        hear(min, wish.min);
        hear(preferred, wish.preferred);
        hear(flexible, wish.flexible);
    }
    // A preferred size stated by hand also holds against the minimum of the text or group beneath it.
    if (preferred.first > min.first) min.second = std::min(min.second, preferred.second);
    return {min.second, std::max(min.second, preferred.second), flexible.second};
}

void Layout::Place(SceneObject& object, Axis axis, float start, float size) {
    Vec2 anchorMin = object.AnchorMin();
    Vec2 anchorMax = object.AnchorMax();
    anchorMin[axis] = anchorMax[axis] = axis == Horizontal ? 0 : 1;
    object.SetAnchors(anchorMin, anchorMax);
    object.SetSize(axis, size);

    Vec2 position = object.AnchoredPosition();
    const float lowEdge = axis == Horizontal ? start : -start - size;
    position[axis] = lowEdge + size * object.Pivot()[axis];
    object.SetAnchoredPosition(position);
}

}  // namespace host
