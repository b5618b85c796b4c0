#pragma once

#include <map>
#include <set>

#include "Host/Template/TemplateNode.h"

namespace host {

/// Reads each template once and resolves its includes.
class TemplateLibrary {
public:
    static constexpr std::string_view Folder = "Layout";

    /// Valid for the rest of the run. Throws TemplateError.
    const TemplateNode& Get(std::string_view name);

private:
    TemplateNode Resolve(TemplateNode element);
    void Merge(TemplateNode changes, TemplateNode& target);

    std::map<std::string, TemplateNode, std::less<>> _templates;
    std::set<std::string> _beingRead;
};

}  // namespace host
