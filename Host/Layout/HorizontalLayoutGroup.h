#pragma once

#include "Host/Layout/LinearLayoutGroup.h"

namespace host {

/// A row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal, Alignment::MiddleCenter) {}
};

}  // namespace host
