#pragma once

#include <compare>
#include <string>

namespace sumlace {

enum class LetterType { Number, Sign };
enum class SignType { Equal, Plus, Minus, Multi, Divide };

struct LetterFileData;

/// What a cell or a tile shows: a number or an operator. Numbers order before operators, each by value.
struct LetterData {
    LetterType type = LetterType::Number;
    int data = 0;  ///< The number, or the code of the SignType.

    constexpr LetterData() = default;
    constexpr explicit LetterData(int number) : data(number) {}
    constexpr explicit LetterData(SignType sign) : type(LetterType::Sign), data(static_cast<int>(sign)) {}

    auto operator<=>(const LetterData&) const = default;  // NOLINT(modernize-use-nullptr): misread by the check

    constexpr bool IsNumber() const { return type == LetterType::Number; }
    constexpr bool IsSign() const { return type == LetterType::Sign; }
    constexpr SignType Sign() const { return static_cast<SignType>(data); }

    std::string ToString() const;
    LetterFileData ConvertToFileData() const;
};

/// A letter under the short names of a level file.
struct LetterFileData {
    LetterType T = LetterType::Number;
    int D = 0;

    LetterData ConvertToNormal() const;
};

}  // namespace sumlace
