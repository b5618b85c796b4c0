/*
 * Gives typed access to the JSON of levels and saved boards, so that their readers need no checks
 * of their own for absent or mistyped members. Typed getters go through Find, which settles
 * absence, null and type in one place, and the As methods assemble whole records from them.
 * HeaderToJson is the writing counterpart of AsHeader.
 */
#include "MainGame/Game/Rules/LevelJson.h"

#include <limits>

#include <fmt/core.h>

#include "Host/Base/Json.h"

namespace sumlace {
namespace {

using host::Json;

bool IsInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    // The range is compared as double, which holds every int exactly. 2147483648 is refused rather
    // than wrapped, and so is 3.0, which is not an integer in JSON terms here.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

}  // namespace

Json LevelJson::Parse(std::string_view text) {
    std::optional<Json> document = host::ParseJson(text);
    if (!document) throw LevelError("the text is not JSON");
    return std::move(*document);
}

LevelJson::LevelJson(const Json* object) : _object(object) {
    if (object && !object->is_object()) throw LevelError("a JSON object is missing");
}

// Returns null for an absent or null member, otherwise a pointer into the document, valid only as
// long as that lives.
const Json* LevelJson::Find(const char* key, bool (*hasRightType)(const Json&)) const {
    if (!_object) return nullptr;
    const auto member = _object->find(key);
    if (member == _object->end() || member->is_null()) return nullptr;
    if (!hasRightType(*member)) throw LevelError(fmt::format("\"{}\" holds the wrong kind of value", key));
    return &*member;
}

int LevelJson::Int(const char* key) const {
    const Json* member = Find(key, IsInt);
    return member ? member->get<int>() : 0;
}

bool LevelJson::Bool(const char* key) const {
    const Json* member = Find(key, [](const Json& value) { return value.is_boolean(); });
    return member && member->get<bool>();
}

LevelJson LevelJson::Object(const char* key) const {
    // An absent object gives a reader over null, so chained calls still work: without "pos",
    // Object("pos").AsPosition() is {0, 0}.
    return LevelJson(Find(key, [](const Json& value) { return value.is_object(); }));
}

std::vector<LevelJson> LevelJson::Objects(const char* key) const {
    std::vector<LevelJson> objects;
    if (const Json* array = Find(key, [](const Json& value) { return value.is_array(); })) {
        // Unlike a null member, a null element throws, because the constructor gets a real pointer
        // to something that isn't an object.
        for (const Json& element : *array) objects.emplace_back(&element);
    }
    return objects;
}

LevelHeader LevelJson::AsHeader() const {
    LevelHeader header{.index = Int("index"),
                       .gameLevel = static_cast<GameLevel>(Int("gameLevel")),
                       .hiddenLevel = Int("hiddenLevel"),
                       .gameMode = static_cast<GameMode>(Int("gameMode")),
                       .hiddenNumber = Int("hiddenNumber"),
                       .height = Int("height"),
                       .width = Int("width")};
    // Without this member the header keeps its default version, where the absent numbers become 0.
    if (const Json* version = Find("version", [](const Json& value) { return value.is_string(); })) {
        header.version = version->get<std::string>();
    }
    return header;
}

Position LevelJson::AsPosition() const {
    return {Int("x"), Int("y")};
}

LetterData LevelJson::AsLetter(const char* typeKey, const char* dataKey) const {
    return LetterFileData{static_cast<LetterType>(Int(typeKey)), Int(dataKey)}.ConvertToNormal();
}

std::string HeaderToJson(const LevelHeader& header, std::string_view extra) {
    // DumpJson supplies the quotes and escapes of the version, so its placeholder has none. A
    // non-empty `extra` must end with a comma.
    return fmt::format(
        R"("version":{},"index":{},"gameLevel":{},"hiddenLevel":{},"gameMode":{},{}"hiddenNumber":{},"height":{},"width":{})",
        host::DumpJson(header.version), header.index, static_cast<int>(header.gameLevel), header.hiddenLevel,
        static_cast<int>(header.gameMode), extra, header.hiddenNumber, header.height, header.width);
}

}  // namespace sumlace
