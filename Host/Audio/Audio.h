#pragma once

#include <string>
#include <string_view>

#include "Host/Base/Signal.h"

/// Plays the resources "Sound/<name>". Until a device is opened, and when there is none, the game runs silently.
namespace host::Audio {

/// Called by the window. The device is opened, and sounds are read, on a thread of its own.
void OpenDevice();
void CloseDevice();

void PlaySound(std::string_view name);

void PlayMusic(std::string_view name, bool loop = true);
void StopMusic();
void PauseMusic();
void ResumeMusic();
void SetMusicVolume(float volume);

/// Tells of every sound and piece of music that is started, heard or not.
Signal<const std::string&>& OnPlay();

}  // namespace host::Audio
