#pragma once

#include <string>
#include <string_view>

#include "Host/Graphics/Sprite.h"
#include "Host/Scene/SceneObject.h"

/// Short forms for finding, placing and changing an object. One that lacks the text or image asked for is left alone.
namespace sumlace::GameObjectExtension {

using host::SceneObject;
using host::Vec2;

/// Keeps the local placement, not the place on the screen.
inline void SetParent(SceneObject& object, SceneObject* parent) {
    object.SetParent(parent);
}
inline SceneObject* GetParent(const SceneObject& object) {
    return object.Parent();
}
/// `name` may be a path of child names joined by "/".
inline SceneObject* GetChildByName(const SceneObject& object, std::string_view name) {
    return object.FindChild(name);
}
/// By the simple name of its class. Logs an error when the child or the component is missing.
host::Component* GetComponentByChildPath(const SceneObject& object, std::string_view childPath,
                                         std::string_view componentType);

inline void SetLocalPosition(SceneObject& object, float x, float y) {
    object.SetLocalPosition({x, y});
}
inline Vec2 GetLocalPosition(const SceneObject& object) {
    return object.LocalPosition();
}
inline void SetPosition(SceneObject& object, float x, float y) {
    object.SetAnchoredPosition({x, y});
}
inline Vec2 GetPosition(const SceneObject& object) {
    return object.AnchoredPosition();
}
inline void SetAnchorsPoint(SceneObject& object, float x, float y) {
    object.SetAnchors({x, y}, {x, y});
}
/// The pivot, not the anchors.
inline Vec2 GetAnchorPoint(const SceneObject& object) {
    return object.Pivot();
}

inline void SetContentSize(SceneObject& object, float width, float height) {
    object.SetSizeDelta({width, height});
}
inline void SetContSize(SceneObject& object, float width, float height) {
    SetContentSize(object, width, height);
}
inline void setContentSizeX(SceneObject& object, float x) {
    object.SetSizeDelta({x, object.SizeDelta().y});
}
inline void setContentSizeY(SceneObject& object, float y) {
    object.SetSizeDelta({object.SizeDelta().x, y});
}
inline Vec2 GetContentSize(const SceneObject& object) {
    return object.SizeDelta();
}
inline Vec2 GetContentRectSize(const SceneObject& object) {
    return object.Size();
}

inline void SetScale(SceneObject& object, float scale) {
    object.SetScale(scale);
}
inline void SetScale(SceneObject& object, float scaleX, float scaleY) {
    object.SetScale({scaleX, scaleY});
}
inline float GetScaleX(const SceneObject& object) {
    return object.Scale().x;
}
inline float GetScaleY(const SceneObject& object) {
    return object.Scale().y;
}
inline void SetRotation(SceneObject& object, float degrees) {
    object.SetRotation(degrees);
}
inline float GetRotation(const SceneObject& object) {
    return object.Rotation();
}

void SetText(SceneObject& object, std::string text);
void SetColor(SceneObject& object, float r, float g, float b, float a);
void SetSprite(SceneObject& object, const host::Sprite& sprite, bool setNativeSize);
void SetAlpha(SceneObject& object, float alpha);

}  // namespace sumlace::GameObjectExtension
