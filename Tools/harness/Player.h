#pragma once

#include <compare>
#include <memory>
#include <vector>

#include "Tools/harness/VirtualDisplay.h"
#include "Tools/playtest/Driver.h"

namespace sumlace::harness {

/// Writes the saved values of a player who is well into the game, before it starts.
void MakeExperiencedPlayer();
/// Waits at home, and turns down the event's invitation if it comes.
void SettleAtHome(playtest::Driver& game);

/// How far a player is on the Relax ladder.
struct Progress {
    int levels = 0;
    int tiles = 0;

    auto operator<=>(const Progress&) const = default;
};

/// One gesture, and what the window shows when it is time for it.
struct Step {
    host::Vec2 from;
    host::Vec2 to;
    host::Texture screen;
    /// Where the window has to look like `screen`.
    std::vector<host::Vec2> landmarks;
    Progress before;
    Progress after;
};

/// An experienced player of the real `sumlace`, with folders and a display of their own.
///
/// The real program can't be asked where its buttons are. So the way is first rehearsed on a copy of the data, without
/// a window, and then followed by eye: both draw the same pixels.
class Player {
public:
    explicit Player(const std::string& settings = "");

    const VirtualDisplay& Display() const { return _display; }
    std::filesystem::path DataFolder() const { return _home.Path() / "sumlace"; }

    /// Starts the program on a blank display, with SDL's silent sound device.
    std::unique_ptr<ChildProcess> Launch() const;
    /// The steps from home through the open Relax level to the next one. Throws if the game logs an error.
    std::vector<Step> Rehearse() const;
    void AwaitTurn(const Step& step) const;
    void Perform(const Step& step) const;

private:
    playtest::Options OptionsFor(const std::filesystem::path& dataFolder) const;
    std::filesystem::path SettingsFile() const { return _home.Path() / "settings.toml"; }

    host::TemporaryFolder _home;
    VirtualDisplay _display;
};

}  // namespace sumlace::harness
