#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MainGame/Game/Rules/LetterData.h"

namespace sumlace {

/// The letters along one line of the board; an empty cell has none.
using LineLetters = std::vector<std::optional<LetterData>>;

}  // namespace sumlace

// The arithmetic that decides whether a line is a true equation. Everything here is pure.
namespace sumlace::Util {

/// The value of a side that can't be worked out within the limits below, which are inclusive.
inline constexpr int ERROR_NUMBER = -100000;
inline constexpr int PLUS_VALUE_MAX = 1000;
inline constexpr int PLUS_ANS_MAX = 1000;
inline constexpr int MULTI_MAX = 1000;

/// The line is full, numbers and signs alternate with a number at both ends, and exactly one sign is "=".
bool CheckEquationAvailable(const LineLetters& letters);
/// The line is shaped like an equation, and both sides have the same value.
bool CheckEquationCorrect(const LineLetters& letters);

/// The value of one side, with "×" and "÷" before "+" and "-".
int CalcEqualAnswer(const std::vector<LetterData>& letters);
/// From reading order to reverse Polish order.
std::vector<LetterData> ConvertRPN(const std::vector<LetterData>& letters);
int CalcRPN(const std::vector<LetterData>& letters);
/// One operation. A difference below 1, an inexact division and a division of or by 0 are errors.
int CalcDouble(SignType type, int front, int back);
int ConvertSignPriority(SignType type);

/// One blank for an unknown code.
std::string SignToString(SignType sign);
/// Empty for an unknown code.
std::string Sign2String(SignType type);
/// The operator that undoes this one.
SignType ReverseSign(SignType type);

}  // namespace sumlace::Util
