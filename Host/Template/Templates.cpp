/*
 * Creates scene objects from resolved templates and keeps the registry that maps element types to
 * component factories. Instantiate fetches a tree from the library and Clone takes the node that
 * an existing object remembers; both hand it to TemplateBuilder::Build. Objects point back into
 * the library's trees, so a cached template must stay in place as long as its objects may be
 * cloned.
 */
#include "Host/Template/Templates.h"

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Resources.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Placement.h"
#include "Host/Template/TemplateLibrary.h"

namespace host {
namespace {

using ComponentTypes = std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>>;

// Filled before main() and the same for every run of the app.
ComponentTypes& RegisteredTypes() {
    // A function-local static exists from the first call on, so registrations from other source
    // files work whatever order their statics are initialised in.
    static ComponentTypes types;
    return types;
}

void Discard(SceneObject& instance) {
    instance.Destroy();
    instance.SetParent(nullptr);
}

}  // namespace

/// Makes one instance: all objects first, then all bindings, and only then any hook.
class TemplateBuilder {
public:
    static SceneObject& Build(const TemplateNode& node, SceneObject* parent, const std::string& templateName) {
        TemplateBuilder builder;
        SceneObject& root = Scene::Create(node.Name(), parent);
        try {
            builder.Fill(root, node);
            // Bind may look for widgets anywhere below its object, so the whole tree must exist
            // before the first binding.
            for (Component* component : builder._components) {
                Binder binder(component->Object(), templateName);
                component->Bind(binder);
            }
        } catch (...) {
            Discard(root);
            throw;
        }
        SceneObject::Wake(builder._components);
        return root;
    }

    static const TemplateNode& SourceOf(const SceneObject& object) {
        if (!object._source) throw TemplateError(object.Path() + " was not built from a template");
        return *object._source;
    }

private:
    void Fill(SceneObject& object, const TemplateNode& node) {
        object._source = &node;
        Attributes attributes(node);
        // The object got its name in Scene::Create; this read only marks the attribute for
        // CheckAllRead.
        attributes.Get<std::string>("name");
        object.SetActive(attributes.Get<bool>("active").value_or(true));
        ReadPlacement(attributes, object);

        // Collected apart and appended after the children's, so `_components` lists inner objects
        // before outer ones.
        std::vector<Component*> own;
        if (node.type != "Object") own.push_back(&AddComponent(object, attributes));
        // Placement and the element's own component share one set of attributes, hence the check
        // only after both have read theirs.
        attributes.CheckAllRead();
        for (const TemplateNode& added : node.components) {
            Attributes addedAttributes(added);
            own.push_back(&AddComponent(object, addedAttributes));
            addedAttributes.CheckAllRead();
        }

        for (const TemplateNode& child : node.children) Fill(Scene::Create(child.Name(), &object), child);
        _components.insert(_components.end(), own.begin(), own.end());
    }

    static Component& AddComponent(SceneObject& object, Attributes& attributes) {
        const TemplateNode& node = attributes.Node();
        const auto type = RegisteredTypes().find(node.type);
        if (type == RegisteredTypes().end()) node.Fail("there is no component " + node.type);

        Component& component = object.Attach(type->second());
        component.SetEnabled(attributes.Get<bool>("enabled").value_or(true));
        try {
            component.Load(attributes);
        } catch (const TemplateError&) {
            // Errors from Attributes and TemplateNode::Fail carry the location already; other
            // exceptions get it below.
            throw;
        } catch (const std::exception& error) {
            node.Fail(error.what());
        }
        return component;
    }

    std::vector<Component*> _components;
};

// Looks only for the file, so a template that can't be parsed still exists.
bool Templates::Exists(std::string_view name) {
    return Resources::FindBelow(TemplateLibrary::Folder, name).has_value();
}

std::vector<std::string> Templates::AllNames() {
    return Resources::NamesBelow(TemplateLibrary::Folder);
}

SceneObject& Templates::Instantiate(std::string_view name, SceneObject* parent) {
    return TemplateBuilder::Build(AppStatic<TemplateLibrary>().Get(name), parent, std::string(name));
}

SceneObject& Templates::Clone(const SceneObject& pattern, SceneObject* parent) {
    const TemplateNode& source = TemplateBuilder::SourceOf(pattern);
    // The node may lie deep inside a template, so its location stands in for the template name in
    // binding errors.
    return TemplateBuilder::Build(source, parent, source.location);
}

bool Templates::RegisterComponent(std::string_view type, std::unique_ptr<Component> (*create)()) {
    // emplace keeps the first factory of a type and reports false for a later one.
    return RegisteredTypes().emplace(type, create).second;
}

void Templates::detail::RejectInstance(SceneObject& instance) {
    Discard(instance);
    TemplateBuilder::SourceOf(instance).Fail("the template's root lacks the component that the game expects");
}

}  // namespace host
