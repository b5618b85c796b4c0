/*
 * Reports a required widget that wasn't found; a missing object and a missing component both
 * arrive here as null.
 */
#include "Host/Template/Binder.h"

#include <fmt/core.h>

#include "Host/Template/TemplateNode.h"

namespace host {

void Binder::FailMissing(std::string_view path) const {
    throw TemplateError(fmt::format(R"(the template "{}" lacks the widget "{}" of {}, or it is of another kind)",
                                    _templateName, path, _scope.Name()));
}

}  // namespace host
