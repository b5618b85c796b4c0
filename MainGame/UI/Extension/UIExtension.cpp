/*
 * Edits rectangles through their offsets from the anchors, moves scroll views and fits grids to
 * the width they get. The two gliding scrolls flush the layout before they measure, work out a
 * target and leave the motion to a tween, so they return before it ends.
 */
#include "MainGame/UI/Extension/UIExtension.h"

#include <algorithm>
#include <cmath>

#include "Host/Controls/Button.h"
#include "Host/Controls/ScrollView.h"
#include "Host/Graphics/RawImage.h"
#include "Host/Graphics/Text.h"
#include "Host/Layout/GridLayoutGroup.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Timers.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Online/Image/NetImgService.h"
#include "MainGame/UI/Panel/UIRoot.h"

namespace sumlace::UIExtension {

using host::SceneObject;
using host::Vec2;

// The key is looked up once per call, so a label needs another call after the language changes.
void LocalizationText(host::Text& text, std::string_view languageKey) {
    text.SetText(LanguageService::Instance().GetText(languageKey));
}

void RequestImage(host::RawImage& image, const std::string& url, std::function<void(const host::Texture&)> callback) {
    NetImgService::Instance().RequestImage(image, url, std::move(callback));
}

SceneObject& Left(SceneObject& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
    return rect;
}

SceneObject& Right(SceneObject& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
    return rect;
}

// Moves the edge up for positive values, so Border with an up of 10 reads back as a Top of -10.
SceneObject& Top(SceneObject& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, top});
    return rect;
}

SceneObject& Bottom(SceneObject& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, -bottom});
    return rect;
}

SceneObject& Border(SceneObject& rect, float up, float down, float left, float right) {
    rect.SetOffsetMin({left, down});
    rect.SetOffsetMax({-right, -up});
    return rect;
}

float Left(const SceneObject& rect) {
    return rect.OffsetMin().x;
}

float Right(const SceneObject& rect) {
    return -rect.OffsetMax().x;
}

float Top(const SceneObject& rect) {
    return rect.OffsetMax().y;
}

float Bottom(const SceneObject& rect) {
    return -rect.OffsetMin().y;
}

Vec2 ClearPivotOffset(const SceneObject& rect) {
    return host::Screen::ToWorld(rect.ScreenRect().Center());
}

// Vertical positions run from 0 at the bottom to 1 at the top.
void ScrollToTop(host::ScrollView& scroll) {
    scroll.SetNormalizedPosition({0, 1});
}

void ScrollToBottom(host::ScrollView& scroll) {
    scroll.SetNormalizedPosition({0, 0});
}

void ScrollToItem(host::ScrollView& scroll, const SceneObject& item) {
    host::Layout::Flush();
    const SceneObject& viewport = scroll.Viewport();
    const Vec2 offCentre = viewport.ScreenToLocal(item.ScreenRect().Center()) - viewport.LocalRect().Center();
    const Vec2 travel = scroll.Content().Size() - viewport.Size();

    const Vec2 from = scroll.NormalizedPosition();
    Vec2 to = from;
    for (const host::Axis axis : {host::Horizontal, host::Vertical}) {
        // The whole travel is a change of 1: with content 3000 high in a viewport of 1000, an item
        // 500 above the centre adds 500 / 2000 = 0.25. An axis whose content fits keeps its
        // position, which also avoids dividing by zero.
        if (travel[axis] > 0) to[axis] = std::clamp(from[axis] + offCentre[axis] / travel[axis], 0.0f, 1.0f);
    }
    host::Tweens::Value(scroll, 0, 1, 0.615f,
                        [&scroll, from, to](float t) { scroll.SetNormalizedPosition(host::Lerp(from, to, t)); });
}

void ScrollGridToItem(host::ScrollView& scroll, int itemIndex, float seconds) {
    host::Layout::Flush();
    SceneObject& content = scroll.Content();
    const auto* grid = content.Get<host::GridLayoutGroup>();
    const float travel = content.Size().y - scroll.Viewport().Size().y;
    if (!grid || travel <= 0) return;

    const int columns = ColumnInRow(*grid, scroll.Viewport());
    // No columns fit a viewport narrower than a cell, hence the guard against dividing by zero.
    const int row = columns > 0 ? itemIndex / columns : 0;
    // With 3 columns and cells 100 high, 10 apart, item 7 is in row 2 and gives 220. The cap keeps
    // the last rows from scrolling past the content's end.
    const float top = std::min((grid->CellSize().y + grid->Spacing().y) * static_cast<float>(row), travel);
    // The whole content moves; raising only its top edge would stretch it.
    host::Tweens::AnchoredMove(content, host::Vertical, content.AnchoredPosition().y + top - Top(content), seconds);
}

int ColumnInRow(const host::GridLayoutGroup& grid, const SceneObject& viewPort) {
    const float room = viewPort.Size().x - grid.Padding().left - grid.Padding().right;
    // The last column needs no gap after it, so one is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    return static_cast<int>((room + grid.Spacing().x) / (grid.Spacing().x + grid.CellSize().x));
}

void CenterLayout(host::GridLayoutGroup& grid) {
    const float canvasWidth = UIRoot::Instance().Object().Size().x;
    // What whole columns leave over: a canvas of 350 with the same cells gives 360 mod 110 = 30,
    // so 15 goes on the left.
    const float spare = std::fmod(canvasWidth + grid.Spacing().x, grid.Spacing().x + grid.CellSize().x);
    host::Insets padding = grid.Padding();
    padding.left = std::floor(spare / 2);
    grid.SetPadding(padding);
    grid.SetChildAlignment(host::Alignment::UpperLeft);
}

void DisableCountDown(SceneObject& object, float seconds) {
    auto* button = object.GetInChildren<host::Button>();
    if (!button) return;
    button->SetEnabled(false);
    host::Delay(button, seconds, [button] { button->SetEnabled(true); });
}

}  // namespace sumlace::UIExtension
