/*
 * Puts types on top of the untyped SaveFile. Load and Save go through an overload pair of Encode
 * and Decode for the type at hand, and all functions share the one file behind Cache(). The key
 * list is expanded here twice, for the default functions and for the search by name. GetJson and
 * SetJson use that search and then the Key itself, so they follow the same defaults and limits as
 * the game's own calls.
 */
#include "MainGame/Data/Save/StatusUtil.h"

#include <cmath>
#include <concepts>
#include <utility>

#include <fmt/core.h>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Save/SaveFile.h"

namespace sumlace::StatusConfig {

// Each Key holds a pointer to its function, which lets a constexpr Key have a string or a list as
// its default. The return also gives a bare {} its type.
#define SUMLACE_DEFINE_DEFAULT(Type, Name, Default) \
    Type Name() {                                   \
        return Default;                             \
    }
SUMLACE_SAVED_KEYS(SUMLACE_DEFINE_DEFAULT)

}  // namespace sumlace::StatusConfig

namespace sumlace::StatusUtil {
namespace {

using host::Json;

// The file reports a failed write through its listener, which passes the error on as
// GEvent_Save_Failed.
SaveFile& Cache() {
    struct Opened {
        SaveFile file{host::Application::DataFolder() / "save.json",
                      [](std::error_code error) { host::EventBus::Send(GEvent_Save_Failed{error}); }};
    };
    return host::AppStatic<Opened>().file;
}

// How each type stands in the file. Decode returns whether the JSON was a value of that type.

template <class T>
Json Encode(const T& value) {
    // Serves the types that JSON holds directly. The more specific overloads below take precedence
    // for the others.
    return value;
}

bool Decode(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

// bool is an integral type too, but the plain overload above wins for it, so true never reads as
// 1.
template <std::integral Integer>
bool Decode(const Json& json, Integer& value) {
    // JSON keeps unsigned and signed numbers apart, so each is checked in its own kind. For an int
    // key, 3000000000 is refused rather than cut down to 32 bits, and so is a fraction.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<int64_t>());
    if (fits) value = json.get<Integer>();
    return fits;
}

bool Decode(const Json& json, std::string& value) {
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

/// JSON has no number for infinity or NaN, so those are texts.
template <std::floating_point Real>
Json Encode(const Real& value) {
    return std::isfinite(value) ? Json(value) : Json(fmt::format("{}", value));
}

template <std::floating_point Real>
bool Decode(const Json& json, Real& value) {
    std::optional<Real> number;
    if (json.is_number()) number = json.get<Real>();
    // Takes back the texts that Encode writes for infinity and NaN.
    if (json.is_string()) number = host::ParseNumber<Real>(json.get<std::string>());
    value = number.value_or(value);
    return number.has_value();
}

Json Encode(const std::optional<std::string>& value) {
    // Null stands for no value, which keeps it apart from a text that is present but empty.
    return value ? Json(*value) : Json();
}

bool Decode(const Json& json, std::optional<std::string>& value) {
    value.reset();
    return json.is_null() || Decode(json, value.emplace());
}

Json Encode(const DateTime& value) {
    return value.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

bool Decode(const Json& json, DateTime& value) {
    const auto date = json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
    value = date.value_or(value);
    return date.has_value();
}

Json Encode(const GLanguage& value) {
    return host::EnumName(value);
}

bool Decode(const Json& json, GLanguage& value) {
    for (const auto& [name, number] : host::EnumEntries<GLanguage>()) {
        // A language may stand as its name or as its number. The types must agree as well: the
        // text "1" doesn't match the number 1.
        if (json != Json(name) && json != Json(number)) continue;
        value = static_cast<GLanguage>(number);
        return true;
    }
    return false;
}

Json Encode(const EventInfo& event) {
    return {{"id", event.id},
            {"EventStartTime", event.EventStartTime},
            {"EventEndTime", event.EventEndTime},
            {"AssetPackagePath", event.AssetPackagePath}};
}

bool Decode(const Json& json, EventInfo& event) {
    // One absent or mistyped member fails the whole event, and through the list's Decode the whole
    // list.
    const auto member = [&json](const char* name, auto& field) {
        return json.contains(name) && Decode(json[name], field);
    };
    return member("id", event.id) && member("EventStartTime", event.EventStartTime) &&
           member("EventEndTime", event.EventEndTime) && member("AssetPackagePath", event.AssetPackagePath);
}

// The overloads for the elements must be declared above this template. One declared below wouldn't
// be found, and the general Encode would be tried for the element instead.
template <class Element>
Json Encode(const std::vector<Element>& list) {
    Json array = Json::array();
    for (const Element& element : list) array.push_back(Encode(element));
    return array;
}

template <class Element>
bool Decode(const Json& json, std::vector<Element>& list) {
    if (!json.is_array()) return false;
    for (const Json& element : json) {
        // The element is added before it is decoded, so after a failure the list is half filled.
        // Callers have to drop it, as Load and SetJson do.
        if (!Decode(element, list.emplace_back())) return false;
    }
    return true;
}

/// Calls `action` with the key of that name.
template <class Action>
void VisitKey(std::string_view name, Action action) {
// Each comparison returns on a match, so the throw is reached only by an unknown name. The keys
// differ in type, so the action must accept a Key of any of them.
#define SUMLACE_VISIT_KEY(Type, Name, Default) \
    if (name == #Name) return action(Name);
    SUMLACE_SAVED_KEYS(SUMLACE_VISIT_KEY)
    throw std::invalid_argument(fmt::format("{} is not a saved key", name));
}

}  // namespace

template <class T>
T Load(std::string_view key, T defaultValue) {
    const Json* stored = Cache().Find(key);
    if (!stored) return defaultValue;
    // Decodes into a value of its own, so a half-read one never gets out. The entry stays in the
    // file until the key is saved or deleted.
    if (T value{}; Decode(*stored, value)) return value;
    host::Log::Warning(fmt::format("The saved {} is of the wrong type and reads as its default", key));
    return defaultValue;
}

template <class T>
void Save(std::string_view key, const T& value) {
    Cache().Set(key, Encode(value));
}

void Delete(std::string_view key) {
    Cache().Delete(key);
}

WriteTogether::WriteTogether() {
    Cache().BeginBatch();
}

WriteTogether::~WriteTogether() {
    Cache().EndBatch();
}

bool WriteNow() {
    return Cache().WriteNow();
}

Json GetJson(std::string_view key) {
    Json json;
    // Get supplies the default for an absent key, and 0 for a negative amount listed in
    // NeverBelowZero.
    VisitKey(key, [&json](const auto& found) { json = Encode(found.Get()); });
    return json;
}

void SetJson(std::string_view key, const Json& value) {
    VisitKey(key, [&]<class T>(const Key<T>& found) {
        T decoded{};
        // Thrown before Set, so a refused value leaves the saved one untouched.
        if (!Decode(value, decoded)) throw std::invalid_argument(fmt::format("{} can't hold such a value", key));
        found.Set(decoded);
    });
}

// The template bodies are visible only in this file, so other files can link just the types listed
// here. A new type in SavedKeys.h needs a line below and an Encode and Decode that accept it.
#define SUMLACE_SAVED_TYPE(T)             \
    template T Load(std::string_view, T); \
    template void Save(std::string_view, const T&)
SUMLACE_SAVED_TYPE(bool);
SUMLACE_SAVED_TYPE(int);
SUMLACE_SAVED_TYPE(uint32_t);
SUMLACE_SAVED_TYPE(int64_t);
SUMLACE_SAVED_TYPE(float);
SUMLACE_SAVED_TYPE(double);
SUMLACE_SAVED_TYPE(std::string);
SUMLACE_SAVED_TYPE(std::optional<std::string>);
SUMLACE_SAVED_TYPE(DateTime);
SUMLACE_SAVED_TYPE(GLanguage);
SUMLACE_SAVED_TYPE(std::vector<int64_t>);
SUMLACE_SAVED_TYPE(std::vector<EventInfo>);

}  // namespace sumlace::StatusUtil
