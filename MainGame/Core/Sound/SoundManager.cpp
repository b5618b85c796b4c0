/*
 * Passes sound, music and vibration requests to the host, reading the player's switches at the
 * moment of each call.
 */
#include "MainGame/Core/Sound/SoundManager.h"

#include "Host/Audio/Audio.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Data/Save/StatusUtil.h"

namespace sumlace::SoundManager {

void PlaySound(std::string_view soundKey) {
    if (StatusUtil::SoundOn.Get()) host::Audio::PlaySound(soundKey);
}

void Vibrate(int time) {
    if (StatusUtil::VibrateOn.Get()) PlatformUtil::Vibrate(time);
}

// With the switch off the request is dropped, not remembered: a later RefreshMusicStatus changes
// the volume but starts no track.
void PlayMusic(std::string_view soundKey) {
    if (StatusUtil::MusicOn.Get()) host::Audio::PlayMusic(soundKey);
}

void StopMisic() {
    host::Audio::StopMusic();
}

void PauseMusic() {
    host::Audio::PauseMusic();
}

void ResumeMusic() {
    host::Audio::ResumeMusic();
}

void RefreshMusicStatus() {
    host::Audio::SetMusicVolume(StatusUtil::MusicOn.Get() ? 1 : 0);
}

}  // namespace sumlace::SoundManager
