#include "MainGame/Ads/VynSdk/Bridges/VynSdkArdoEditor.h"

namespace sumlace {

host::JavaValue VynSdkArdoEditor::Invoke(const std::string& method, const host::JavaObject::Arguments& arguments) {
    if (method == "getSdkVersion") return host::JavaString("ardo_editor_placeholder");
    if (method == "getPlatform") return ToInt(Mediation::Max);
    if (method == "getFrequencyOfEvent") return -1;
    if (method == "getLtAdValue") return 0.0;
    if (method == "getRcString" || method == "getRcDouble" || method == "getRcInt") return arguments.back();
    // Every other question gets a no, remote switches included, and a call without a result ignores it.
    return false;
}

}  // namespace sumlace
