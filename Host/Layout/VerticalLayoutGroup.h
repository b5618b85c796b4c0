#pragma once

#include "Host/Layout/LinearLayoutGroup.h"

namespace host {

/// A column, from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical, Alignment::UpperCenter) {}
};

}  // namespace host
