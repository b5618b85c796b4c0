/*
 * Asks the system afresh on each call, through uname, the DMI product name and the C library's
 * time zone data.
 */
#include "Host/Runtime/SystemInfo.h"

#include <ctime>
#include <fstream>

#include <sys/utsname.h>

#include "Host/Base/Strings.h"

namespace host::SystemInfo {
namespace {

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

std::string DeviceModel() {
    std::string model;
    // If the file can't be opened, `model` stays empty and the processor kind is returned instead.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return Trim(model).empty() ? Kernel().machine : std::string(Trim(model));
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return std::string(kernel.sysname) + ' ' + kernel.release;
}

std::string TimeZoneName() {
    tzset();
    return tzname[0];
}

}  // namespace host::SystemInfo
