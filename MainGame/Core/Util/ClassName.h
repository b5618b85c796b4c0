#pragma once

#include <string>
#include <typeinfo>

namespace sumlace {

/// The name without its namespaces, which for a panel is also the name of its template and its object.
std::string SimpleClassName(const std::type_info& type);

}  // namespace sumlace
