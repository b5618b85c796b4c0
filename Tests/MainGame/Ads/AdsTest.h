/*
 * Gives ad tests a common setup: a remote config backed by a map, an analytics log kept in memory,
 * the installed ad plugin, and helpers to find and tap what ads put into the scene. Tests write to
 * remote->values and read analytics->events while the game works with the same two objects.
 */
#pragma once

#include <map>

#include "Host/Input/Input.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Ads/VynSdk/Data/AdConfig.h"
#include "MainGame/Ads/VynSdk/VynAdHandler.h"
#include "MainGame/Ads/VynSdk/VynAdSdk.h"
#include "MainGame/Online/Sdk/FirebaseSdk.h"
#include "Platform/Ads/AdPlugin.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {

/// The mediation layer over the stand-in plugin, with a remote config and an analytics log of the test's own.
class AdsTest : public CoreTest {
protected:
    struct Remote : RemoteConfigSdk {
        std::optional<RemoteValue> GetValue(std::string_view key) const override {
            // The key is copied because this map cannot be searched with a string_view. A missing
            // key gives nullopt, which differs from a stored empty text.
            const auto entry = values.find(std::string(key));
            if (entry == values.end()) return std::nullopt;
            return RemoteValue{entry->second};
        }
        std::map<std::string, std::string> values;
    };

    struct Analytics : FirebaseAnalyticsSdk {
        void LogEvent(const std::string& name, const std::optional<ParamDic>& parameters) override {
            events.emplace_back(name, parameters);
        }
        std::vector<std::pair<std::string, std::optional<ParamDic>>> events;
    };

    // remote and analytics are already built here, although declared last: member initialisers run
    // before the constructor body.
    AdsTest() { Install(); }

    void Install() {
        PlugSdk<RemoteConfigSdk>(remote);
        PlugSdk<FirebaseAnalyticsSdk>(analytics);
        platform::InstallAdPlugin();
    }

    static VynAdHandler& Handler() { return VynAdHandler::Instance(); }
    // The type needs an entry in the current config, as the result is dereferenced at once. Ids
    // change with the ad network, so fetch them again after a switch.
    static std::string IdOf(const AdType& adType) { return AdConfig::GetAdData(adType)->Id; }
    static bool IsShown(std::string_view name) { return host::Scene::Find(name) != nullptr; }

    /// Starts the mediation layer alone and waits for its first loads.
    void StartMediation() {
        Handler().InitSDK();
        Advance(2);
    }

    void Tap(std::string_view name) {
        const host::SceneObject* target = host::Scene::Find(name);
        // A missing target ends Tap but not the calling test, which runs on.
        ASSERT_NE(target, nullptr) << name;
        const host::Vec2 point = target->ScreenRect().Center();
        runtime->RunFrame([&] { host::Input::PointerDown(point); });
        runtime->RunFrame([&] { host::Input::PointerUp(point); });
        Advance(0.1);
    }

    const std::shared_ptr<Remote> remote = std::make_shared<Remote>();
    const std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
};

}  // namespace sumlace
