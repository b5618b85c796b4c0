#pragma once

#include <array>
#include <cstdint>

#include "MainGame/Game/Rules/LetterData.h"
#include "MainGame/Game/Rules/LevelHeader.h"

namespace levelgen {

/// A letter in one small integer: a number is itself, and the signs follow the largest number.
using Token = int16_t;

inline constexpr Token Empty = 0;
inline constexpr Token MaxNumber = 999;
inline constexpr Token Equals = 1000;
inline constexpr Token Plus = 1001;
inline constexpr Token Minus = 1002;
inline constexpr Token Times = 1003;
inline constexpr Token Over = 1004;
inline constexpr int TokenCount = Over + 1;

constexpr bool IsSign(Token token) {
    return token >= Equals;
}

constexpr bool BindsTightly(Token token) {
    return token >= Times;
}

sumlace::LetterData ToLetter(Token token);
/// Throws LevelError for a letter that no generated level holds.
Token ToToken(sumlace::LetterData letter);

/// One line: numbers at the even places, signs at the odd ones. The search looks at hundreds of millions of these,
/// too many for the game's evaluator, which allocates; that one has the last word on each finished level.
struct Equation {
    int size = 0;
    std::array<Token, sumlace::MaxBoardSize> tokens{};

    bool IsTrue() const;

    /// The number that makes the equation true at this place, or Empty. There is never more than one, because no
    /// number is 0.
    Token SolveFor(int place) const;
};

}  // namespace levelgen
