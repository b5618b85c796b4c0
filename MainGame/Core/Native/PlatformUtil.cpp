/*
 * Forwards device requests to the shared AndroidNativeInterface, which copes with a missing helper
 * itself, so no checks are needed here. The legal pages and the screen test go through the host
 * instead, and the functions at the end give fixed answers.
 */
#include "MainGame/Core/Native/PlatformUtil.h"

#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Screen.h"
#include "MainGame/Core/Native/AndroidNativeInterface.h"
#include "MainGame/Data/Config/GameConfig.h"

namespace sumlace::PlatformUtil {
namespace {

AndroidNativeInterface& Helper() {
    return AndroidNativeInterface::Inst();
}

}  // namespace

bool HaveNotificatoinLimits() {
    return Helper().HaveNotificatoinLimits();
}

void RequestNotificationPermission(const std::function<void(const std::string&)>& /*calback*/) {
    // The request returns no result, so a caller has to ask HaveNotificatoinLimits afterwards.
    Helper().RequestNotificationPermission();
}

void RequestPhotoReadPermission() {
    Helper().RequestReadPermission();
}

bool HavePhotoReadPermission() {
    return Helper().HaveReadPermission();
}

void PickFromGallery() {
    Helper().PickFromGallery();
}

void RefreshScreenShot(const std::string& url, const std::string& /*path*/, const std::string& /*imageBytes*/) {
    Helper().ScanFile(url);
}

void ShareGame(const std::string& content) {
    Helper().ShareGame(content);
}

void RateUs() {
    host::Log::Info("rate us:RateUs");
    Helper().RateUs();
}

void PrivacyPolocy() {
    host::Application::OpenUrl(GameConfig::URL_Privacy());
}

void TermOfUse() {
    host::Application::OpenUrl(GameConfig::URL_Terms());
}

void ShowOption() {
    Helper().ShowOption();
}

void Home() {
    Helper().Home();
}

void InstallReferer() {
    Helper().InstallReferer();
}

void Vibrate(int time) {
    Helper().Vibrate(time);
}

int GetVersionCode() {
    return Helper().GetVersionCode();
}

std::optional<std::string> GetUUIDInKeychain() {
    return Helper().GetUUID();
}

std::string GetCurrentCountry() {
    return Helper().GetCurrentCountry();
}

bool IsNeedScreenFit() {
    const host::Vec2 size = host::Screen::Size();
    // The limit itself counts: 1080 x 2160 gives exactly 2 and is true, 1080 x 1920 gives 1.78 and
    // is false.
    return size.y / size.x >= 2;
}

void ClearApplicationIconBadgeNumber() {}

std::string GetIDFV() {
    return "";
}

int GetIDFAStatus() {
    return 0;
}

std::string GetIDFAStr() {
    return "";
}

void RequestIDFAAlert() {}

// The callback is taken by value so that it lives in the routine across the wait; a reference
// could dangle by then. It must hold a function, since calling an empty std::function throws.
host::Routine IOSPushToken(std::function<void(const std::string&)> calback) {
    co_await host::NextFrame();
    calback("");
}

bool EarlyAndnoidV4() {
    return false;
}

bool IsAppleLoginAvailable() {
    return false;
}

}  // namespace sumlace::PlatformUtil
