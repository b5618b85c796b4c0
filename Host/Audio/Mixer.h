#pragma once

#include <filesystem>
#include <map>

#include <SDL_mixer.h>

#include "Host/Base/Owned.h"

namespace host {

/// The sound device and the sounds that were read for it. Without a device everything does nothing.
/// One thread makes, uses and ends it.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void PlaySound(const std::filesystem::path& file);
    void PlayMusic(const std::filesystem::path& file, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    void SetMusicVolume(float volume);

    /// Lets go of the device if nothing is playing. The next sound opens it again.
    void Rest();

private:
    bool Open();
    void Close();
    Mix_Chunk* Load(const std::filesystem::path& file);

    bool _available = false;
    bool _open = false;
    int _musicVolume = MIX_MAX_VOLUME;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> _sounds;
};

}  // namespace host
