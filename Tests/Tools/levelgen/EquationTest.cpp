/*
 * Holds the generator's equation arithmetic against the game's own judge. SolveFor names the
 * number that belongs in one place of a random equation; the test then puts each number there in
 * turn and compares that answer, IsTrue and CheckEquationCorrect. The fixed seed repeats the same
 * cases on every run.
 */
#include <gtest/gtest.h>

#include "MainGame/Game/Rules/Evaluator.h"
#include "Tools/levelgen/Equation.h"
#include "Tools/levelgen/Random.h"

namespace levelgen {
namespace {

Equation RandomEquation(Random& random) {
    Equation equation{5 + 2 * random.Below(3)};
    for (int place = 0; place < equation.size; ++place) {
        const Range numbers{1, random.Percent(90) ? 8 : 200};
        // Numbers stand at even places and signs at odd ones: with 5 tokens, numbers at 0, 2 and
        // 4.
        equation.tokens[place] = static_cast<Token>(random.In(place % 2 == 1 ? Range{Plus, Over} : numbers));
    }
    equation.tokens[1 + 2 * random.Below(equation.size / 2)] = Equals;
    return equation;
}

// A value that the quick arithmetic overlooked would let an ambiguous level through.
TEST(EquationTest, FindsExactlyTheNumbersThatTheGameAccepts) {
    Random random(1);
    int solvable = 0;
    for (int i = 0; i < 1500; ++i) {
        Equation equation = RandomEquation(random);
        const int place = 2 * random.Below(equation.size / 2 + 1);
        sumlace::LineLetters letters;
        for (int j = 0; j < equation.size; ++j) letters.emplace_back(ToLetter(equation.tokens[j]));

        const Token found = equation.SolveFor(place);
        solvable += found != Empty;
        for (Token number = 1; number <= MaxNumber; ++number) {
            // Token and letter change together, so both judges read the same equation.
            letters[place] = ToLetter(equation.tokens[place] = number);
            const bool isTrue = sumlace::Util::CheckEquationCorrect(letters);
            ASSERT_EQ(number == found, isTrue) << "case " << i << ", number " << number;
            ASSERT_EQ(equation.IsTrue(), isTrue) << "case " << i << ", number " << number;
        }
    }
    // With few solvable cases the loop would mostly compare false with false.
    EXPECT_GT(solvable, 300);
}

}  // namespace
}  // namespace levelgen
