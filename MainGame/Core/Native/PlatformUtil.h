#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Host/Runtime/Routine.h"

/// What the game asks of the device. Without the device helper, questions get a harmless answer and requests do
/// nothing.
namespace sumlace::PlatformUtil {

/// True when notifications are allowed.
bool HaveNotificatoinLimits();
/// The callback is for a platform that answers with a push token. This one never calls it.
void RequestNotificationPermission(const std::function<void(const std::string&)>& calback = {});

/// Answered through VelkManager::OnPhotoRequestEnd.
void RequestPhotoReadPermission();
bool HavePhotoReadPermission();
/// Answered through VelkManager::OnSelectImage unless the player cancels, and through OnSelectImageUnavailable where
/// there is no way to pick a picture.
void PickFromGallery();
void RefreshScreenShot(const std::string& url, const std::string& path, const std::string& imageBytes);

void ShareGame(const std::string& content);
void RateUs();
void PrivacyPolocy();
void TermOfUse();
/// Opens the system's settings for this app.
void ShowOption();
void Home();
/// Answered through ArdoNativeInterface.
void InstallReferer();
/// `time` is in milliseconds. SoundManager::Vibrate also minds the player's switch.
void Vibrate(int time);

int GetVersionCode();
/// The device id.
std::optional<std::string> GetUUIDInKeychain();
/// Such as "US"; empty when it isn't known.
std::string GetCurrentCountry();
/// Whether the screen is at least twice as high as it is wide.
bool IsNeedScreenFit();

// These only mean something on the other phone platform, and have fixed answers here.
void ClearApplicationIconBadgeNumber();
std::string GetIDFV();
int GetIDFAStatus();
std::string GetIDFAStr();
void RequestIDFAAlert();
host::Routine IOSPushToken(std::function<void(const std::string&)> calback);
bool EarlyAndnoidV4();
bool IsAppleLoginAvailable();

}  // namespace sumlace::PlatformUtil
