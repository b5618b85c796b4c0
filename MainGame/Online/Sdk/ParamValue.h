#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Host/Base/JsonFwd.h"

namespace sumlace {

/// One parameter of an analytics event or a request: a truth value, a number, a text, or missing.
class ParamValue {
public:
    using Variant = std::variant<std::monostate, bool, int64_t, double, std::string>;

    ParamValue() = default;
    ParamValue(bool value) : _value(value) {}
    template <std::integral Integer>
    ParamValue(Integer value) : _value(static_cast<int64_t>(value)) {}
    ParamValue(float value);
    ParamValue(double value) : _value(value) {}
    ParamValue(std::string value) : _value(std::move(value)) {}
    ParamValue(std::string_view value) : _value(std::string(value)) {}
    ParamValue(const char* value) : _value(std::string(value)) {}
    template <class T>
    ParamValue(const std::optional<T>& value) : ParamValue(value ? ParamValue(*value) : ParamValue()) {}

    /// A list or an object becomes its JSON text.
    static ParamValue FromJson(const host::Json& json);
    host::Json ToJson() const;
    /// "True" or "False" for a truth value, "" for a missing one.
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    const Variant& Value() const { return _value; }
    bool operator==(const ParamValue&) const = default;

private:
    Variant _value;
};

/// Named values in the order in which they were added: `{{"lv", 12}, {"mode", "Relax"}}`.
using ParamDic = std::vector<std::pair<std::string, ParamValue>>;
using TextDic = std::vector<std::pair<std::string, std::string>>;

/// The value of that name in a ParamDic or TextDic, or null.
template <class Value>
const Value* FindParam(const std::vector<std::pair<std::string, Value>>& dic, std::string_view name) {
    for (const auto& [key, value] : dic) {
        if (key == name) return &value;
    }
    return nullptr;
}

host::Json ToJsonObject(const ParamDic& dic);
host::Json ToJsonObject(const TextDic& dic);
ParamDic ParamsOfJsonObject(const host::Json& object);
/// Each member as its text.
TextDic TextsOfJsonObject(const host::Json& object);

}  // namespace sumlace
