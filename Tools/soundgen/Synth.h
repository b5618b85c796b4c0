#pragma once

#include <span>
#include <string>
#include <vector>

/// A small additive synthesiser for struck and plucked tones.
namespace sumlace::soundgen {

inline constexpr int SampleRate = 44100;

/// Mono, from -1 to 1.
using Samples = std::vector<float>;

/// One sine of a voice. High ones that die quickly are what makes a tone sound struck.
struct Partial {
    double ratio;  ///< To the note's frequency.
    double level;
    double life;  ///< As a share of the note's length.
};

struct Voice {
    std::span<const Partial> partials;
    double attackSeconds;
    /// The note starts this many semitones off and slides to its pitch.
    double scoop = 0;
};

struct Note {
    const Voice* voice;
    int pitch;  ///< As a MIDI number: 60 is middle C.
    double start;
    double length;  ///< The seconds until it has died away.
    double level = 1;
};

struct Sound {
    std::string name;
    std::vector<Note> notes;
    /// Decibels from the common loudness. What is heard all the time sits a little below it.
    double trim = 0;
    /// How much of a room is heard around it, from 0 to 1.
    double room = 0;
};

Samples Render(const Sound& sound);

/// The level of the loudest tenth of a second, in decibels below full scale. The ear judges short sounds much like
/// that.
double Loudness(const Samples& samples);

/// A 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace sumlace::soundgen
