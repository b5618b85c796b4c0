#pragma once

#include "Host/Net/HttpBody.h"
#include "MainGame/Online/Sdk/ParamValue.h"

/// What requests say about the device and the player.
namespace sumlace::NetWorkParam {

host::HttpFields Header();

/// The signed body of a feedback insert, as JSON text.
std::string FeedBackParam(const std::string& email, const std::string& desc, const std::vector<std::string>& lstImgUrl,
                          const ParamDic& otherInfo);

/// The feedback service's time stamp: whole seconds since the local midnight that began 1970, which is Unix time
/// minus the UTC offset that the device's zone had then.
int64_t ConvertDateTimeToLong(double unixTime);

}  // namespace sumlace::NetWorkParam
