/*
 * Carries the bridge calls to the Java plugin class, which the constructor looks up once. Plain
 * calls go through Invoke, while tokens and event parameters are first turned into Java objects
 * here.
 */
#include "MainGame/Ads/VynSdk/Bridges/VynSdkAndroid.h"

#include "Host/Java/Java.h"
#include "MainGame/Ads/VynSdk/Bridges/VynAdjustTokens.h"

namespace sumlace {
namespace {

using host::JavaRef;

JavaRef ToBundle(const AdEventParameters& parameters) {
    JavaRef bundle = host::Java::New("android.os.Bundle");
    for (const auto& parameter : parameters) {
        // The pointer form of any_cast gives null unless the held type is exactly T, so nothing is
        // converted: a uint32_t matches none of the tries below and ends in the throw.
        const auto putAs = [&]<class T>(const char* method, T) {
            const T* value = std::any_cast<T>(&parameter.second);
            if (value) bundle->Call(method, parameter.first, *value);
            return value != nullptr;
        };
        // The chain stops at the first match, so each value is put once. The second try has T as
        // const char*, the type std::any holds for a string literal.
        const bool supported = putAs("putString", std::string()) || putAs("putString", "") ||
                               putAs("putInt", int32_t()) || putAs("putLong", int64_t()) ||
                               putAs("putFloat", float()) || putAs("putDouble", double()) ||
                               putAs("putBoolean", bool());
        if (!supported) throw std::invalid_argument("Only string、int、long、float、double、bool are supported");
    }
    return bundle;
}

}  // namespace

VynSdkAndroid::VynSdkAndroid() : AndroidPlugin(host::Java::FindClass("com.vynsdk.vynforardo.VynArdoPlugin")) {
    InitCallbacks();
}

void VynSdkAndroid::SetAdjustTokens(const VynAdjustTokens& adjustTokens) {
    JavaRef builder = host::Java::New("com.adsdk.android.ads.VynAdjustTokens$Builder");
    // The Fb setter is called too, even when its token is absent.
    for (const VynAdjustTokens::Slot& slot : VynAdjustTokens::Slots()) {
        builder = builder->Call<JavaRef>(slot.pluginSetter, adjustTokens.*slot.field);
    }
    Call("setAdjustTokens", builder->Call<JavaRef>("build"));
}

void VynSdkAndroid::TrackEvent(Text eventName, const std::optional<AdEventParameters>& parameters) {
    // No parameters means an empty reference, but an empty list still gives an empty bundle.
    Call("trackEvent", eventName, parameters ? ToBundle(*parameters) : JavaRef());
}

host::JavaValue VynSdkAndroid::Invoke(const std::string& method, const host::JavaObject::Arguments& arguments) {
    return AndroidPlugin->Invoke(method, arguments);
}

}  // namespace sumlace
