#include "Tools/levelgen/Equation.h"

#include "MainGame/Game/Rules/Evaluator.h"

namespace levelgen {
namespace {

using namespace sumlace;

int Apply(Token sign, int front, int back) {
    if (front < 0 || back < 0) return Util::ERROR_NUMBER;
    return Util::CalcDouble(static_cast<SignType>(sign - Equals), front, back);
}

// Reads one side and leaves `place` at the sign that ends it.
int ReadSide(const Equation& equation, int& place) {
    const auto& tokens = equation.tokens;
    int sum = 0;
    for (Token sign = Plus;; sign = tokens[place++]) {
        int term = tokens[place++];
        for (; place < equation.size && BindsTightly(tokens[place]); place += 2) {
            term = Apply(tokens[place], term, tokens[place + 1]);
        }
        sum = Apply(sign, sum, term);
        if (place == equation.size || tokens[place] == Equals) return sum;
    }
}

int64_t ExactQuotient(int64_t dividend, int64_t divisor) {
    return divisor != 0 && dividend % divisor == 0 ? dividend / divisor : 0;
}

// Nearly every line is "a ? b = c", which is a sum or a product whichever way it is written.
int64_t SolveShort(const Equation& equation, int place) {
    const auto& tokens = equation.tokens;
    const int whole = tokens[1] == Plus || tokens[1] == Times ? 4 : 0;
    const bool isProduct = BindsTightly(tokens[1]);
    if (place == whole) return isProduct ? tokens[2] * tokens[4 - whole] : tokens[2] + tokens[4 - whole];
    const int otherPart = tokens[6 - whole - place];
    return isProduct ? ExactQuotient(tokens[whole], otherPart) : tokens[whole] - otherPart;
}

// With every term moved to the left, the terms add up to 0, and the unknown is a factor or a divisor of one of them.
int64_t SolveLong(const Equation& equation, int place) {
    const auto& tokens = equation.tokens;
    struct Fraction {
        int64_t top, bottom;
    };
    Fraction term{1, 1};
    Fraction unknownTerm{};
    int64_t otherTerms = 0;
    int side = 1;
    bool holdsUnknown = false;
    for (int i = 0; i < equation.size; i += 2) {
        if (i == place) {
            holdsUnknown = true;
        } else {
            (i > 0 && tokens[i - 1] == Over ? term.bottom : term.top) *= tokens[i];
        }
        const Token next = i + 1 < equation.size ? tokens[i + 1] : Equals;
        if (BindsTightly(next)) continue;
        if (holdsUnknown) {
            unknownTerm = term;
        } else {
            otherTerms += term.bottom == 1 ? term.top : term.top / term.bottom;
        }
        if (next == Equals) side = -1;
        term = {next == Minus ? -side : side, 1};
        holdsUnknown = false;
    }
    const int64_t wanted = -otherTerms * unknownTerm.bottom;
    const bool isDivisor = place > 0 && tokens[place - 1] == Over;
    return isDivisor ? ExactQuotient(unknownTerm.top, wanted) : ExactQuotient(wanted, unknownTerm.top);
}

}  // namespace

LetterData ToLetter(Token token) {
    return IsSign(token) ? LetterData(static_cast<SignType>(token - Equals)) : LetterData(token);
}

Token ToToken(LetterData letter) {
    const bool isKnown = letter.IsSign() ? letter.data >= 0 && letter.data <= Over - Equals
                                         : letter.data >= 1 && letter.data <= MaxNumber;
    if (!isKnown) throw LevelError("a letter is neither an operator nor a number from 1 to 999");
    return static_cast<Token>(letter.IsSign() ? Equals + letter.data : letter.data);
}

bool Equation::IsTrue() const {
    int place = 0;
    const int left = ReadSide(*this, place);
    return left >= 0 && left == ReadSide(*this, ++place);
}

Token Equation::SolveFor(int place) const {
    const bool isShort = size == 5 && tokens[3] == Equals;
    const int64_t number = isShort ? SolveShort(*this, place) : SolveLong(*this, place);
    if (number < 1 || number > MaxNumber) return Empty;
    if (isShort) return static_cast<Token>(number);

    // The algebra doesn't know that every step on the way has to be whole and positive.
    Equation solved = *this;
    solved.tokens[place] = static_cast<Token>(number);
    return solved.IsTrue() ? solved.tokens[place] : Empty;
}

}  // namespace levelgen
