/*
 * Loads XML templates into TemplateNode trees and replaces Include elements by changed copies of
 * the templates they name. Get parses a file with XmlFile, hands the tree to Resolve and caches
 * the result; Resolve calls Get again for an Include and lets Merge apply the Include's attributes
 * and children to the copy. Merge in turn resolves the children it adds, so nested includes unfold
 * by recursion, and `_beingRead` stops a template that would include itself.
 */
#include "Host/Template/TemplateLibrary.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "Host/Base/Files.h"
#include "Host/Runtime/Resources.h"

namespace host {
namespace {

constexpr std::string_view AddPrefix = "Add.";

class XmlFile {
public:
    explicit XmlFile(const std::filesystem::path& path) : _name(path.filename()), _text(ReadFile(path).value_or("")) {
        for (size_t at = _text.find('\n'); at != _text.npos; at = _text.find('\n', at + 1)) _lineEnds.push_back(at);
    }

    TemplateNode Parse() const {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
        if (!result) throw TemplateError(Location(result.offset) + ": " + result.description());
        return Convert(document.document_element());
    }

private:
    std::string Location(ptrdiff_t offset) const {
        const auto lineEnd = std::ranges::lower_bound(_lineEnds, static_cast<size_t>(offset));
        return fmt::format("{}:{}", _name, lineEnd - _lineEnds.begin() + 1);
    }

    TemplateNode Convert(pugi::xml_node element) const {
        TemplateNode node{element.name(), Location(element.offset_debug())};
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (node.FindAttribute(attribute.name())) node.Fail(fmt::format("{} is given twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node inner : element.children()) {
            // By default pugixml drops comments and text of nothing but whitespace, so what fails
            // here is real text.
            if (inner.type() != pugi::node_element) node.Fail("text belongs in an attribute");
            TemplateNode child = Convert(inner);
            if (child.type.starts_with(AddPrefix)) {
                child.type.erase(0, AddPrefix.size());
                node.components.push_back(std::move(child));
            } else {
                (child.type.front() >= 'a' ? node.data : node.children).push_back(std::move(child));
            }
        }
        return node;
    }

    std::string _name;
    std::string _text;
    std::vector<size_t> _lineEnds;
};

std::optional<std::string> TakeAttribute(TemplateNode& node, std::string_view name) {
    const auto found = std::ranges::find(node.attributes, name, &TemplateNode::Attribute::name);
    if (found == node.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    node.attributes.erase(found);
    return value;
}

std::string TakeRequired(TemplateNode& node, const std::string& name) {
    std::optional<std::string> value = TakeAttribute(node, name);
    if (!value) node.Fail(name + " is missing");
    return std::move(*value);
}

// Breadth first, as SceneObject::FindDescendant searches the objects that are built from these nodes.
TemplateNode* FindNode(TemplateNode& scope, std::string_view path) {
    // Without a slash this is npos, and substr takes the whole path. For "Header/Title", a Header
    // without a Title doesn't end the search; the next Header is tried.
    const size_t slash = path.find('/');
    std::vector<TemplateNode*> queue{&scope};
    // Goes by index, since push_back may move the queue's storage.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (TemplateNode& child : queue[i]->children) {
            queue.push_back(&child);
            if (child.Name() != path.substr(0, slash)) continue;
            if (TemplateNode* found = slash == path.npos ? &child : FindNode(child, path.substr(slash + 1)))
                return found;
        }
    }
    return nullptr;
}

void MergeAttributes(TemplateNode& changes, TemplateNode& target) {
    // A new placement must not be undone by what the old one left behind.
    if (changes.FindAttribute("anchor")) TakeAttribute(target, "anchors");
    if (changes.FindAttribute("size")) {
        TakeAttribute(target, "width");
        TakeAttribute(target, "height");
    }
    if (std::optional<std::string> type = TakeAttribute(changes, "as")) {
        // An object without a name goes by its type, so the old type is kept as its name: an Image
        // turned into a Button is still found as "Image".
        if (!target.FindAttribute("name") && !changes.FindAttribute("name")) {
            target.attributes.push_back({"name", target.type});
        }
        target.type = std::move(*type);
    }
    for (TemplateNode::Attribute& attribute : changes.attributes) {
        // Removing the old entry first keeps names unique, as Attributes stops at the first match.
        TakeAttribute(target, attribute.name);
        target.attributes.push_back(std::move(attribute));
    }
    target.location = changes.location;
}

}  // namespace

const TemplateNode& TemplateLibrary::Get(std::string_view name) {
    if (const auto known = _templates.find(name); known != _templates.end()) return known->second;

    const std::optional<std::filesystem::path> path = Resources::FindBelow(Folder, name);
    if (!path) throw TemplateError(fmt::format(R"(the template "{}" is missing)", name));
    // Nested calls insert more paths, but std::set iterators stay valid, so `reading` can still be
    // erased afterwards.
    const auto [reading, isNew] = _beingRead.insert(*path);
    if (!isNew) throw TemplateError(fmt::format(R"(the template "{}" includes itself)", name));
    try {
        TemplateNode root = Resolve(XmlFile(*path).Parse());
        _beingRead.erase(reading);
        return _templates.emplace(name, std::move(root)).first->second;
    } catch (...) {
        // Otherwise a second try would blame an include cycle instead of the real cause.
        _beingRead.erase(reading);
        throw;
    }
}

TemplateNode TemplateLibrary::Resolve(TemplateNode element) {
    if (element.type != "Include") {
        for (TemplateNode& child : element.children) child = Resolve(std::move(child));
        return element;
    }
    const std::string name = TakeRequired(element, "template");
    // Checked here too, because Fail adds the location of the Include, which Get doesn't know.
    if (!Resources::FindBelow(Folder, name)) element.Fail(fmt::format(R"(the template "{}" is missing)", name));
    // A copy, so that the changes don't reach the cached template.
    TemplateNode included = Get(name);
    Merge(std::move(element), included);
    return included;
}

void TemplateLibrary::Merge(TemplateNode changes, TemplateNode& target) {
    MergeAttributes(changes, target);
    target.data.insert(target.data.end(), changes.data.begin(), changes.data.end());

    for (TemplateNode& component : changes.components) {
        const auto existing = std::ranges::find(target.components, component.type, &TemplateNode::type);
        if (existing == target.components.end()) {
            target.components.push_back(std::move(component));
        } else {
            Merge(std::move(component), *existing);
        }
    }
    for (TemplateNode& child : changes.children) {
        // Children are handled in order, so an Edit can reach an object that an earlier sibling
        // added.
        if (child.type != "Edit") {
            target.children.push_back(Resolve(std::move(child)));
            continue;
        }
        // Taken out, not just read, or Merge would copy "target" onto the edited object.
        const std::string path = TakeRequired(child, "target");
        TemplateNode* edited = FindNode(target, path);
        if (!edited) child.Fail(fmt::format(R"(there is no object "{}" to edit)", path));
        Merge(std::move(child), *edited);
    }
}

}  // namespace host
