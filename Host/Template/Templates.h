#pragma once

#include "Host/Scene/SceneObject.h"
#include "Host/Template/Attributes.h"
#include "Host/Template/Binder.h"

/// Lets templates name the component. Goes into its source file, inside its namespace.
#define HOST_COMPONENT(Type)                                                                      \
    [[maybe_unused]] static const bool Type##IsRegistered = ::host::Templates::RegisterComponent( \
        #Type, []() -> std::unique_ptr<::host::Component> { return std::make_unique<Type>(); })

/// Builds objects from the XML templates below assets/Layout (see docs/templates.md).
namespace host::Templates {

bool Exists(std::string_view name);
std::vector<std::string> AllNames();

/// Builds, binds and wakes a new instance. After a TemplateError nothing of it is left.
SceneObject& Instantiate(std::string_view name, SceneObject* parent = nullptr);
/// Builds anew the element that `pattern` was built from, with all below it. Later changes to `pattern` aren't copied.
SceneObject& Clone(const SceneObject& pattern, SceneObject* parent = nullptr);

bool RegisterComponent(std::string_view type, std::unique_ptr<Component> (*create)());

namespace detail {
[[noreturn]] void RejectInstance(SceneObject& instance);
}

/// The T on the root of a new instance.
template <class T>
T& Instantiate(std::string_view name, SceneObject* parent = nullptr) {
    SceneObject& instance = Instantiate(name, parent);
    T* component = instance.Get<T>();
    if (!component) detail::RejectInstance(instance);
    return *component;
}

}  // namespace host::Templates
