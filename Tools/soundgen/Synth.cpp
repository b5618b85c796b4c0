/*
 * Turns a score into sound by adding sines. Render mixes the notes into one buffer, adds the
 * echoes, then scales the result to a common loudness, so echoes count towards the level that is
 * measured. EncodeWav is a separate last step that packs the finished samples as bytes. The buffer
 * grows as notes and echoes need it, and nothing is clamped until encoding.
 */
#include "Tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sumlace::soundgen {
namespace {

using std::numbers::pi;

/// Soft, and leaves room for the three sounds that a winning move plays at once.
constexpr double CommonLoudness = -21;
/// Above this a partial only adds harshness.
constexpr double HighestFrequency = 7000;
constexpr double ScoopSeconds = 0.018;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(seconds * SampleRate);
}

double Frequency(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// From 0 to 1 without a corner at either end.
double Ease(double progress) {
    return (1 - std::cos(pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

/// Starts and ends at exactly 0, so no note can click.
double Envelope(double time, double attack, double life) {
    // The last factor stays 1 until three quarters of the life, then eases to 0. Past its life a
    // partial stays silent, because Ease clamps.
    return Ease(time / attack) * std::exp(-5 * time / life) * Ease(4 * (1 - time / life));
}

void AddNote(Samples& samples, const Note& note) {
    const size_t first = SampleCount(note.start);
    const size_t count = SampleCount(note.length);
    // Notes may overlap or come in any order, so the buffer never shrinks and each note adds to
    // what is there.
    samples.resize(std::max(samples.size(), first + count + 1));

    for (const Partial& partial : note.voice->partials) {
        // Pitch 69 is 440 Hz, so a ratio of 16 gives 7040 Hz and is skipped.
        if (Frequency(note.pitch) * partial.ratio > HighestFrequency) continue;
        double phase = 0;
        for (size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / SampleRate;
            const double envelope = Envelope(time, note.voice->attackSeconds, note.length * partial.life);
            samples[first + i] += static_cast<float>(note.level * partial.level * envelope * std::sin(phase));
            const double pitch = note.pitch + note.voice->scoop * std::exp(-time / ScoopSeconds);
            // Summing the phase step by step keeps the wave continuous while the scoop changes the
            // frequency.
            phase += 2 * pi * Frequency(pitch) * partial.ratio / SampleRate;
        }
    }
}

/// A few fading echoes at uneven distances, which read as space and not as repeats.
void AddRoom(Samples& samples, double amount) {
    // Echoes are taken from this copy, so they do not echo each other.
    const Samples dry = samples;
    double level = amount;
    for (const double delay : {0.037, 0.061, 0.097, 0.139, 0.191}) {
        const size_t offset = SampleCount(delay);
        samples.resize(dry.size() + offset);
        level *= 0.6;
        for (size_t i = 0; i < dry.size(); ++i) samples[i + offset] += static_cast<float>(dry[i] * level);
    }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Render(const Sound& sound) {
    Samples samples;
    for (const Note& note : sound.notes) AddNote(samples, note);
    if (sound.room > 0) AddRoom(samples, sound.room);

    // A sound measured at -27 with no trim needs 6 dB, a gain of about 2.
    const auto gain = static_cast<float>(std::pow(10, (CommonLoudness + sound.trim - Loudness(samples)) / 20));
    for (float& sample : samples) sample *= gain;
    return samples;
}

double Loudness(const Samples& samples) {
    const size_t window = SampleCount(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so energy covers at most the last 4410 samples.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

std::string EncodeWav(const Samples& samples) {
    constexpr int BytesPerSample = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size() * BytesPerSample);

    std::string bytes = "RIFF";
    // Counts all that follows this field: 4 bytes of "WAVE", 24 of format block, 8 of data header,
    // then the samples.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of this block.
    AppendLittleEndian(bytes, 1, 2);   // Plain PCM.
    AppendLittleEndian(bytes, 1, 2);   // One channel.
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * BytesPerSample, 4);
    AppendLittleEndian(bytes, BytesPerSample, 2);
    AppendLittleEndian(bytes, 8 * BytesPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
        // The cast wraps negatives, so -1 is written as FF FF.
        AppendLittleEndian(bytes, static_cast<uint32_t>(value), BytesPerSample);
    }
    return bytes;
}

}  // namespace sumlace::soundgen
