/*
 * Builds the Java object that answers for the phone's device helper and registers it as the
 * "instance" field of its class. Methods are defined in groups: facts about the installation,
 * permissions, other apps, and features that are only logged. Some answer with a return value,
 * others with a message sent through host::Java::SendMessage, as the picture picker does.
 * Everything is defined before the object is registered.
 */
#include "Platform/Device/DeviceHelper.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Java/Java.h"
#include "Host/Runtime/Application.h"
#include "Platform/Device/ExitLog.h"
#include "Platform/Device/Gallery.h"

namespace platform {
namespace {

constexpr char HelperClass[] = "com.plixar.velksdk.ArdoHelper";
constexpr size_t DeviceIdLength = 32;

/// Made up at the first start. It says nothing about the machine.
std::string LoadOrMakeDeviceId() {
    // A missing, shortened or edited file fails the check below and is replaced by a new id, so
    // callers get 32 lowercase hex digits in any case.
    const std::filesystem::path file = host::Application::DataFolder() / "device_id";
    std::string id = host::ReadFile(file).value_or("");
    if (id.size() == DeviceIdLength && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

    std::random_device random;
    // Each draw gives 32 bits, written as 8 digits, so four rounds fill the id. The zero padding
    // matters: without it 0x2a would add two digits instead of eight. Clearing first drops
    // whatever invalid text was read.
    for (id.clear(); id.size() < DeviceIdLength;) id += fmt::format("{:08x}", random());
    try {
        host::WriteFileAtomically(file, id);
    } catch (const std::system_error& error) {
        host::Log::Error(fmt::format("The device id will last for this run only: {}", error.what()));
    }
    return id;
}

/// 1.2.0 is 10200.
int VersionCode() {
    // Each part shifts the earlier ones by two decimal places: 1.2.0 goes 1, 102, 10200. The
    // number of parts therefore counts, as 1.2 gives just 102, and parts have to stay below 100,
    // as 1.100.0 would equal 2.0.0. A part that is no number counts as 0.
    int code = 0;
    for (const std::string& part : host::Split(host::Application::Version(), ".")) {
        code = code * 100 + host::ParseNumber<int>(part).value_or(0);
    }
    return code;
}

/// The region of the culture: "TW" of "zh-Hant-TW".
std::string Country() {
    const std::vector<std::string> parts = host::Split(host::Application::Culture(), "-");
    // The search starts after the language, which usually has two letters as well: "en-US" would
    // otherwise give "EN". The length skips a script such as "Hant"; a culture without a
    // two-letter region, such as "en" or "es-419", gives an empty text.
    const auto region = std::find_if(parts.begin() + 1, parts.end(), [](const auto& part) { return part.size() == 2; });
    return region == parts.end() ? "" : host::ToUpperAscii(*region);
}

void LogLacking(std::string_view request) {
    host::Log::Info(fmt::format("[Device] A desktop can't do {}", request));
}

// The id is loaded once, while the method is being defined, whereas the version code is worked out
// on each call. The exit log is also fetched here and not at the first report, so a run is marked
// as under way even if nobody ever asks for the report.
void DefineFacts(host::JavaObject& helper) {
    helper.Define("GetUUID", [id = LoadOrMakeDeviceId()] { return id; })
        .Define("GetVersionCode", [] { return VersionCode(); })
        .Define("getLastExitReasion", [&exits = host::AppStatic<ExitLog>()] { return exits.Report(); })
        // Nothing referred this installation, and a text without pairs says so.
        .Define("InstallReferer", [] {
            host::Java::SendMessage("ArdoNativeInterface", "InstallReferrrerCallBack", "install_referrer&");
        });
}

// RequestReadPermission returns nothing; its answer is the message.
void DefinePermissions(host::JavaObject& helper) {
    helper.Define("HaveNotificatoinLimits", [] { return true; })
        .Define("RequestNotificationPermission", [] {})
        .Define("HaveReadPermission", [] { return true; })
        .Define("RequestReadPermission", [] { host::Java::SendMessage("VelkManager", "PhotoRequestEnd", "true"); });
}

void DefineOtherApps(host::JavaObject& helper, std::function<std::string()> storePage) {
    // The address is asked for at each opening, so it may change during the run. Without a
    // storePage function the request is only logged.
    const auto openStore = [storePage = std::move(storePage)] {
        storePage ? host::Application::OpenUrl(storePage()) : LogLacking("a store page");
    };
    helper.Define("RateUs", openStore)
        .Define("launchAppDetail", [openStore](const std::string&) { openStore(); })
        .Define("PickFromGallery", [] {
            host::AppStatic<Gallery>().Pick(
                [](const std::string& path) { host::Java::SendMessage("VelkManager", "SelectImage", path); },
                [] { host::Java::SendMessage("VelkManager", "SelectImageUnavailable", ""); });
        });
}

void DefineLackingFeatures(host::JavaObject& helper) {
    // Each entry lists the argument types of its method, so saveImage2Public takes two texts. The
    // lambdas keep only the name pointer, which outlives this table because it points to a string
    // literal.
    const host::JavaValue text = host::JavaString();
    const std::pair<const char*, host::JavaObject::Arguments> methods[] = {
        {"ShareGame", {text}}, {"ScanFile", {text}}, {"saveImage2Public", {text, text}},
        {"OpenCamera", {}},    {"ShowOption", {}},   {"Home", {}},
        {"OOM", {}},
    };
    for (const auto& method : methods) {
        helper.Define(method.first, method.second, [name = method.first](const host::JavaObject::Arguments&) {
            LogLacking(name);
            return host::JavaValue();
        });
    }
    helper.Define("Vibrate", [](int milliseconds) { LogLacking(fmt::format("Vibrate({})", milliseconds)); });
}

void RegisterSystemClasses() {
    const auto locale = std::make_shared<host::JavaObject>("java.util.Locale");
    locale->Define("getCountry", [] { return Country(); });
    // NOLINTNEXTLINE(performance-no-automatic-move): every call hands out the one locale, so it can't be moved.
    host::Java::RegisterClass(locale->ClassName()).Define("getDefault", [locale] { return locale; });
    // Opening a camera gives an empty reference, whatever number is asked for.
    host::Java::RegisterClass("android.hardware.Camera").Define("open", [](int) { return host::JavaRef(); });
}

}  // namespace

void InstallDeviceHelper(std::function<std::string()> storePage) {
    const auto helper = std::make_shared<host::JavaObject>(HelperClass);
    DefineFacts(*helper);
    DefinePermissions(*helper);
    DefineOtherApps(*helper, std::move(storePage));
    DefineLackingFeatures(*helper);
    host::Java::RegisterClass(HelperClass).SetField("instance", helper);
    RegisterSystemClasses();
}

// Reaches the same Gallery object that PickFromGallery uses. An empty path makes the player cancel
// again.
void SetGalleryPicture(std::filesystem::path picture) {
    host::AppStatic<Gallery>().scriptedPicture = std::move(picture);
}

}  // namespace platform
