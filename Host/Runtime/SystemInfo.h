#pragma once

#include <string>

/// What the machine says about itself.
namespace host::SystemInfo {

/// The maker's name for the model, or the kind of processor when there is none.
std::string DeviceModel();
/// Such as "Linux 6.1.0-18-amd64".
std::string OperatingSystem();
/// The name of the local time zone outside daylight saving, such as "CET".
std::string TimeZoneName();

}  // namespace host::SystemInfo
