#pragma once

namespace sumlace {

/// A 2 × 2 matrix that turns a Position.
struct Matrix {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;

    bool operator==(const Matrix&) const = default;
};

/// A square of the board, or a step on it.
struct Position {
    int x = 0;  ///< The row, from the top.
    int y = 0;  ///< The column, from the left.

    bool operator==(const Position&) const = default;
    constexpr Position operator+(Position other) const { return {x + other.x, y + other.y}; }
    constexpr Position operator-(Position other) const { return {x - other.x, y - other.y}; }
    constexpr Position operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Position operator*(const Matrix& m) const { return {m.a * x + m.c * y, m.b * x + m.d * y}; }
    constexpr Position Switch() const { return {y, x}; }
};

}  // namespace sumlace
