#include "Tools/soundgen/Sounds.h"

#include <initializer_list>

// Everything is in C major, and everything but "wrong" keeps to its pentatonic scale, so sounds that overlap make a
// chord. Good news rises; only "wrong" falls, low and by a tritone.
namespace sumlace::soundgen {
namespace {

enum Pitch {
    B3 = 59,
    C4,
    E4 = 64,
    F4,
    G4 = 67,
    A4 = 69,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    G5 = 79,
    A5 = 81,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91,
    C7 = 96
};

constexpr Partial WoodPartials[] = {{1, 1, 1}, {2, 0.08, 0.5}, {4, 0.22, 0.25}};
constexpr Partial BellPartials[] = {{1, 1, 1}, {2, 0.28, 0.6}, {3, 0.1, 0.35}, {5, 0.04, 0.15}};
constexpr Partial RoundPartials[] = {{1, 1, 1}, {2, 0.15, 0.6}};
/// Strong overtones, so that a low note still carries on small speakers.
constexpr Partial HollowPartials[] = {{1, 1, 1}, {2, 0.35, 0.8}, {3, 0.45, 0.7}, {5, 0.12, 0.4}};

constexpr Voice Wood{WoodPartials, 0.003};
constexpr Voice Bell{BellPartials, 0.004};
constexpr Voice Bubble{RoundPartials, 0.004, -7};
constexpr Voice Tap{RoundPartials, 0.002, 3};
constexpr Voice Pad{RoundPartials, 0.06};
constexpr Voice Hollow{HollowPartials, 0.008, 1};

using Notes = std::vector<Note>;

/// The pitches one after another, `step` seconds apart; a chord when that is 0.
Notes Run(const Voice& voice, std::initializer_list<Pitch> pitches, double start, double step, double length,
          double level = 1) {
    Notes notes;
    for (const Pitch pitch : pitches) {
        notes.push_back({&voice, pitch, start, length, level});
        start += step;
    }
    return notes;
}

Notes operator+(Notes notes, const Notes& more) {
    notes.insert(notes.end(), more.begin(), more.end());
    return notes;
}

}  // namespace

std::vector<Sound> AllSounds() {
    return {
        // Buttons
        {"click", Run(Tap, {G5}, 0, 0, 0.08), -5},
        {"click_btn_0", Run(Tap, {D5, G5}, 0, 0.045, 0.07), -5},
        {"Eff_Countdown", Run(Wood, {A5}, 0, 0, 0.14), -4},

        // The board. A completed equation plays "right" and "right_roll" together, so the roll carries on from it.
        {"pick", Run(Bubble, {E5}, 0, 0, 0.12), -4},
        {"right", Run(Wood, {G5}, 0, 0, 0.16, 0.7) + Run(Wood, {C6}, 0.06, 0, 0.28), -1, 0.15},
        {"wrong", Run(Hollow, {F4}, 0, 0, 0.2) + Run(Hollow, {B3}, 0.13, 0, 0.36), 0},
        {"right_roll", Run(Bell, {C6, D6, E6, G6}, 0.1, 0.075, 0.35), -3, 0.3},
        {"right_roll_all", Run(Wood, {C5, D5, E5, G5, A5, C6, D6, E6, G6}, 0, 0.06, 0.35), 0, 0.35},
        {"open_flip", Run(Bubble, {G4, A4, C5, D5, E5, G5, A5}, 0, 0.055, 0.13), -4, 0.25},
        {"level_clear", Run(Bell, {G5, C6, E6}, 0, 0.05, 0.9) + Run(Pad, {C5, E5}, 0, 0, 0.9, 0.5), 0, 0.35},

        // Rewards
        {"win",
         Run(Wood, {C5, E5, G5, A5, G5}, 0, 0.11, 0.35) + Run(Bell, {E5, G5, C6}, 0.6, 0.02, 1.1, 0.7) +
             Run(Pad, {C4, G4}, 0.56, 0, 1.2, 0.5),
         1, 0.35},
        {"exp", Run(Bubble, {C5, E5, D5, G5, E5, A5, G5, C6}, 0, 0.06, 0.1), -4, 0.2},
        {"level_up",
         Run(Bell, {G4, C5, E5, G5}, 0, 0.08, 0.35) + Run(Bell, {C6, E6, G6}, 0.34, 0.03, 0.9, 0.7) +
             Run(Pad, {C5}, 0.3, 0, 0.9, 0.6),
         0, 0.35},
        {"done_progress", Run(Bubble, {C5, D5, E5, G5}, 0, 0.07, 0.13), -4, 0.15},
        {"done_progress_target_achieved", Run(Bell, {G5, C6}, 0, 0.09, 0.55), -1, 0.3},
        {"done_progress_star_get", Run(Wood, {C5}, 0, 0, 0.25) + Run(Bell, {C6, E6, G6, C7}, 0.02, 0.05, 0.55, 0.7), -1,
         0.4},
        {"done_progress_new_medal",
         Run(Wood, {G4, G4, C5, E5}, 0, 0.1, 0.3) + Run(Bell, {G5, C6, E6}, 0.42, 0.04, 1.2, 0.7) +
             Run(Pad, {C4, E4, C5}, 0.38, 0, 1.2, 0.4),
         1, 0.4},

        // One note for each of the logo's five tiles.
        {"logo",
         Run(Wood, {C5, E5, D5, G5}, 0, 0.13, 0.45) + Run(Bell, {C6}, 0.55, 0, 1.0, 0.8) +
             Run(Pad, {E4, G4}, 0.5, 0, 1.0, 0.35),
         -2, 0.35},
    };
}

}  // namespace sumlace::soundgen
