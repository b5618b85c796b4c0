#include "MainGame/UI/Panel/ClearSpot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "Host/Controls/Button.h"
#include "Host/Graphics/Graphic.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Screen.h"
#include "Host/Scene/DrawOrder.h"
#include "MainGame/UI/Panel/UIKit.h"

namespace sumlace::ClearSpot {
namespace {

/// An open range of the widget's lower edge that would bring it too near something.
using Range = std::pair<float, float>;

/// What the panels beneath `popup` draw, backgrounds that fill the screen aside, and, apart, the part of it that a
/// player reads or taps.
struct Beneath {
    std::vector<host::Rect> drawn;
    std::vector<host::Rect> essential;
};

// Hit areas without colour count too: a tap there means the screen beneath.
Beneath FindBeneath(const UIPanel& popup) {
    const host::Rect screen{{0, 0}, host::Screen::Size()};
    const std::vector<UIPanel*> shown = UIKit::Root().ShownPanels();
    const auto panels = std::ranges::subrange(shown.begin(), std::ranges::find(shown, &popup));
    Beneath beneath;
    for (const host::DrawItem& item : host::CollectDrawOrder()) {
        const host::SceneObject& object = item.graphic->Object();
        if (std::ranges::find(panels, object.GetInParents<UIPanel>()) == panels.end()) continue;
        const host::Rect rect = item.toScreen.Bounds(object.LocalRect()).Intersection(item.clip);
        if (!rect.IsEmpty() && rect.Intersection(screen) != screen) beneath.drawn.push_back(rect);
    }
    for (const UIPanel* panel : panels) {
        for (const host::Button* button : panel->Object().GetAllInChildren<host::Button>()) {
            if (button->IsRunning()) beneath.essential.push_back(button->Object().ScreenRect());
        }
        for (const host::Text* text : panel->Object().GetAllInChildren<host::Text>()) {
            if (text->IsRunning()) beneath.essential.push_back(text->Object().ScreenRect());
        }
    }
    return beneath;
}

/// The ranges of the lower edge that the things in a column block.
std::vector<Range> BlockedIn(float left, const std::vector<host::Rect>& taken, host::Vec2 size, float gap) {
    std::vector<Range> blocked;
    for (const host::Rect& rect : taken) {
        if (rect.max.x + gap <= left || left + size.x + gap <= rect.min.x) continue;
        blocked.emplace_back(rect.min.y - gap - size.y, rect.max.y + gap);
    }
    return blocked;
}

bool IsFree(float bottom, const std::vector<Range>& blocked) {
    return std::ranges::none_of(blocked,
                                [bottom](Range range) { return range.first < bottom && bottom < range.second; });
}

/// The middle of the free room around a free lower edge, so that the widget isn't squeezed against one side of it.
float MiddleOfRoom(float bottom, const std::vector<Range>& blocked, Range bounds) {
    for (const auto& [from, to] : blocked) {
        if (to <= bottom) bounds.first = std::max(bounds.first, to);
        if (from >= bottom) bounds.second = std::min(bounds.second, from);
    }
    return (bounds.first + bounds.second) / 2;
}

// The widget keeps to one of three columns, the card's right edge, the screen's middle and the card's left edge. In
// each, the free heights lie between the ranges that the things in the column block; the nearest one wins.
std::optional<host::Vec2> NearestFreeCorner(std::vector<host::Rect> taken, const host::Rect& card, host::Vec2 size,
                                            float gap) {
    taken.push_back(card);
    const host::Vec2 preferred{card.max.x - size.x, card.max.y + gap};
    const Range bounds{gap, host::Screen::Size().y - gap - size.y};
    std::optional<host::Vec2> best;
    float bestDistance = 0;
    for (const float left : {preferred.x, (host::Screen::Size().x - size.x) / 2, card.min.x}) {
        const std::vector<Range> blocked = BlockedIn(left, taken, size, gap);
        std::vector<float> bottoms = {preferred.y, bounds.first, bounds.second};
        for (const auto& [from, to] : blocked) bottoms.insert(bottoms.end(), {from, to});
        for (const float bottom : bottoms) {
            const float distance = std::abs(bottom - preferred.y) + std::abs(left - preferred.x);
            const bool isInside = bounds.first <= bottom && bottom <= bounds.second;
            if (!isInside || !IsFree(bottom, blocked) || (best && distance >= bestDistance)) continue;
            best = host::Vec2{left, MiddleOfRoom(bottom, blocked, bounds)};
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// A screen too full to leave room anywhere still keeps its buttons and texts free: the game's, say, under a card that
// the developer buttons make taller. Where even that leaves no room, the widget still shows, beside the card and clear
// of what lies over the game: a count under a banner ad can't be read, and the screen beneath is dimmed and takes no
// taps.
host::Rect NearCard(const UIPanel& popup, const host::Rect& card, host::Vec2 size, float gap,
                    const std::vector<host::Rect>& over) {
    Beneath beneath = FindBeneath(popup);
    for (std::vector<host::Rect>* taken : {&beneath.drawn, &beneath.essential}) {
        taken->insert(taken->end(), over.begin(), over.end());
    }
    std::optional<host::Vec2> corner = NearestFreeCorner(beneath.drawn, card, size, gap);
    if (!corner) corner = NearestFreeCorner(beneath.essential, card, size, gap);
    if (!corner) corner = NearestFreeCorner(over, card, size, gap);
    const host::Vec2 place = corner.value_or(host::Vec2{card.max.x - size.x, card.max.y + gap});
    return {place, place + size};
}

}  // namespace sumlace::ClearSpot
