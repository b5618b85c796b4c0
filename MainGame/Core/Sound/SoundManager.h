#pragma once

#include <string_view>

/// Sound, music and vibration, each only while the player's switch for it is on.
namespace sumlace::SoundManager {

/// The sounds and their names are defined in Tools/soundgen.
void PlaySound(std::string_view soundKey);
/// `time` is in milliseconds.
void Vibrate(int time);

void PlayMusic(std::string_view soundKey);
void StopMisic();
void PauseMusic();
void ResumeMusic();
/// Mutes or unmutes the music to match its switch.
void RefreshMusicStatus();

}  // namespace sumlace::SoundManager

namespace sumlace {

namespace SoundUtil = SoundManager;

namespace SoundConfig {
inline constexpr char Eff_Btn_Negative[] = "click_btn_0";
}

namespace GSoundKey {
inline constexpr char Eff_Countdown[] = "Eff_Countdown";
}

}  // namespace sumlace
