/*
 * Keeps one scene object as the meeting point of Java and game: incoming messages are matched by
 * name and passed on as signals, and ad calls go out through a Java object fetched on demand.
 * InitManager has to run before Instance, and InitOpenAd before the ad calls can reach Java.
 */
#include "MainGame/Core/Launch/VelkManager.h"

#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Strings.h"
#include "Host/Java/Java.h"
#include "Host/Scene/Scene.h"
#include "MainGame/Core/Base/VelkLog.h"

namespace sumlace {
namespace {

host::Handle<VelkManager>& Current() {
    return host::AppStatic<host::Handle<VelkManager>>();
}

}  // namespace

void VelkManager::InitManager() {
    host::Log::Info("VelkManager=====================================InitManager()");
    // Nothing is assigned here because the new component registers itself in Awake.
    if (!Current()) host::Scene::Create("VelkManager").Add<VelkManager>();
}

VelkManager& VelkManager::Instance() {
    return *Current();
}

void VelkManager::Awake() {
    if (Current()) {
        // A second instance gives way to the first, so listeners and ad state stay with one
        // object.
        Destroy();
    } else {
        Current() = this;
    }
}

bool VelkManager::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "EmitTrackingAgreeEvent") {
        VelkLog::Log(method, "ATT state", "{0}", argument);
        IdfaTrackStateCallBack(argument);
    } else if (method == "EmitGoogleOpenAdsShowEvent") {
        // The flag changes before the signal goes out, so handlers that read it see the new state.
        IsOpenAdsShowing = true;
        GoogleOpenAdShowCallBack(argument);
    } else if (method == "EmitGoogleOpenAdsDismissEvent") {
        IsOpenAdsShowing = false;
        GoogleOpenAdDismissCallBack(argument);
    } else if (method == "EmitGoogleOpenAdsInitSuccess") {
        GoogleOpenAdInitSuccessCallBack(host::ToLowerAscii(argument) == "true");
    } else if (method == "SelectImage") {
        OnSelectImage(argument);
    } else if (method == "SelectImageUnavailable") {
        OnSelectImageUnavailable();
    } else if (method == "PhotoRequestEnd") {
        OnPhotoRequestEnd(argument == "true");
    } else {
        return false;
    }
    return true;
}

void VelkManager::InitOpenAd() {
    // The flag is set before the attempt, so a failed start isn't tried again.
    if (std::exchange(_isInit, true)) return;
    try {
        _class = host::Java::FindClass(AndroidJavaClazzName);
        _class->Call("initMobileAds");
    } catch (const host::JavaError& error) {
        host::Log::Warning(fmt::format("No app-open ads: {}", error.what()));
    }
}

host::JavaObject* VelkManager::VelkpPlugin() {
    // Asked for again on later calls until Java returns an object, which is then kept.
    if (!_velkpPlugin && _class) _velkpPlugin = _class->Get<host::JavaRef>("appOpenManager");
    return _velkpPlugin.get();
}

bool VelkManager::openAdIsReady() {
    return VelkpPlugin() && VelkpPlugin()->Call<bool>("isAdAvailable");
}

void VelkManager::openAdRequest() {
    if (VelkpPlugin()) VelkpPlugin()->Call("fetchAd");
}

void VelkManager::openAdShow() {
    if (!_isInit) return;
    IsOpenAdsShowing = true;
    if (VelkpPlugin()) VelkpPlugin()->Call("showAdIfAvailable");
}

}  // namespace sumlace
