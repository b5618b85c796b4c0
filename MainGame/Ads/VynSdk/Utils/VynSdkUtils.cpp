/*
 * Reads single fields out of the plugin's JSON messages for the rest of the ad code. Required
 * fields go through Member and Text, which throw when something is absent, while the reward amount
 * and the consent flag fall back to a default instead.
 */
#include "MainGame/Ads/VynSdk/Utils/VynSdkUtils.h"

#include <stdexcept>

#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "MainGame/Ads/VynSdk/Constants/Messages.h"

namespace sumlace::VynSdkUtils {
namespace {

using host::Json;

[[noreturn]] void FailMissing(const std::string& key) {
    throw std::invalid_argument("the ad plugin sent a message without \"" + key + "\"");
}

const Json& Member(const Json& message, const char* key) {
    const auto member = message.find(key);
    if (member == message.end()) FailMissing(key);
    return *member;
}

// A key that is present with null gives nothing, but a missing key still throws in Member.
std::optional<std::string> TextOrNull(const Json& message, const char* key) {
    const Json& value = Member(message, key);
    if (value.is_null()) return std::nullopt;
    // Other types are kept as their JSON text, so an error sent as the number 204 arrives as
    // "204".
    return value.is_string() ? value.get<std::string>() : host::DumpJson(value);
}

// Null counts as missing here. An empty string does not, and is returned as it is.
std::string Text(const Json& message, const char* key) {
    const std::optional<std::string> text = TextOrNull(message, key);
    if (!text) FailMissing(key);
    return *text;
}

}  // namespace

std::optional<Json> Json2Dict(const std::optional<std::string>& json) {
    if (!json) return Json::object();
    std::optional<Json> parsed = host::ParseJson(*json);
    // Valid JSON such as [1,2] is dropped as well, so a caller that gets a value can look up keys
    // in it.
    if (parsed && !parsed->is_object()) parsed.reset();
    return parsed;
}

std::string CallbackType(const Json& message) {
    return Text(message, Messages::CallbackPropsType);
}

std::string AdID(const Json& message) {
    return Text(message, Messages::CallbackPropsAdid);
}

std::string RewardLabel(const Json& message) {
    return Text(message, Messages::CallbackPropsRewardLabel);
}

std::optional<std::string> AdError(const Json& message) {
    return TextOrNull(message, Messages::CallbackPropsError);
}

std::optional<std::string> AdEventKey(const Json& message) {
    return TextOrNull(message, Messages::CallbackPropsADEventKey);
}

Json AdEventParams(const Json& message) {
    const Json& params = Member(message, Messages::CallbackPropsADEventParams);
    return params.is_object() ? params : Json::object();
}

int RewardAmount(const Json& message) {
    // Going by the digits rules out fractions, other types and numbers beyond an int in one step.
    const std::string spelled = host::DumpJson(message.value(Messages::CallbackPropsRewardAmount, Json()));
    // A missing key was read as null above, so it ends as -1 with a warning, just as 2.5 does.
    const std::optional<int> amount = host::ParseNumber<int>(spelled);
    if (!amount) host::Log::Warning("The ad plugin sent the reward amount " + spelled);
    return amount.value_or(-1);
}

bool ShouldShow(const Json& message) {
    // Only a JSON true counts; the string "true" and the number 1 both give false.
    return message.value(Messages::CallbackPropsIsSubjectToGdpr, Json()) == true;
}

}  // namespace sumlace::VynSdkUtils
