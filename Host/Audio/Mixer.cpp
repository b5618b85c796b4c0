/*
 * Plays sounds on an SDL_mixer device that opens when needed and closes when idle. Playing a file
 * goes through Load, which opens the device if it's closed and keeps the decoded sound until the
 * device closes. Music is an ordinary sound on a channel of its own. Its volume is kept while the
 * device is closed and applied at the next opening.
 */
#include "Host/Audio/Mixer.h"

#include <algorithm>

#include <SDL.h>

#include "Host/Base/Log.h"

namespace host {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 24;
constexpr int MusicChannel = 0;
constexpr int AnyChannel = -1;

}  // namespace

Mixer::Mixer() {
    // Without a sound card, ALSA would fill the terminal with complaints.
    if (std::error_code missing; !std::filesystem::exists("/dev/snd", missing)) {
        // Must be set before the audio subsystem starts, which picks the driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    }
    _available = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!Open()) Log::Info(std::string("Playing without sound: ") + SDL_GetError());
}

Mixer::~Mixer() {
    Close();
    if (_available) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();  // SDL does this itself only for the threads that it started
}

bool Mixer::Open() {
    if (_open || !_available) return _open;
    _open = Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(ChannelCount);
        // Keeps AnyChannel from picking the music's channel for a sound.
        Mix_ReserveChannels(MusicChannel + 1);
        Mix_Volume(MusicChannel, _musicVolume);
    }
    return _open;
}

void Mixer::Close() {
    // Loading converts a sound to the open device's format, so the sounds go with the device.
    _sounds.clear();
    if (_open) Mix_CloseAudio();
    _open = false;
}

void Mixer::Rest() {
    // Paused channels count as playing too, so paused music keeps the device open.
    if (_open && Mix_Playing(AnyChannel) == 0) Close();
}

Mix_Chunk* Mixer::Load(const std::filesystem::path& file) {
    if (!Open()) return nullptr;
    const auto [entry, isNew] = _sounds.try_emplace(file);
    // A broken file stays in the map as null, so it's read and reported once until the device
    // closes.
    if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (isNew && !entry->second) Log::Error("the sound " + file.string() + " is broken: " + Mix_GetError());
    return entry->second.get();
}

void Mixer::PlaySound(const std::filesystem::path& file) {
    if (Mix_Chunk* sound = Load(file)) Mix_PlayChannel(AnyChannel, sound, 0);
}

void Mixer::PlayMusic(const std::filesystem::path& file, bool loop) {
    if (Mix_Chunk* music = Load(file)) Mix_PlayChannel(MusicChannel, music, loop ? -1 : 0);
}

void Mixer::StopMusic() {
    if (_open) Mix_HaltChannel(MusicChannel);
}

void Mixer::SetMusicPaused(bool paused) {
    if (_open) paused ? Mix_Pause(MusicChannel) : Mix_Resume(MusicChannel);
}

void Mixer::SetMusicVolume(float volume) {
    _musicVolume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    if (_open) Mix_Volume(MusicChannel, _musicVolume);
}

}  // namespace host
