/*
 * Wraps the Java helper object, which the constructor looks up, behind plain methods. If that
 * lookup fails the pointer stays null, and the methods built on it return a default or do nothing.
 * GetCurrentCountry and FlashLight use Android's own classes instead and don't depend on the
 * helper. A Java error from a later call isn't caught here and reaches the caller.
 */
#include "MainGame/Core/Native/AndroidNativeInterface.h"

#include "Host/Base/AppStatic.h"
#include "Host/Java/Java.h"
#include "MainGame/Core/Base/VelkLog.h"

namespace sumlace {

AndroidNativeInterface& AndroidNativeInterface::Inst() {
    return host::AppStatic<AndroidNativeInterface>();
}

AndroidNativeInterface::AndroidNativeInterface() {
    try {
        _plugin = host::Java::FindClass("com.plixar.velksdk.ArdoHelper")->Get<host::JavaRef>("instance");
    } catch (const host::JavaError& error) {
        // A missing helper is a supported state, not an error. Only the constructor looks for it,
        // so this object stays without one from here on.
        host::Log::Info(fmt::format("Running without the device helper: {}", error.what()));
    }
}

std::string AndroidNativeInterface::GetLastExitReasion() {
    return _plugin ? _plugin->Call<std::string>("getLastExitReasion") : "-1";
}

int AndroidNativeInterface::GetVersionCode() {
    return _plugin ? _plugin->Call<int>("GetVersionCode") : 0;
}

std::optional<std::string> AndroidNativeInterface::GetUUID() {
    // Asked for as JavaString because the result must be able to hold nothing, as the other branch
    // does.
    return _plugin ? _plugin->Call<host::JavaString>("GetUUID") : std::nullopt;
}

std::string AndroidNativeInterface::GetCurrentCountry() {
    host::JavaRef locales;
    try {
        // Only the lookup is guarded. A Java error from the two calls further down goes on to the
        // caller.
        locales = host::Java::FindClass("java.util.Locale");
    } catch (const host::JavaError&) {
        return "";  // Nobody plays the Java side at all, and the game has to run all the same.
    }
    // This is the region of the device's locale setting, not its position: en_US gives "US", and a
    // locale without a region gives an empty text.
    return locales->Call<host::JavaRef>("getDefault")->Call<std::string>("getCountry");
}

bool AndroidNativeInterface::HaveNotificatoinLimits() {
    // Without the helper the check stops at the null pointer, so notifications count as not
    // allowed.
    return _plugin && _plugin->Call<bool>("HaveNotificatoinLimits");
}

void AndroidNativeInterface::RequestNotificationPermission() {
    if (_plugin) _plugin->Call("RequestNotificationPermission");
}

bool AndroidNativeInterface::HaveReadPermission() {
    return _plugin && _plugin->Call<bool>("HaveReadPermission");
}

void AndroidNativeInterface::RequestReadPermission() {
    if (_plugin) _plugin->Call("RequestReadPermission");
}

void AndroidNativeInterface::ShowOption() {
    if (_plugin) _plugin->Call("ShowOption");
}

void AndroidNativeInterface::PickFromGallery() {
    if (_plugin) _plugin->Call("PickFromGallery");
}

void AndroidNativeInterface::OpenCamera() {
    if (_plugin) _plugin->Call("OpenCamera");
}

void AndroidNativeInterface::ScanFile(const std::string& url) {
    if (_plugin) _plugin->Call("ScanFile", url);
}

void AndroidNativeInterface::SavePngAndUpdate(const std::string& fileName, const std::string& subDir) {
    // Logged ahead of the null check, so the line appears even when there is no helper to save the
    // picture.
    VelkLog::Log("PATH", "SAVEIMAGE", "{0}", fileName);
    if (_plugin) _plugin->Call("saveImage2Public", fileName, subDir);
}

void AndroidNativeInterface::ShareGame(const std::string& content) {
    if (_plugin) _plugin->Call("ShareGame", content);
}

void AndroidNativeInterface::RateUs() {
    // The value logged is true when the helper is missing. RateUs2 follows only when it is there,
    // so the log shows how far a request got.
    host::Log::Info("rate us:RateUs1" + Util::ToText(!_plugin));
    if (!_plugin) return;
    host::Log::Info("rate us:RateUs2");
    _plugin->Call("RateUs");
}

void AndroidNativeInterface::openPackage(const std::string& pkgName) {
    if (_plugin) _plugin->Call("launchAppDetail", pkgName);
}

void AndroidNativeInterface::InstallReferer() {
    if (_plugin) _plugin->Call("InstallReferer");
}

void AndroidNativeInterface::Vibrate(int time) {
    if (_plugin) _plugin->Call("Vibrate", time);
}

void AndroidNativeInterface::FlashLight(bool On) {
    const auto camera = host::Java::FindClass("android.hardware.Camera")->Call<host::JavaRef>("open", 0);
    if (!camera) {
        host::Log::Error("[CameraParametersAndroid] Camera not available");
    } else if (On) {
        const auto parameters = camera->Call<host::JavaRef>("getParameters");
        // The parameters are a copy of the camera's settings, so the torch mode has no effect
        // until setParameters hands them back.
        parameters->Call("setFlashMode", std::string("torch"));
        camera->Call("setParameters", parameters);
        camera->Call("startPreview");
    } else {
        camera->Call("stopPreview");
        camera->Call("release");
    }
}

void AndroidNativeInterface::Home() {
    if (_plugin) _plugin->Call("Home");
}

void AndroidNativeInterface::OOM() {
    if (_plugin) _plugin->Call("OOM");
}

}  // namespace sumlace
