#pragma once

#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "MainGame/Core/Util/ClassName.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Online/Net/JsonFields.h"

/// Between ordered dictionaries and JSON text. Failures go to the log. Include this from sources only.
namespace sumlace::JsonUtlis {

template <class T1, class T2>
using Dic = std::vector<std::pair<T1, T2>>;

/// "" when a value can't be written.
template <class T1, class T2>
std::string DicToJson(const Dic<T1, T2>& dictionary) {
    try {
        host::Json object = host::Json::object();
        for (const auto& [key, value] : dictionary) object[Util::ToText(key)] = value;
        return object.dump();
    } catch (const std::exception& error) {
        host::Log::Error(std::string("@JsonUtlis DicToJson error !@") + error.what());
        return {};
    }
}

/// Keys may be int, unsigned or std::string. After a failure, the members read up to there are returned.
template <class T1, class T2>
Dic<T1, T2> JsonToDic(std::string_view json) {
    Dic<T1, T2> dictionary;
    try {
        const host::Json object = ReadJsonObject(json);
        for (const auto& [name, value] : object.items()) {
            if constexpr (std::is_same_v<T1, std::string>) {
                dictionary.emplace_back(name, value.template get<T2>());
            } else if constexpr (std::is_same_v<T1, int> || std::is_same_v<T1, unsigned>) {
                const std::optional<T1> key = host::ParseNumber<T1>(name);
                if (!key) throw std::runtime_error('"' + name + "\" is not a number");
                dictionary.emplace_back(*key, value.template get<T2>());
            } else {
                host::Log::Warning("@JsonUtlis JsonToDic un handle type = " + SimpleClassName(typeid(T1)) + "!");
            }
        }
    } catch (const std::exception& error) {
        host::Log::Error(std::string("@JsonUtlis parse json error !@") + error.what());
    }
    return dictionary;
}

}  // namespace sumlace::JsonUtlis

namespace sumlace {
namespace JsonUtils = JsonUtlis;
}
