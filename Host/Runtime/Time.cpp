/*
 * Gives access to the shared Clock, and to the system's calendar when the clock isn't virtual. On
 * a virtual clock the calendar is an epoch plus RealTime, so it advances with the clock.
 */
#include "Host/Runtime/Time.h"

#include <chrono>
#include <ctime>

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Clock.h"

namespace host::Time {

double Now() {
    return AppStatic<Clock>().now;
}

double Unscaled() {
    return AppStatic<Clock>().unscaled;
}

double RealTime() {
    return AppStatic<Clock>().Real();
}

float Delta() {
    // Unscaled() and UnscaledDelta() take no notice of stopped game time.
    return AppStatic<Clock>().gameTimeStopped ? 0 : UnscaledDelta() * Scale();
}

float UnscaledDelta() {
    return AppStatic<Clock>().unscaledDelta;
}

uint64_t FrameCount() {
    return AppStatic<Clock>().frameCount;
}

float Scale() {
    return AppStatic<Clock>().scale;
}

void SetScale(float scale) {
    AppStatic<Clock>().scale = scale;
}

double UnixTime() {
    if (IsVirtual()) return AppStatic<Clock>().virtualEpoch + RealTime();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int UtcOffsetSeconds(int64_t unixTime) {
    if (IsVirtual()) return AppStatic<Clock>().virtualUtcOffset;
    const std::time_t moment = unixTime;
    std::tm local{};
    // Falls back to UTC when the moment can't be converted.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

bool IsVirtual() {
    return AppStatic<Clock>().isVirtual;
}

void SetUnixTime(double unixTime) {
    // RealTime is taken off because UnixTime adds it again: setting 2000 at real time 5 stores
    // 1995.
    AppStatic<Clock>().virtualEpoch = unixTime - RealTime();
}

}  // namespace host::Time
