#pragma once

#include <string_view>
#include <vector>

#include "Host/Scene/SceneObject.h"

namespace host {

/// Finds a component's widgets by name among the objects below its own:
///
///     void Bind(host::Binder& bind) override { bind("BtnClose", _btnClose); bind("Header/Title", _title); }
///
/// The nearest object of that name wins, and "." is the component's own. T is a component type or SceneObject.
class Binder {
public:
    Binder(SceneObject& scope, const std::string& templateName) : _scope(scope), _templateName(templateName) {}

    /// A missing widget is a TemplateError that names template and widget.
    template <class T>
    void operator()(std::string_view path, Handle<T>& widget) {
        if (!Optional(path, widget)) FailMissing(path);
    }

    template <class T>
    bool Optional(std::string_view path, Handle<T>& widget) {
        widget = As<T>(path == "." ? &_scope : _scope.FindDescendant(path));
        return widget.Get() != nullptr;
    }

    /// Those children of the named object that are a T, in order.
    template <class T>
    void Children(std::string_view path, std::vector<Handle<T>>& widgets) {
        Handle<SceneObject> parent;
        (*this)(path, parent);
        for (SceneObject* child : parent->Children()) {
            if (T* widget = As<T>(child)) widgets.emplace_back(widget);
        }
    }

private:
    template <class T>
    static T* As(SceneObject* object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object ? object->Get<T>() : nullptr;
        }
    }

    [[noreturn]] void FailMissing(std::string_view path) const;

    SceneObject& _scope;
    const std::string& _templateName;
};

}  // namespace host
