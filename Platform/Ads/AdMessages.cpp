/*
 * Puts the type in front of a message's fields and sends them as one JSON string.
 */
#include "Platform/Ads/AdMessages.h"

#include "Host/Base/Json.h"
#include "Host/Java/Java.h"

namespace platform {

void SendAdMessage(const std::string& type, sumlace::ParamDic fields) {
    fields.insert(fields.begin(), {"type", type});
    host::Java::SendMessage("VynSdkCallbacks", "OnVynCallback", host::DumpJson(sumlace::ToJsonObject(fields)));
}

}  // namespace platform
