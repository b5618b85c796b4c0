/*
 * Short helpers that look up a component on an object and change it. The setters do nothing when
 * the component is absent, while the search by path logs an error and returns null.
 */
#include "MainGame/UI/Extension/GameObjectExtension.h"

#include <fmt/core.h>

#include "Host/Base/Log.h"
#include "Host/Graphics/Image.h"
#include "Host/Graphics/Text.h"
#include "MainGame/UI/Panel/PanelInfo.h"

namespace sumlace::GameObjectExtension {

host::Component* GetComponentByChildPath(const SceneObject& object, std::string_view childPath,
                                         std::string_view componentType) {
    const SceneObject* child = object.FindChild(childPath);
    if (!child) {
        host::Log::Error(fmt::format("childPath Error ! ----{}", childPath));
        return nullptr;
    }
    for (const auto& owned : child->Components()) {
        host::Component& component = *owned;
        // The actual class is compared, so the name of a base class doesn't find a derived
        // component. The first match wins.
        if (SimpleClassName(typeid(component)) == componentType) return &component;
    }
    host::Log::Error(fmt::format("getComponentByChildPath Error!!： 对象：{} (SceneObject)  组件：{}", object.Name(),
                                 componentType));
    return nullptr;
}

void SetText(SceneObject& object, std::string text) {
    if (auto* label = object.Get<host::Text>()) label->SetText(std::move(text));
}

void SetColor(SceneObject& object, float r, float g, float b, float a) {
    // The image takes precedence: on an object with both, the text keeps its colour.
    host::Graphic* graphic = object.Get<host::Image>();
    if (!graphic) graphic = object.Get<host::Text>();
    if (graphic) graphic->SetColor({r, g, b, a});
}

void SetSprite(SceneObject& object, const host::Sprite& sprite, bool setNativeSize) {
    auto* image = object.Get<host::Image>();
    if (!image) return;
    image->SetSprite(sprite);
    // An empty sprite has no size to take over, so the object keeps its own.
    if (setNativeSize && sprite) image->SetNativeSize();
}

void SetAlpha(SceneObject& object, float alpha) {
    if (auto* image = object.Get<host::Image>()) image->SetAlpha(alpha);
}

}  // namespace sumlace::GameObjectExtension
