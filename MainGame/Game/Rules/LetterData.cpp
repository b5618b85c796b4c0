/*
 * Turns a letter into display text and converts it to and from its file form, where the type
 * decides whether the int is a number or a sign code.
 */
#include "MainGame/Game/Rules/LetterData.h"

#include "MainGame/Game/Rules/Evaluator.h"

namespace sumlace {

std::string LetterData::ToString() const {
    return IsSign() ? Util::SignToString(Sign()) : std::to_string(data);
}

LetterFileData LetterData::ConvertToFileData() const {
    return {.T = type, .D = data};
}

LetterData LetterFileData::ConvertToNormal() const {
    return T == LetterType::Sign ? LetterData(static_cast<SignType>(D)) : LetterData(D);
}

}  // namespace sumlace
