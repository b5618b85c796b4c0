/*
 * Works out the heights for the header, footer and banner from the device, and lets a developer's
 * override replace each one. The overrides share one record per app and are handed out by
 * reference, so a new value counts from the next height query on; heights already fetched don't
 * change.
 */
#include "MainGame/UI/Frame/SafeAreaAdjust.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Screen.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Native/PlatformUtil.h"

namespace sumlace {
namespace {

// 0 stands for no override, so a height of 0 can't be forced.
struct CheatHeights {
    int header = 0;
    int footer = 0;
    int banner = 0;
};

constexpr std::string_view ModelsWithDeepCutout[] = {"iPhone15,2", "iPhone15,3", "iPhone15,4",
                                                     "iPhone15,5", "iPhone16,1", "iPhone16,2"};

// An override of 50 turns 126 into 50 in a test build, while a product build keeps 126.
int CheatOr(int cheat, int height) {
    return !TestManager::Instance().Product && cheat != 0 ? cheat : height;
}

}  // namespace

int& HeaderAdjust::CheatHeaderLayout() {
    return host::AppStatic<CheatHeights>().header;
}

int HeaderAdjust::GetAdjustHeight(std::string_view deviceModel) {
    VelkLog::StaticLog("HeaderAdjust", "GetAdjustHeight: deviceModel={0}", deviceModel);
    // The model must match an entry exactly; the default empty one matches none and gives 0.
    return CheatOr(CheatHeaderLayout(), std::ranges::count(ModelsWithDeepCutout, deviceModel) > 0 ? 126 : 0);
}

int& FooterAdjust::CheatFooterLayout() {
    return host::AppStatic<CheatHeights>().footer;
}

// Ignores the model. The safe area is only logged, and the platform check decides the height.
int FooterAdjust::GetAdjustHeight(std::string_view) {
    const host::Rect safe = host::Screen::SafeArea();
    VelkLog::StaticLog("FooterAdjust", "GetFooterHeight: SafeArea={0}",
                       fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", safe.min.x, safe.min.y,
                                   safe.Width(), safe.Height()));
    return CheatOr(CheatFooterLayout(), PlatformUtil::IsNeedScreenFit() ? 100 : 1);
}

int& BannerAdjust::CheatBannerLayout() {
    return host::AppStatic<CheatHeights>().banner;
}

int BannerAdjust::GetAdjustHeight(std::string_view deviceModel) {
    VelkLog::StaticLog("BanerAdjust", "GetAdjustHeight: deviceModel={0}", deviceModel);
    return CheatOr(CheatBannerLayout(), 180);
}

}  // namespace sumlace
