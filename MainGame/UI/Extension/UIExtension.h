#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Host/Base/Geometry.h"
#include "Host/Scene/Component.h"

namespace host {
class GridLayoutGroup;
class RawImage;
class ScrollView;
class Text;
class Texture;
}  // namespace host

/// Small helpers for edges, scrolling, grids and texts.
namespace sumlace::UIExtension {

inline host::SceneObject& RectTransform(const host::Component& component) {
    return component.Object();
}

void LocalizationText(host::Text& text, std::string_view languageKey);
void RequestImage(host::RawImage& image, const std::string& url, std::function<void(const host::Texture&)> callback);

// Left, Right and Border measure inward from the anchors, but Top and Bottom outward.
host::SceneObject& Left(host::SceneObject& rect, float left);
host::SceneObject& Right(host::SceneObject& rect, float right);
host::SceneObject& Top(host::SceneObject& rect, float top);
host::SceneObject& Bottom(host::SceneObject& rect, float bottom);
host::SceneObject& Border(host::SceneObject& rect, float up, float down, float left, float right);
float Left(const host::SceneObject& rect);
float Right(const host::SceneObject& rect);
float Top(const host::SceneObject& rect);
float Bottom(const host::SceneObject& rect);
/// The world position of the rectangle's centre, wherever its pivot is.
host::Vec2 ClearPivotOffset(const host::SceneObject& rect);

void ScrollToTop(host::ScrollView& scroll);
void ScrollToBottom(host::ScrollView& scroll);
/// Glides until the item is in the middle of the viewport, as far as the content allows.
void ScrollToItem(host::ScrollView& scroll, const host::SceneObject& item);
/// Glides until the item's row is at the top. The content must be a grid.
void ScrollGridToItem(host::ScrollView& scroll, int itemIndex, float seconds);

/// How many columns fit the viewport's width.
int ColumnInRow(const host::GridLayoutGroup& grid, const host::SceneObject& viewPort);
/// Pads the grid on the left so that its columns are centred on the canvas.
void CenterLayout(host::GridLayoutGroup& grid);

/// Switches the first button at or below the object off for a while.
void DisableCountDown(host::SceneObject& object, float seconds);

}  // namespace sumlace::UIExtension
