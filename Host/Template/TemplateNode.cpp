/*
 * Looks up an element's attributes, null standing for an absent one, and throws errors that begin
 * with location and object name, as in "Main.xml:12: Title: text is missing".
 */
#include "Host/Template/TemplateNode.h"

namespace host {

const std::string* TemplateNode::FindAttribute(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

const std::string& TemplateNode::Name() const {
    const std::string* name = FindAttribute("name");
    return name ? *name : type;
}

void TemplateNode::Fail(const std::string& problem) const {
    throw TemplateError(location + ": " + Name() + ": " + problem);
}

}  // namespace host
