#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Host/Base/AssetError.h"

namespace host {

/// A template that is missing or broken, or that lacks a widget. The message names template and cause.
struct TemplateError : AssetError {
    using AssetError::AssetError;
};

/// One element of a template, after its includes were resolved.
struct TemplateNode {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string type;
    std::string location;  ///< File and line, for messages.
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> components;  ///< The <Add.Type> elements.
    std::vector<TemplateNode> data;        ///< The elements whose names begin in lower case.
    std::vector<TemplateNode> children;

    const std::string* FindAttribute(std::string_view name) const;
    /// The object's name; its type when it was given none.
    const std::string& Name() const;
    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace host
