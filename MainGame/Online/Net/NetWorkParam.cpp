/*
 * Gathers facts about the device and the player into two forms: header fields for requests, and
 * the JSON text of a feedback insert. The feedback body draws on the helpers above it for the
 * network name and for two texts of "key:value" pairs parted by semicolons. Its time stamp is also
 * the input of its signature, so both must come from one reading of the clock.
 */
#include "MainGame/Online/Net/NetWorkParam.h"

#include <fmt/core.h>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/SystemInfo.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Core/Native/MobileService.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Online/Net/NetworkUtil.h"
#include "MainGame/Online/Sdk/AdjustSdk.h"

namespace sumlace::NetWorkParam {
namespace {

using host::Json;

// Any state other than the two named ones, being unreachable included, gives "NoNet".
const char* NetworkType() {
    using enum host::Http::Reachability;
    switch (host::Http::NetworkReachability()) {
        case CarrierData: return "Mobile Net";
        case LocalNetwork: return "WIFI";
        default: return "NoNet";
    }
}

// The userId is worked out from the local account token, while the two currency figures come from
// the user record.
std::string WalletText(const UserInfoData& user) {
    return fmt::format("currency_count:{};lt_currency_use:{};userId:{}", user.currency_count, user.lt_currency_use,
                       NetInfoService::UserIdOf(NetInfoService::Instance().LocalAccountToken()));
}

// The formatted open time holds colons itself, so a reader of this text has to split each pair at
// its first colon only.
std::string LoginText(const UserInfoData& user) {
    return fmt::format("last_open_time:{};continuous_login_days:{};max_continuous_login_days:{};lt_login_days:{}",
                       TimeTool::UtcsecondToMDYHMS(user.last_open_time, "MM/dd/yyyy HH:mm:ss"),
                       user.continuous_login_days, user.max_continuous_login_days, user.lt_login_days);
}

}  // namespace

// A device token or UUID that is missing goes out as an empty text, so the set of header names
// stays the same for each request.
host::HttpFields Header() {
    const MobileService& device = MobileService::Instance();
    return {
        {"h-os", "Android"},
        {"h-client", "Android/" + host::Application::Version()},
        {"h-adjust-adid", Sdk<AdjustSdk>().Adid()},
        {"h-apple-push-token", device.DeviceToken().value_or("")},
        {"h-idfa", Sdk<AdjustSdk>().Idfa()},
        {"h-idfv", device.IDFV()},
        {"h-gps-adid", device.GoogleAdId},
        {"h-android-id", device.UUID().value_or("")},
    };
}

std::string FeedBackParam(const std::string& email, const std::string& desc, const std::vector<std::string>& lstImgUrl,
                          const ParamDic& otherInfo) {
    const UserInfoData& user = UserInfoManager::Instance().GetUserInfoData();
    // Only the part before the first "/" is sent: "Android 13/API 33" would give "Android 13".
    // Without a slash, find returns npos and substr keeps the whole text.
    const std::string system = host::SystemInfo::OperatingSystem();
    // Read once and used twice below, as "time" and as the start of the text that is hashed. A
    // second reading could fall in the next second, and the signature would no longer match the
    // time sent.
    const int64_t time = ConvertDateTimeToLong(host::Time::UnixTime());
    return host::DumpJson({
        {"content", Json::array({{{"title", "1"}, {"answer", Json::array({desc})}}})},
        {"appversion", host::Application::Version()},
        {"installversion", StatusUtil::InstallVersion.Get()},
        {"device", host::SystemInfo::DeviceModel()},
        {"sysversion", system.substr(0, system.find('/'))},
        {"networktype", NetworkType()},
        {"email", email},
        {"uid", FirebaseService::Instance().UserPseudoId()},
        {"language", host::ToUpperAscii(LanguageService::Instance().SwitchLanguage())},
        {"country", PlatformUtil::GetCurrentCountry()},
        {"time", time},
        {"package", host::Application::Identifier()},
        {"other_infor", host::DumpJson(ToJsonObject(otherInfo))},
        {"signature", Util::CalculateMD5Hash(std::to_string(time) + NetworkUtil::MD5Key())},
        {"status", WalletText(user)},
        {"time_user", LoginText(user)},
        {"url", host::Join(lstImgUrl, ";")},
    });
}

// The offset is the one in force at Unix time 0, so later clock changes in the zone don't shift
// the stamp. The cast drops the fraction: with an offset of 28800, 100000.7 becomes 71200.
int64_t ConvertDateTimeToLong(double unixTime) {
    return static_cast<int64_t>(unixTime - host::Time::UtcOffsetSeconds(0));
}

}  // namespace sumlace::NetWorkParam
