#pragma once

#include <optional>

// What the developer popups share.
namespace host {
class InputField;
class ScrollView;
}  // namespace host

namespace sumlace {

/// Nothing unless the field holds a whole number and, around it, only spaces.
std::optional<int> NumberIn(const host::InputField& field);

void RemoveLines(host::ScrollView& scroll);

}  // namespace sumlace
