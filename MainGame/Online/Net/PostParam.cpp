/*
 * Turns JSON text, a dictionary or a JSON value into a POST body.
 */
#include "MainGame/Online/Net/PostParam.h"

#include "Host/Base/Json.h"

namespace sumlace {

PostParam::PostParam(std::string jsonText) : _body(host::HttpBody::JsonText(std::move(jsonText))), _isText(true) {}

PostParam::PostParam(const ParamDic& dictionary) : PostParam(FromJson(ToJsonObject(dictionary))) {}

PostParam PostParam::FromJson(const host::Json& json) {
    // Converts through the HttpBody constructor, so IsText stays false and the helpers don't log
    // this body.
    if (json.is_object()) return host::HttpBody::JsonText(host::DumpJson(json));
    PostParam unusable;
    unusable._unusableTypeName = json.type_name();
    return unusable;
}

}  // namespace sumlace
