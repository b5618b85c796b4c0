/*
 * Reads typed fields and nested values out of a parsed JSON object. Lookups go through Member,
 * which separates missing, unsuitable and usable members; simple values are then turned into text
 * and parsed as the field's type. Failures end in an exception, which for a member carries its
 * name.
 */
#include "MainGame/Online/Net/JsonFields.h"

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "MainGame/Online/Sdk/FirebaseSdk.h"

namespace sumlace {
namespace {

using host::Json;

[[noreturn]] void Reject(const char* name) {
    throw std::runtime_error(std::string("The member \"") + name + "\" has the wrong type");
}

// Null is tested before the kind, or a null in place of an object or array would be rejected. The
// result points into `object` and is valid only while that lives unchanged.
const Json* Member(const Json& object, const char* name, bool (Json::*isRightKind)() const noexcept) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return nullptr;
    if (!(*member.*isRightKind)()) Reject(name);
    return &*member;
}

template <class Field, class Parse>
void ReadPrimitive(const Json& object, const char* name, Field& field, Parse parse) {
    const Json* member = Member(object, name, &Json::is_primitive);
    if (!member) return;
    // Going through text lets both 12 and "12" fill an int. The field is assigned only after
    // parsing succeeds, so a rejected value leaves it untouched.
    const std::optional<Field> value = parse(ParamValue::FromJson(*member).ToText());
    if (!value) Reject(name);
    field = *value;
}

}  // namespace

void ReadMember(const Json& object, const char* name, std::string& field) {
    ReadPrimitive(object, name, field, std::identity());
}

void ReadMember(const Json& object, const char* name, int& field) {
    ReadPrimitive(object, name, field, host::ParseNumber<int>);
}

void ReadMember(const Json& object, const char* name, int64_t& field) {
    ReadPrimitive(object, name, field, host::ParseNumber<int64_t>);
}

void ReadMember(const Json& object, const char* name, bool& field) {
    ReadPrimitive(object, name, field, [](const std::string& text) { return RemoteValue{text}.AsBool(); });
}

const Json* ObjectMember(const Json& object, const char* name) {
    return Member(object, name, &Json::is_object);
}

const Json* ArrayMember(const Json& object, const char* name) {
    return Member(object, name, &Json::is_array);
}

Json ReadJsonObject(std::string_view text) {
    std::optional<Json> json = host::ParseJson(text);
    if (!json || !json->is_object()) throw std::runtime_error("The text is not a JSON object");
    return std::move(*json);
}

}  // namespace sumlace
