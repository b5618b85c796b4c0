/*
 * Checks the equation rules of Util on lines written as text, which LineFromText turns into cells.
 * Two questions are kept apart: CheckEquationAvailable asks whether a line has the shape of an
 * equation, CheckEquationCorrect whether it also holds with its steps inside the limits. The later
 * tests go beneath these to CalcEqualAnswer, CalcDouble and ReverseSign, where ERROR_NUMBER stands
 * for "no value".
 */
#include <climits>

#include <gtest/gtest.h>

#include "MainGame/Game/Rules/Evaluator.h"
#include "Tests/MainGame/Game/Rules/LevelText.h"

namespace sumlace {
namespace {

TEST(EvaluatorTest, AcceptsTrueEquations) {
    // Equal ranks go from left to right: 12 ÷ 3 × 2 is 4 × 2 = 8, not 12 ÷ 6 = 2. An operand or
    // result of 1000 still passes, and so does a bare 1200, which no operation touches.
    for (const char* line : {"2 + 3 × 4 = 14", "8 - 3 + 2 = 7", "12 ÷ 3 × 2 = 8", "20 - 12 ÷ 4 - 2 = 15",
                             "2 + 3 = 1 + 4", "12 = 3 × 4", "0 × 7 = 0", "0 + 7 = 7", "600 + 400 = 1000",
                             "1000 - 999 = 1", "8 × 125 = 1000", "1000 ÷ 1000 = 1", "1200 = 1200"}) {
        EXPECT_TRUE(Util::CheckEquationCorrect(LineFromText(line))) << line;
    }
}

TEST(EvaluatorTest, RejectsWrongValuesAndStepsOutsideTheLimits) {
    for (const char* line : {"2 + 3 × 4 = 20", "8 - 3 + 2 = 3", "5 - 5 = 0", "3 - 5 + 4 = 2", "0 ÷ 5 = 0", "5 ÷ 0 = 0",
                             "7 ÷ 2 = 3", "7 ÷ 2 × 2 = 7", "600 + 401 = 1001", "4 × 300 = 1200", "1001 - 2 = 999",
                             "2000 ÷ 4 = 500", "1001 × 0 = 0", "1 - 2 = 3 - 4", "1 - 2 = -100000"}) {
        // The shape has to pass first, so that the rejection below is due to the values alone. 3 -
        // 5 + 4 does end at 2 but goes through -2, and 4 × 300 does equal 1200 but exceeds 1000.
        EXPECT_TRUE(Util::CheckEquationAvailable(LineFromText(line))) << line;
        EXPECT_FALSE(Util::CheckEquationCorrect(LineFromText(line))) << line;
    }
}

TEST(EvaluatorTest, RejectsLinesThatAreNotShapedLikeAnEquation) {
    for (const char* line :
         {"", "7", "1 =", "1 + _ = 3", "1 + 2 = 3 +", "1 = 1 = 1", "1 + 2", "1 + + = 3", "1 2 3 = 6"}) {
        EXPECT_FALSE(Util::CheckEquationAvailable(LineFromText(line))) << line;
        EXPECT_FALSE(Util::CheckEquationCorrect(LineFromText(line))) << line;
    }
}

// In wrapping 32-bit arithmetic each of these would be true, or would trap.
TEST(EvaluatorTest, NeverOverflows) {
    for (const char* line : {"-65536 × -65536 = 0", "-2147483648 + -2147483648 = 0", "-2147483648 - 1 = 2147483647",
                             "-2147483648 ÷ -1 = -2147483648", "-2147483648 × 2 = 0"}) {
        EXPECT_FALSE(Util::CheckEquationCorrect(LineFromText(line))) << line;
    }
    // The one quotient of two ints that does not fit an int: it would be 2147483648.
    EXPECT_EQ(Util::CalcDouble(SignType::Divide, INT_MIN, -1), Util::ERROR_NUMBER);
}

TEST(EvaluatorTest, MalformedSidesAndUnknownSignsHaveNoValue) {
    const LetterData one(1);
    const LetterData plus(SignType::Plus);
    const LetterData unknown(static_cast<SignType>(9));
    for (const std::vector<LetterData>& side :
         {std::vector<LetterData>{}, {one, plus}, {one, one}, {one, unknown, one}}) {
        EXPECT_EQ(Util::CalcEqualAnswer(side), Util::ERROR_NUMBER);
    }
    EXPECT_EQ(unknown.ToString(), " ");
    EXPECT_EQ(Util::Sign2String(unknown.Sign()), "");
    EXPECT_EQ(Util::ReverseSign(unknown.Sign()), SignType::Equal);
}

TEST(EvaluatorTest, TheReverseSignUndoesAnOperation) {
    for (const SignType sign : {SignType::Plus, SignType::Minus, SignType::Multi, SignType::Divide}) {
        // With 12 and 3 the four results are 15, 9, 36 and 4, and the reverse sign leads each back
        // to 12 without a remainder.
        EXPECT_EQ(Util::CalcDouble(Util::ReverseSign(sign), Util::CalcDouble(sign, 12, 3), 3), 12);
    }
}

}  // namespace
}  // namespace sumlace
