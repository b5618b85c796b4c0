/*
 * Directions as row and column steps: x counts rows downward and y counts columns to the right, so
 * Up is {-1, 0}. The line of a direction tells which equation a walk in it follows.
 */
#pragma once

#include <array>

#include "MainGame/Game/Rules/Position.h"

// The directions on the board.
namespace sumlace {

enum class Line { Vertical, Horizontal };
enum class MapGridArrowForward { Left, Right, Up, Down, LeftUp, LeftDown, RightUp, RightDown, End };

struct ForwardDetail {
    MapGridArrowForward forward;
    Line line;
    Position offset;
};

namespace ForwardData {
inline constexpr ForwardDetail Left{MapGridArrowForward::Left, Line::Horizontal, {0, -1}};
inline constexpr ForwardDetail Right{MapGridArrowForward::Right, Line::Horizontal, {0, 1}};
inline constexpr ForwardDetail Up{MapGridArrowForward::Up, Line::Vertical, {-1, 0}};
inline constexpr ForwardDetail Down{MapGridArrowForward::Down, Line::Vertical, {1, 0}};
}  // namespace ForwardData

namespace MovableData {
inline constexpr std::array Forward4{ForwardData::Left, ForwardData::Right, ForwardData::Up, ForwardData::Down};
}

/// Each matrix turns a step upward into a step in its direction.
namespace TurnMatrixData {
// Read as rows and multiplied from the left by the step, {-1, 0} becomes {0, -1}, which is Left.
inline constexpr Matrix TurnLeftMatrix{0, 1, -1, 0};
inline constexpr Matrix TurnRightMatrix{0, -1, 1, 0};
inline constexpr Matrix TurnUpMatrix{1, 0, 0, 1};
inline constexpr Matrix TurnDownMatrix{-1, 0, 0, -1};
// The diagonals move one cell on both axes: {-1, 0} becomes {-1, -1}, one row up and one column
// left.
inline constexpr Matrix TurnLeftUpMatrix{1, 1, -1, 1};
inline constexpr Matrix TurnLeftDownMatrix{-1, 1, -1, -1};
inline constexpr Matrix TurnRightUpMatrix{1, -1, 1, 1};
inline constexpr Matrix TurnRightDownMatrix{-1, -1, 1, -1};

/// All zero for a value that is no direction.
constexpr Matrix GetTurnMatrix(MapGridArrowForward forward) {
    // Indexed by the enum's value, so the order here must match MapGridArrowForward. End has the
    // value 8, one past the last matrix, and gets the zero matrix.
    constexpr std::array matrices{TurnLeftMatrix,   TurnRightMatrix,    TurnUpMatrix,      TurnDownMatrix,
                                  TurnLeftUpMatrix, TurnLeftDownMatrix, TurnRightUpMatrix, TurnRightDownMatrix};
    const auto index = static_cast<size_t>(forward);
    return index < matrices.size() ? matrices[index] : Matrix{};
}
}  // namespace TurnMatrixData

}  // namespace sumlace
