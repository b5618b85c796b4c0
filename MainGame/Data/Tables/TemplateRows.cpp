/*
 * Fills the rows of the data tables from lines whose cells are separated by "|". Each ReadData
 * lists its fields in the order of the columns, and ReadCells pairs them by position, with the
 * type of the field choosing the ReadCell overload. A line with too few cells, or a cell of the
 * wrong type, throws std::runtime_error. The fields before the bad cell are filled by then, so a
 * row that threw must not be used.
 */
#include "MainGame/Data/Tables/TemplateRows.h"

#include <stdexcept>

#include <fmt/core.h>

#include "Host/Base/Strings.h"

namespace sumlace {
namespace {

// Each of these returns whether the cell was of the field's type.

bool ReadCell(std::string_view cell, std::string& field) {
    // Any text will do, and it is kept as it stands, with its outer spaces and backslash
    // sequences. LanguageService resolves the latter when it loads its texts.
    field = cell;
    return true;
}

template <class Number>
bool ReadCell(std::string_view cell, Number& field) {
    const std::optional<Number> number = host::ParseNumber<Number>(host::Trim(cell));
    field = number.value_or(0);
    return number.has_value();
}

bool ReadCell(std::string_view cell, bool& field) {
    const std::string word = host::ToLowerAscii(host::Trim(cell));
    field = word == "true";
    // The field alone can't tell "false" from a cell that is no boolean, so the second comparison
    // does. " TRUE " counts as true.
    return field || word == "false";
}

bool ReadCell(std::string_view cell, GLanguage& field) {
    std::optional<GLanguage> language = host::ParseEnum<GLanguage>(cell);
    // The cell may also give the language as a number, which goes ahead of a match by name.
    if (int number = 0; ReadCell(cell, number)) language = static_cast<GLanguage>(number);
    field = language.value_or(GLanguage::None);
    return language.has_value();
}

bool ReadCell(std::string_view cell, std::vector<float>& field) {
    field.clear();
    for (const std::string_view piece : host::SplitViews(cell, ",")) {
        // One bad piece fails the whole cell, so "1.5,x" is refused although 1.5 was already
        // added.
        if (!ReadCell(piece, field.emplace_back())) return false;
    }
    return true;
}

template <class... Fields>
void ReadCells(std::string_view line, Fields&... fields) {
    const std::vector<std::string_view> cells = host::SplitViews(line, "|");
    // The loop over the fields below indexes the cells unchecked, so this must come first. Cells
    // beyond the last field are ignored, which leaves room for extra columns at the end of a line.
    if (cells.size() < sizeof...(fields)) {
        throw std::runtime_error(fmt::format("it has {} cells and needs {}", cells.size(), sizeof...(fields)));
    }
    size_t column = 0;
    // The fold runs from left to right and stops at the first failure, with column already moved
    // on. If the third cell is bad, column is 3: cells[2] is the culprit, and 3 is its number
    // counted from 1.
    if (!(ReadCell(cells[column++], fields) && ...)) {
        throw std::runtime_error(fmt::format("\"{}\" doesn't belong in column {}", cells[column - 1], column));
    }
}

}  // namespace

// Here and below, the order of the arguments is the order of the columns. Swapping two fields of
// the same type raises no error and just fills them with each other's cells.
void AchievementTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, level, note);
}

void AnalyticTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, iOSWord, AndroidWord, necessary, note);
}

void AwardTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, name, note, itemType, itemIcon, diamondPrice, unlockStage, text);
}

void RankTaskTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, RankLevel, RankStarLevel, TaskType, TaskGameModeType, TaskLevelParam, TaskCountParam);
}

void CompleterankTemplate::ReadData(std::string_view line) {
    // Each difficulty takes two neighbouring columns, Short before Long.
    ReadCells(line, id, rank, easyShort, easyLong, normalShort, normalLong, hardShort, hardLong, expertShort,
              expertLong, hellShort, hellLong);
}

void GamecareerTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, top, loginDay, playTime, conLoginDay, completeGame, flag);
}

void ItemTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, name, note, icon, text);
}

void LanguagesettingTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, Language, TableName, LanguageName, IsShow);
}

void LevelstatisticsTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, rating, easy, normal, hard, expert, hell);
}

void LanguageTemplate::ReadData(std::string_view line) {
    // LanguageConfig points to these members by name, so a misplaced one would show another
    // language's texts under its name. A line needs 29 cells, the id included; a text cell may be
    // empty, and LanguageService then skips it.
    ReadCells(line, id, en, cn, pt, fr, de, ru, es, ja, ar, ko, xibolai, zhtw, zhhk, ind, ms, pl, it, sv, th, tr, vi,
              nl, fi, da, el, no, hi, rm);
}

void RankexpTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, level, exp, rewardType, rewardCount);
}

void RanktitleTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, name, rank, text);
}

void BannerTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, displayScene, noteDes);
}

void InterstitialTemplate::ReadData(std::string_view line) {
    ReadCells(line, id, popupScene, noteDes, popupProbAndroid, popupProbIos);
}

void RewardTemplate::ReadData(std::string_view line) {
    // Five cells are needed, so a line that stops after isLimited is refused rather than given a
    // default limitNum.
    ReadCells(line, id, displayScene, noteDes, isLimited, limitNum);
}

}  // namespace sumlace
