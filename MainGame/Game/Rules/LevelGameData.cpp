/*
 * Builds a board in play, either empty from a level's configuration or from a saved JSON text, and
 * writes it back as text. Both ways of building end by ranking the numbers and giving symbols to
 * the most frequent, so the symbol table is derived and isn't stored. A saved board is first
 * checked as a plain level and then for its placed tiles.
 */
#include "MainGame/Game/Rules/LevelGameData.h"

#include <algorithm>
#include <iterator>

#include <fmt/compile.h>
#include <fmt/core.h>

#include "Host/Base/Json.h"
#include "MainGame/Game/Rules/LevelJson.h"

namespace sumlace {
namespace {

// Hands out symbols in ranking order. With `hiddenNumber` 2 and the ranking 7, 3, 9, number 7 gets
// symbol 1, 3 gets 2, and the loop stops at 9. With 0 the table stays empty.
void AssignSymbols(LevelGameData& level) {
    int symbol = 0;
    for (const int number : LevelGameData::CalcNumberTime(level)) {
        if (++symbol > level.hiddenNumber) break;
        level.hiddenNumberDic[number] = symbol;
    }
}

void ValidateFills(const LevelGameData& level) {
    // A copy that shrinks as tiles are matched, so two cells can't claim the same tile: a tray
    // with two 5s allows two cells holding 5, and a third throws.
    std::vector<LetterData> tray = level.letterDatas;
    for (const GridGameData& grid : level.gridDatas) {
        // Stands before the `isFill` test because empty and given cells carry a symbol number too.
        if (grid.specialSign < 0 || grid.specialSign > MaxHiddenNumbers)
            throw LevelError("a cell has an unknown symbol");
        if (!grid.isFill) continue;
        const auto tile = std::find(tray.begin(), tray.end(), grid.fillInLetter);
        if (!grid.isInteractable || tile == tray.end()) throw LevelError("a cell holds a tile that can't be there");
        tray.erase(tile);
    }
}

LetterData ReadLetter(const LevelJson& json) {
    return json.AsLetter("type", "data");
}

GridGameData ReadGrid(const LevelJson& json) {
    GridGameData grid{
        {json.Object("pos").AsPosition(), ReadLetter(json.Object("preferData")), json.Bool("isInteractable")}};
    grid.isFill = json.Bool("isFill");
    // Read only for a filled cell, since WriteGrid puts a placeholder letter under this key for
    // the others.
    if (grid.isFill) grid.fillInLetter = ReadLetter(json.Object("fillInLetter"));
    grid.specialSign = json.Int("specialSign");
    return grid;
}

void WriteLetter(std::string& text, const LetterData& letter) {
    fmt::format_to(std::back_inserter(text), FMT_COMPILE(R"({{"type":{},"data":{}}})"), static_cast<int>(letter.type),
                   letter.data);
}

void WriteGrid(std::string& text, const GridGameData& grid) {
    const auto out = std::back_inserter(text);
    fmt::format_to(out, FMT_COMPILE(R"({{"pos":{{"x":{},"y":{}}},"preferData":)"), grid.pos.x, grid.pos.y);
    WriteLetter(text, grid.preferData);
    fmt::format_to(out, FMT_COMPILE(R"(,"isInteractable":{},"fillInLetter":)"), grid.isInteractable);
    // The key is written even for an empty cell, with a default letter that ReadGrid skips.
    WriteLetter(text, grid.isFill ? grid.fillInLetter.value_or(LetterData()) : LetterData());
    fmt::format_to(out, FMT_COMPILE(R"(,"isFill":{},"specialSign":{}}})"), grid.isFill, grid.specialSign);
}

}  // namespace

std::optional<LetterData> GridGameData::CurrentLetter() const {
    if (!isInteractable) return preferData;
    // `isFill` decides here, so a letter left in `fillInLetter` doesn't count once the flag is
    // off.
    return isFill ? fillInLetter : std::nullopt;
}

LevelGameData LevelGameData::InitConfigData(const LevelConfigData& levelConfigData, GameType gameType) {
    LevelGameData level{LevelHeader(levelConfigData), gameType};
    for (const GridConfigData& grid : levelConfigData.gridDatas) level.gridDatas.push_back({grid});
    level.letterDatas = levelConfigData.letterDatas;
    // Must come after both lists are filled, because the ranking counts given cells and tiles.
    AssignSymbols(level);
    return level;
}

std::vector<int> LevelGameData::CalcNumberTime(const LevelGameData& levelGameData) {
    std::map<int, int> counts;
    for (const GridGameData& grid : levelGameData.gridDatas) {
        // The answers of player cells are left out. Given cells 4, 4, 6 with tiles 6 and 2 count 4
        // twice, 6 twice and 2 once, which ranks them 4, 6, 2.
        if (!grid.isInteractable && grid.preferData.IsNumber()) ++counts[grid.preferData.data];
    }
    for (const LetterData& letter : levelGameData.letterDatas) {
        if (letter.IsNumber()) ++counts[letter.data];
    }
    std::vector<int> ranking;
    ranking.reserve(counts.size());
    for (const auto& [number, count] : counts) ranking.push_back(number);
    // The map yields the numbers in ascending order and the stable sort keeps that order among
    // equal counts, which is what puts the smaller first.
    std::stable_sort(ranking.begin(), ranking.end(), [&](int a, int b) { return counts[a] > counts[b]; });
    return ranking;
}

LevelConfigData LevelGameData::ConvertToConfigData() const {
    // Building from the iterators copies just the GridConfigData part of each cell, which drops
    // the tiles and symbols.
    return {LevelHeader(*this), {gridDatas.begin(), gridDatas.end()}, letterDatas};
}

bool LevelGameData::HasPlacedTiles() const {
    return std::ranges::any_of(gridDatas, &GridGameData::isFill);
}

LevelGameData LevelGameData::FromJson(std::string_view text) {
    const host::Json document = LevelJson::Parse(text);
    const LevelJson json(&document);
    LevelGameData level{json.AsHeader(), static_cast<GameType>(json.Int("gameType"))};
    for (const LevelJson& grid : json.Objects("gridDatas")) level.gridDatas.push_back(ReadGrid(grid));
    for (const LevelJson& letter : json.Objects("letterDatas")) level.letterDatas.push_back(ReadLetter(letter));
    level.ConvertToConfigData().Validate();
    ValidateFills(level);
    AssignSymbols(level);
    return level;
}

std::string LevelGameData::ToJson() const {
    constexpr size_t BytesPerCell = 140;
    std::string text;
    // Room for a whole board in one allocation: 169 cells take 140 × 169 + 512 = 24172 bytes. A
    // longer text would still grow as usual.
    text.reserve(BytesPerCell * gridDatas.size() + 512);
    text += '{';
    // The extra member brings its own trailing comma, because HeaderToJson inserts it directly
    // before "hiddenNumber".
    text += HeaderToJson(*this, fmt::format(R"("gameType":{},)", static_cast<int>(gameType)));
    text += R"(,"gridDatas":)";
    AppendArray(text, gridDatas, WriteGrid);
    text += R"(,"letterDatas":)";
    AppendArray(text, letterDatas, WriteLetter);
    return text += '}';
}

}  // namespace sumlace
