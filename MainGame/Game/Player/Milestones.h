#pragma once

#include "MainGame/Data/Tables/Table.h"

namespace sumlace {

/// The row with the highest positive threshold that the value reaches, the first of equals; null for none.
template <class Row>
const Row* BestMilestone(const Table<Row>& table, int Row::*threshold, int value) {
    const Row* best = nullptr;
    for (const Row& row : table) {
        if (row.*threshold <= value && row.*threshold > (best ? best->*threshold : 0)) best = &row;
    }
    return best;
}

}  // namespace sumlace
