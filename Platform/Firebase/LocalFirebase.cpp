/*
 * Answers the Firebase interfaces without Firebase. Analytics and crash reports become lines in
 * two separate journals, while remote config and push messages are left to FileRemoteConfig and
 * PushInbox. InstallLocalFirebase plugs in one shared object for each interface.
 */
#include "Platform/Firebase/LocalFirebase.h"

#include "Host/Base/Json.h"
#include "Host/Runtime/Background.h"
#include "Platform/Analytics/Journal.h"
#include "Platform/Firebase/FileRemoteConfig.h"
#include "Platform/Firebase/PushInbox.h"
#include "Platform/ServiceData.h"

namespace platform {
namespace {

using namespace sumlace;

class LocalApp : public FirebaseAppSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override {
        // There is nothing to check or fix, but the answer still comes through the background and
        // not inside the call.
        host::RunInBackground([onChecked] { onChecked(DependencyStatus::Available); });
    }
};

class LocalAnalytics : public FirebaseAnalyticsSdk {
public:
    void LogEvent(const std::string& name, const std::optional<ParamDic>& parameters) override {
        _journal.WriteEvent(name, parameters);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        _journal.Write("user_property", {{"name", name}, {"value", value}});
    }

    void GetInstanceId(TextResultCallBack onId) override {
        host::RunInBackground([onId] { onId(ServiceData::Seal("analytics instance")); });
    }

private:
    Journal _journal{"firebase"};
};

class LocalCrashLog : public CrashlyticsSdk {
public:
    void Log(const std::string& line) override { _journal.Write("log", {{"text", line}}); }
    // Only the text of what() is kept, not the type of the exception.
    void LogException(const std::exception& exception) override {
        _journal.Write("exception", {{"text", exception.what()}});
    }
    void SetUserId(const std::string& id) override { _journal.Write("user_id", {{"id", id}}); }

private:
    Journal _journal{"crashlytics"};
};

}  // namespace

// Constructing FileRemoteConfig already loads the values activated last, so the folder of the
// service data has to be usable by now. PushInbox touches its folder only after Subscribe.
void InstallLocalFirebase() {
    PlugSdk<FirebaseAppSdk>(std::make_shared<LocalApp>());
    PlugSdk<FirebaseAnalyticsSdk>(std::make_shared<LocalAnalytics>());
    PlugSdk<CrashlyticsSdk>(std::make_shared<LocalCrashLog>());
    PlugSdk<RemoteConfigSdk>(std::make_shared<FileRemoteConfig>());
    PlugSdk<CloudMessagingSdk>(std::make_shared<PushInbox>());
}

}  // namespace platform
