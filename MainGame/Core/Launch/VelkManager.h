#pragma once

#include <memory>
#include <string>

#include "Host/Base/Signal.h"
#include "Host/Scene/Component.h"

namespace host {
class JavaObject;
}

namespace sumlace {

/// The object that outlives every panel. It owns delays and routines that must survive whoever started them
/// (`host::Delay(VelkManager::Instance(), ...)`), receives the Java side's messages and drives the app-open ad helper.
class VelkManager : public host::Component {
public:
    /// Creates the object "VelkManager" unless it exists.
    static void InitManager();
    /// Throws std::logic_error before InitManager.
    static VelkManager& Instance();

    /// Starts the app-open ad helper. Until then the next three do nothing.
    void InitOpenAd();
    bool openAdIsReady();
    void openAdRequest();
    void openAdShow();

    /// As the Java side last reported.
    bool IsOpenAdsShowing = false;
    std::string AndroidJavaClazzName = "com.mopub.mobileads.MyApplication";

    host::Signal<const std::string&> IdfaTrackStateCallBack;
    host::Signal<const std::string&> GoogleOpenAdShowCallBack;
    host::Signal<const std::string&> GoogleOpenAdDismissCallBack;
    host::Signal<bool> GoogleOpenAdInitSuccessCallBack;
    /// The path of the picture that was picked from the gallery.
    host::Signal<const std::string&> OnSelectImage;
    /// The device has no way to pick a picture.
    host::Signal<> OnSelectImageUnavailable;
    /// Whether reading photos was allowed.
    host::Signal<bool> OnPhotoRequestEnd;

protected:
    void Awake() override;
    bool OnMessage(const std::string& method, const std::string& argument) override;

private:
    host::JavaObject* VelkpPlugin();

    bool _isInit = false;
    std::shared_ptr<host::JavaObject> _class;
    std::shared_ptr<host::JavaObject> _velkpPlugin;
};

}  // namespace sumlace
