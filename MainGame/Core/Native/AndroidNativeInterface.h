#pragma once

#include <memory>
#include <optional>
#include <string>

namespace host {
class JavaObject;
}

namespace sumlace {

/// The device helper behind the Java bridge, one call to a method. It is looked for once, on first use; when it is
/// missing, every call gives a harmless default. The game goes through PlatformUtil.
class AndroidNativeInterface {
public:
    static AndroidNativeInterface& Inst();
    AndroidNativeInterface();

    /// Why earlier runs ended, as JSON text; "-1" without the helper.
    std::string GetLastExitReasion();
    int GetVersionCode();
    int GetAndroidVersion() const { return 0; }
    std::optional<std::string> GetUUID();
    std::string GetCurrentCountry();

    bool HaveNotificatoinLimits();
    void RequestNotificationPermission();
    bool HaveReadPermission();
    void RequestReadPermission();
    void ShowOption();

    void PickFromGallery();
    void OpenCamera();
    void ScanFile(const std::string& url);
    void SavePngAndUpdate(const std::string& fileName, const std::string& subDir);

    void ShareGame(const std::string& content);
    void RateUs();
    void openPackage(const std::string& pkgName);
    void InstallReferer();

    void Vibrate(int time);
    void FlashLight(bool On);
    void Home();
    void OOM();

private:
    std::shared_ptr<host::JavaObject> _plugin;
};

}  // namespace sumlace
