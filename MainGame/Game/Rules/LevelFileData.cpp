/*
 * Turns a level between its stored JSON text and the form used in play. Loading runs in a fixed
 * order: UnpackLevelFile inflates the bytes, then ParseLevel reads the text into the short-named
 * record, converts it and validates the result. Writing goes straight from the record to text,
 * appending each piece to one string.
 */
#include "MainGame/Game/Rules/LevelFileData.h"

#include <iterator>

#include <fmt/core.h>

#include "Host/Base/Gzip.h"
#include "Host/Base/Json.h"
#include "MainGame/Game/Rules/LevelJson.h"

namespace sumlace {
namespace {

// A full 13 × 13 board takes about 10 KB, so anything near this is an attack on our memory.
constexpr size_t MaxLevelTextSize = size_t{1} << 20;

LetterFileData ReadLetter(const LevelJson& json) {
    return json.AsLetter("T", "D").ConvertToFileData();
}

void WriteLetter(std::string& text, const LetterFileData& letter) {
    fmt::format_to(std::back_inserter(text), R"({{"T":{},"D":{}}})", static_cast<int>(letter.T), letter.D);
}

void WriteGrid(std::string& text, const GridFileData& grid) {
    // Doubled braces print as single ones. The object stays open after "P": so that WriteLetter
    // can append to the same text, and the last format call closes it.
    fmt::format_to(std::back_inserter(text), R"({{"pos":{{"x":{},"y":{}}},"P":)", grid.pos.x, grid.pos.y);
    WriteLetter(text, grid.P);
    // A bool prints as true or false, which matters because LevelJson::Bool rejects numbers.
    fmt::format_to(std::back_inserter(text), R"(,"I":{}}})", grid.I);
}

}  // namespace

GridConfigData GridFileData::ConvertToNormal() const {
    return {.pos = pos, .preferData = P.ConvertToNormal(), .isInteractable = I};
}

LevelConfigData LevelFileData::ConvertToNormal() const {
    LevelConfigData level{LevelHeader(*this)};
    for (const GridFileData& grid : gridDatas) level.gridDatas.push_back(grid.ConvertToNormal());
    for (const LetterFileData& letter : letterDatas) level.letterDatas.push_back(letter.ConvertToNormal());
    return level;
}

LevelFileData LevelFileData::FromJson(std::string_view text) {
    const host::Json document = LevelJson::Parse(text);
    // The reader only points into `document`, so everything is copied into `file` before both
    // locals go away.
    const LevelJson json(&document);
    LevelFileData file{json.AsHeader()};
    for (const LevelJson& grid : json.Objects("gridDatas")) {
        file.gridDatas.push_back({grid.Object("pos").AsPosition(), ReadLetter(grid.Object("P")), grid.Bool("I")});
    }
    for (const LevelJson& letter : json.Objects("letterDatas")) file.letterDatas.push_back(ReadLetter(letter));
    return file;
}

std::string LevelFileData::ToJson() const {
    std::string text = '{' + HeaderToJson(*this) + R"(,"gridDatas":)";
    AppendArray(text, gridDatas, WriteGrid);
    text += R"(,"letterDatas":)";
    AppendArray(text, letterDatas, WriteLetter);
    return text += '}';
}

std::string UnpackLevelFile(std::string_view bytes) {
    try {
        return host::Gunzip(bytes, MaxLevelTextSize);
    } catch (const std::runtime_error& error) {
        // Rewrapped so that callers have one type to catch for unreadable bytes and bad text
        // alike.
        throw LevelError(error.what());
    }
}

LevelConfigData ParseLevel(std::string_view text) {
    LevelConfigData level = LevelFileData::FromJson(text).ConvertToNormal();
    level.Validate();
    return level;
}

std::string LevelFileName(int index) {
    // Six digits is a minimum width: 42 gives "Level000042", while 1234567 keeps all seven digits.
    return fmt::format("Level{:06}", index);
}

}  // namespace sumlace
