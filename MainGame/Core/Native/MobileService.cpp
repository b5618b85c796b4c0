/*
 * Init fetches the device's ids through PlatformUtil and keeps them for later readers.
 */
#include "MainGame/Core/Native/MobileService.h"

#include "MainGame/Core/Native/PlatformUtil.h"

namespace sumlace {

void MobileService::Init() {
    _uuid = PlatformUtil::GetUUIDInKeychain();
    _idfv = PlatformUtil::GetIDFV();
}

}  // namespace sumlace
