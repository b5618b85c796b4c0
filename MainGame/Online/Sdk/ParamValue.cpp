/*
 * Converts parameter values between a typed variant, JSON and plain text. JSON comes in through
 * ParamValue::FromJson, which settles on one alternative of the variant, and ToJson and ToText
 * visit that variant on the way out. The dictionary helpers do the same member by member, so texts
 * read from JSON pass through ParamValue too.
 */
#include "MainGame/Online/Sdk/ParamValue.h"

#include <limits>

#include <fmt/core.h>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"

namespace sumlace {
namespace {

template <class Dic, class Convert>
Dic MembersOf(const host::Json& object, Convert convert) {
    Dic dic;
    // Appends without looking for an equal name, in the order in which items() yields the members.
    for (const auto& [name, value] : object.items()) dic.emplace_back(name, convert(value));
    return dic;
}

}  // namespace

// By way of its shortest text, so that 0.4f stays 0.4 and doesn't become 0.4000000059604645.
ParamValue::ParamValue(float value) : _value(host::ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}

ParamValue ParamValue::FromJson(const host::Json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return json.get<double>();
    // An unsigned number above 9223372036854775807 would turn negative as int64_t.
    // 18446744073709551615 therefore falls through to DumpJson and is kept as a string.
    const bool wouldWrap = json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>());
    if (json.is_number_integer() && !wouldWrap) return json.get<int64_t>();
    return host::DumpJson(json);
}

host::Json ParamValue::ToJson() const {
    const auto convert = []<class T>(const T& value) -> host::Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return nullptr;
        } else {
            return value;
        }
    };
    return std::visit(convert, _value);
}

std::string ParamValue::ToText() const {
    const auto convert = []<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            // fmt would write a bool in lower case, hence the branch of its own.
            return value ? "True" : "False";
        } else {
            return fmt::format("{}", value);
        }
    };
    return std::visit(convert, _value);
}

host::Json ToJsonObject(const ParamDic& dic) {
    host::Json object = host::Json::object();
    // Assignment by name lets the last of several equal names win: a=1, a=2 gives a=2, whereas
    // FindParam returns the first.
    for (const auto& [name, value] : dic) object[name] = value.ToJson();
    return object;
}

host::Json ToJsonObject(const TextDic& dic) {
    // Each text becomes a ParamValue holding a string, so "12" stays a JSON string and doesn't
    // become a number.
    return ToJsonObject(ParamDic(dic.begin(), dic.end()));
}

ParamDic ParamsOfJsonObject(const host::Json& object) {
    return MembersOf<ParamDic>(object, ParamValue::FromJson);
}

TextDic TextsOfJsonObject(const host::Json& object) {
    return MembersOf<TextDic>(object, [](const host::Json& value) { return ParamValue::FromJson(value).ToText(); });
}

}  // namespace sumlace
