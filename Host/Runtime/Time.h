#pragma once

#include <cstdint>

/// The app's only clock. All of it may be read from any thread.
namespace host::Time {

/// Game seconds since the start, as of this frame. They follow the time scale, and stand still while another app's
/// view covers ours (see Cover.h) or the window is minimised.
double Now();
/// Real seconds since the start, as of this frame.
double Unscaled();
/// Real seconds since the start, at this very moment.
double RealTime();
/// Seconds since the last frame; after the loop has slept, one frame's worth.
float Delta();
float UnscaledDelta();
uint64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The calendar: seconds since 1970-01-01 00:00 UTC.
double UnixTime();
/// Local time minus UTC at that moment.
int UtcOffsetSeconds(int64_t unixTime);

bool IsVirtual();
/// Virtual clock only: moves the calendar without letting time pass.
void SetUnixTime(double unixTime);

}  // namespace host::Time
