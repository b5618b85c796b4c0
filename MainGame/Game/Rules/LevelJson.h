#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Host/Base/JsonFwd.h"
#include "MainGame/Game/Rules/LetterData.h"
#include "MainGame/Game/Rules/LevelHeader.h"
#include "MainGame/Game/Rules/Position.h"

namespace sumlace {

/// Reads one JSON object of a level file or saved board. A member that is absent or null reads as its default; one of
/// the wrong type throws LevelError. The document must outlive the reader.
class LevelJson {
public:
    /// Throws LevelError unless the text is JSON.
    static host::Json Parse(std::string_view text);

    explicit LevelJson(const host::Json* object);

    int Int(const char* key) const;
    bool Bool(const char* key) const;
    LevelJson Object(const char* key) const;
    std::vector<LevelJson> Objects(const char* key) const;

    LevelHeader AsHeader() const;
    Position AsPosition() const;
    LetterData AsLetter(const char* typeKey, const char* dataKey) const;

private:
    const host::Json* Find(const char* key, bool (*hasRightType)(const host::Json&)) const;

    const host::Json* _object;  // Null for an absent object.
};

/// The members that open both a level file and a saved board, without braces; `extra` goes after "gameMode".
std::string HeaderToJson(const LevelHeader& header, std::string_view extra = "");

/// Appends a JSON array of what `write(text, item)` appends for each item. Appending to one text keeps the saving of
/// a board, which happens at every move, free of a string for each cell.
template <class Item, class Write>
void AppendArray(std::string& text, const std::vector<Item>& items, Write write) {
    text += '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        write(text, items[i]);
    }
    text += ']';
}

}  // namespace sumlace
