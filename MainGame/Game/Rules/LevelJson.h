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

/// A JSON array of the texts that `write` gives for the items.
template <class Item, class Write>
std::string ArrayToJson(const std::vector<Item>& items, Write write) {
    std::string text = "[";
    for (const Item& item : items) {
        if (text.size() > 1) text += ',';
        text += write(item);
    }
    return text + ']';
}

}  // namespace sumlace
