/*
 * Passes sound requests from the game to a mixer that lives on its own thread, so a slow device or
 * file doesn't hold up a frame. A request becomes a command, waits in a locked queue and runs
 * there in the order it was sent. Play requests first tell the listeners and look up the file on
 * the calling thread. While no device is open the commands are dropped, and only the music volume
 * is remembered.
 */
#include "Host/Audio/Audio.h"

#include <condition_variable>
#include <thread>
#include <utility>

#include "Host/Audio/Mixer.h"
#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Resources.h"

namespace host::Audio {
namespace {

using Command = std::function<void(Mixer&)>;

/// An open device keeps the machine busy with silence, but opening one delays a sound, so it isn't closed sooner.
constexpr std::chrono::seconds RestAfter{45};

/// Runs the mixer, whose calls can block for longer than a frame.
class MixerThread {
public:
    void Send(Command command) {
        const std::lock_guard lock(_mutex);
        _commands.push_back(std::move(command));
        _wake.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        Mixer mixer;
        while (!stop.stop_requested()) {
            // The whole queue is taken at once and run without the lock, so senders don't wait
            // while a sound loads.
            const std::vector<Command> commands = Receive(stop);
            for (const Command& command : commands) command(mixer);
            // Nothing came for RestAfter, or the thread is to stop.
            if (commands.empty()) mixer.Rest();
        }
    }

    std::vector<Command> Receive(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        _wake.wait_for(lock, stop, RestAfter, [this] { return !_commands.empty(); });
        return std::exchange(_commands, {});
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<Command> _commands;
    // Last, so it starts after the members it uses are made, and its destructor stops and joins it
    // before they go.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

struct Player {
    Signal<const std::string&> onPlay;
    float musicVolume = 1;
    std::optional<MixerThread> thread;
};

void Send(Command command) {
    if (auto& thread = AppStatic<Player>().thread) thread->Send(std::move(command));
}

/// Tells the listeners, and finds the file.
std::optional<std::filesystem::path> Announce(std::string_view name) {
    OnPlay()(std::string(name));
    std::optional<std::filesystem::path> file = Resources::Find("Sound/" + std::string(name));
    if (!file) Log::Warning("the sound \"" + std::string(name) + "\" is missing");
    return file;
}

}  // namespace

void OpenDevice() {
    Player& player = AppStatic<Player>();
    if (!player.thread) player.thread.emplace();
    // A new mixer starts at full volume, so the remembered one is sent again.
    SetMusicVolume(player.musicVolume);
}

void CloseDevice() {
    // Joins the thread, so this waits for commands that are already running.
    AppStatic<Player>().thread.reset();
}

void PlaySound(std::string_view name) {
    if (const auto file = Announce(name)) Send([file](Mixer& mixer) { mixer.PlaySound(*file); });
}

void PlayMusic(std::string_view name, bool loop) {
    if (const auto file = Announce(name)) Send([file, loop](Mixer& mixer) { mixer.PlayMusic(*file, loop); });
}

void StopMusic() {
    Send(&Mixer::StopMusic);
}

void PauseMusic() {
    Send([](Mixer& mixer) { mixer.SetMusicPaused(true); });
}

void ResumeMusic() {
    Send([](Mixer& mixer) { mixer.SetMusicPaused(false); });
}

void SetMusicVolume(float volume) {
    AppStatic<Player>().musicVolume = volume;
    Send([volume](Mixer& mixer) { mixer.SetMusicVolume(volume); });
}

Signal<const std::string&>& OnPlay() {
    return AppStatic<Player>().onPlay;
}

}  // namespace host::Audio
