/*
 * Takes two messages from the Java side by name: a device token goes to MobileService, and an
 * install referrer becomes an analytics event, with parameters if the text carries them. Other
 * names are answered with false.
 */
#include "MainGame/Core/Native/ArdoNativeInterface.h"

#include "Host/Base/Strings.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Native/MobileService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Online/Analytics/AnalyticService.h"

namespace sumlace {
namespace {

/// Reads "key,value|key,value". Nothing for an empty text or a key that comes twice.
std::optional<ParamDic> ParseReferrerPairs(std::string_view text) {
    if (text.empty()) return std::nullopt;
    ParamDic parameters;
    for (const std::string_view pair : host::SplitViews(text, "|")) {
        const std::vector<std::string> parts = host::Split(pair, ",");
        // A piece without a value is skipped and a third part is dropped: "a,1|b|c,2,3" gives a=1
        // and c=2.
        if (parts.size() < 2) continue;
        if (FindParam(parameters, parts[0])) return std::nullopt;
        parameters.emplace_back(parts[0], parts[1]);
    }
    return parameters;
}

}  // namespace

bool ArdoNativeInterface::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "SetDeviceToken") {
        SetDeviceToken(argument);
    } else if (method == "InstallReferrrerCallBack") {
        InstallReferrrerCallBack(argument);
    } else {
        return false;
    }
    return true;
}

void ArdoNativeInterface::SetDeviceToken(const std::string& token) {
    MobileService::Instance().SetDeviceToken(token);
    VelkLog::Log(this, "", "A device token arrived");
}

void ArdoNativeInterface::InstallReferrrerCallBack(const std::string& trackerName) {
    // Set before the text is parsed, so a referrer that yields no event still counts as received.
    StatusUtil::GetInstallReferrerInfo.Set(true);
    const std::vector<std::string> pieces = host::Split(trackerName, "&");
    if (pieces.size() == 1) {
        AnalyticService::Instance().LogEvent(pieces[0]);
    } else if (const std::optional<ParamDic> parameters = ParseReferrerPairs(pieces[1])) {
        // For "first&a,1" this logs the event "first" with a=1. With "first&a,1|a,2" the repeated
        // key leaves no parameters, and no event is logged.
        AnalyticService::Instance().LogEvent(pieces[0], *parameters);
    }
}

}  // namespace sumlace
