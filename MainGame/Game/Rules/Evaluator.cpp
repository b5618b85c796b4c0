/*
 * Works out whether a line of numbers and signs is a true equation. CheckEquationCorrect has the
 * shape checked, splits the line at its "=" and sends each side through ConvertRPN and CalcRPN,
 * which calls CalcDouble for each sign. The limits apply to every operation and not just to the
 * end value, and one failed operation makes the whole side ERROR_NUMBER.
 */
#include "MainGame/Game/Rules/Evaluator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sumlace::Util {
namespace {

constexpr LetterData EqualSign{SignType::Equal};

// Wide arithmetic, because a level file may hold any int.
std::optional<int64_t> Calculate(SignType type, int64_t a, int64_t b) {
    switch (type) {
        case SignType::Plus:
            if (a <= PLUS_VALUE_MAX && b <= PLUS_VALUE_MAX && a + b <= PLUS_ANS_MAX) return a + b;
            break;
        case SignType::Minus:
            if (a <= PLUS_ANS_MAX && b <= PLUS_VALUE_MAX && a - b <= PLUS_VALUE_MAX && a - b > 0) return a - b;
            break;
        case SignType::Multi:
            if (a <= MULTI_MAX && b <= MULTI_MAX && a * b <= MULTI_MAX) return a * b;
            break;
        case SignType::Divide:
            // The test of b has to stand before a % b, since a remainder by 0 is undefined. 8 ÷ 2
            // gives 4, while 7 ÷ 2 and 0 ÷ 5 give nothing.
            if (a != 0 && b != 0 && a % b == 0 && a <= MULTI_MAX && b <= MULTI_MAX) return a / b;
            break;
        case SignType::Equal: break;
    }
    return std::nullopt;
}

int SideValue(LineLetters::const_iterator first, LineLetters::const_iterator last) {
    std::vector<LetterData> side;
    // Each optional is dereferenced unchecked, so the caller must have ruled out empty cells, as
    // CheckEquationAvailable does.
    for (; first != last; ++first) side.push_back(**first);
    return CalcEqualAnswer(side);
}

}  // namespace

bool CheckEquationAvailable(const LineLetters& letters) {
    if (letters.size() % 2 == 0) return false;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!letters[i] || letters[i]->IsSign() != (i % 2 == 1)) return false;
    }
    // Signs sit only at odd indexes by now, so a single "=" leaves an odd number of letters on
    // either side. 2 + 3 = 5 passes; 1 = 1 = 1 and a lone 5 don't.
    return std::count(letters.begin(), letters.end(), EqualSign) == 1;
}

bool CheckEquationCorrect(const LineLetters& letters) {
    if (!CheckEquationAvailable(letters)) return false;
    const auto equal = std::find(letters.begin(), letters.end(), EqualSign);
    const int left = SideValue(letters.begin(), equal);
    // Without the test of the left side, 2 - 5 = 1 - 4 would pass, as both sides give
    // ERROR_NUMBER. The right side needs no test, because it has to equal a left side that is
    // valid.
    return left != ERROR_NUMBER && left == SideValue(equal + 1, letters.end());
}

int CalcEqualAnswer(const std::vector<LetterData>& letters) {
    return CalcRPN(ConvertRPN(letters));
}

std::vector<LetterData> ConvertRPN(const std::vector<LetterData>& letters) {
    std::vector<LetterData> output;
    std::vector<LetterData> waiting;
    for (const LetterData& letter : letters) {
        if (letter.IsNumber()) {
            output.push_back(letter);
            continue;
        }
        // Giving way on equal priority too is what makes 8 - 3 + 2 read from the left.
        while (!waiting.empty() && ConvertSignPriority(waiting.back().Sign()) >= ConvertSignPriority(letter.Sign())) {
            output.push_back(waiting.back());
            waiting.pop_back();
        }
        waiting.push_back(letter);
    }
    // The signs still waiting go out from the top of the stack down. For 2 + 3 × 4 the output is 2
    // 3 4 with + and × waiting, which ends as 2 3 4 × +.
    output.insert(output.end(), waiting.rbegin(), waiting.rend());
    return output;
}

int CalcRPN(const std::vector<LetterData>& letters) {
    std::vector<int> values;
    for (const LetterData& letter : letters) {
        if (letter.IsNumber()) {
            values.push_back(letter.data);
            continue;
        }
        if (values.size() < 2) return ERROR_NUMBER;
        const int right = values.back();
        values.pop_back();
        values.back() = CalcDouble(letter.Sign(), values.back(), right);
        // A failed step ends the side even if later steps would make up for it: 2 - 5 + 4 is an
        // error, not 1.
        if (values.back() < 0) return ERROR_NUMBER;
    }
    return values.size() == 1 ? values.front() : ERROR_NUMBER;
}

int CalcDouble(SignType type, int front, int back) {
    const std::optional<int64_t> result = Calculate(type, front, back);
    // An empty optional compares below any value, so a failed calculation makes fits false and
    // *result isn't read.
    const bool fits = result >= std::numeric_limits<int>::min() && result <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(*result) : ERROR_NUMBER;
}

int ConvertSignPriority(SignType type) {
    switch (type) {
        case SignType::Plus:
        case SignType::Minus: return 1;
        case SignType::Multi:
        case SignType::Divide: return 2;
        default: return 0;
    }
}

std::string SignToString(SignType sign) {
    const std::string text = Sign2String(sign);
    return text.empty() ? " " : text;
}

std::string Sign2String(SignType type) {
    switch (type) {
        case SignType::Equal: return "=";
        case SignType::Plus: return "+";
        case SignType::Minus: return "-";
        case SignType::Multi: return "×";
        case SignType::Divide: return "÷";
        default: return "";
    }
}

SignType ReverseSign(SignType type) {
    switch (type) {
        case SignType::Plus: return SignType::Minus;
        case SignType::Minus: return SignType::Plus;
        case SignType::Multi: return SignType::Divide;
        case SignType::Divide: return SignType::Multi;
        default: return SignType::Equal;
    }
}

}  // namespace sumlace::Util
