#pragma once

#include "Host/Base/JsonFwd.h"
#include "Host/Net/HttpBody.h"
#include "MainGame/Online/Sdk/ParamValue.h"

namespace sumlace {

/// The body of a POST, in any of the forms that the two HTTP helpers take.
class PostParam {
public:
    /// Missing, and so unusable.
    PostParam() = default;
    PostParam(std::string jsonText);
    PostParam(host::HttpBody content) : _body(std::move(content)) {}
    PostParam(const ParamDic& dictionary);
    /// Only an object is usable.
    static PostParam FromJson(const host::Json& json);

    /// Nothing when the parameter is unusable.
    const std::optional<host::HttpBody>& Body() const { return _body; }
    /// Whether it was given as JSON text, which the helpers write to the log.
    bool IsText() const { return _isText; }
    const std::string& UnusableTypeName() const { return _unusableTypeName; }

private:
    std::optional<host::HttpBody> _body;
    bool _isText = false;
    std::string _unusableTypeName = "null";
};

}  // namespace sumlace
