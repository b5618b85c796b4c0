/*
 * Gives the device shapes fixed numbers, with None as zero.
 */
#pragma once

namespace sumlace::GEnum {

enum class DeviceType { None = 0, LongPhone = 1, Phone = 4, Pad = 8 };

}  // namespace sumlace::GEnum
