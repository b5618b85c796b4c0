/*
 * Reads WAV files that the build put beside the program and measures their length, loudness, peak,
 * smoothness and pitch. Shipped turns a file into samples from -1 to 1, which Peak, Roughness and
 * PitchAt each reduce to one number that the tests hold against a limit or another sound. The C
 * major test looks at the notes of AllSounds instead of the files.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <gtest/gtest.h>

#include "Host/Base/Files.h"
#include "Tools/soundgen/Sounds.h"

namespace sumlace::soundgen {
namespace {

constexpr const char* SoundsOfTheGame[] = {"click",
                                           "click_btn_0",
                                           "pick",
                                           "right",
                                           "wrong",
                                           "right_roll",
                                           "right_roll_all",
                                           "open_flip",
                                           "level_clear",
                                           "win",
                                           "exp",
                                           "level_up",
                                           "done_progress",
                                           "done_progress_target_achieved",
                                           "done_progress_star_get",
                                           "done_progress_new_medal",
                                           "logo",
                                           "Eff_Countdown"};

/// What the build shipped, not a fresh rendering.
Samples Shipped(const std::string& name) {
    constexpr size_t HeaderSize = 44;
    const std::string wav = host::ReadFile(host::ProgramFolder() / "../assets/Sound" / (name + ".wav")).value();
    uint32_t dataSize = 0;
    // The last four bytes of the header, from offset 40, hold the size of the sample data. They
    // are copied as they stand, which needs a little-endian machine, as do the samples below; at()
    // throws if the file ends before them.
    std::memcpy(&dataSize, &wav.at(HeaderSize - 4), 4);
    EXPECT_EQ(wav.size(), HeaderSize + dataSize);

    std::vector<int16_t> values((wav.size() - HeaderSize) / 2);
    std::memcpy(values.data(), &wav[HeaderSize], values.size() * 2);
    Samples samples;
    for (const int16_t value : values) samples.push_back(value / 32768.0f);
    return samples;
}

float Peak(const Samples& samples) {
    // max returns the sample itself, not its projected size, so a peak of -0.3 needs the outer abs
    // to become 0.3. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// Differencing six times all but removes tones in the range of the notes, and magnifies a jump tenfold.
float Roughness(Samples samples) {
    // Silence on both sides makes an abrupt start or end count as a jump, and six zeros leave a
    // jump at the very end room for all its differences.
    samples.insert(samples.begin(), 6, 0);
    samples.insert(samples.end(), 6, 0);
    for (int pass = 0; pass < 6; ++pass) {
        // Backwards, so that samples[i - 1] still holds its value from the previous pass.
        for (size_t i = samples.size() - 1; i > 0; --i) samples[i] -= samples[i - 1];
    }
    return Peak(samples);
}

/// The MIDI note that is strongest in the 50 ms from `start`.
int PitchAt(const Samples& samples, double start) {
    const auto strength = [&](int pitch) {
        // The angle per sample of that note: pitch 69 is 440 Hz and 12 less halves it, so 57 is
        // 220 Hz.
        const double step = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / SampleRate;
        double real = 0;
        double imaginary = 0;
        for (int i = 0; i < SampleRate / 20; ++i) {
            const float sample = samples.at(static_cast<size_t>(start * SampleRate) + i);
            real += sample * std::cos(step * i);
            imaginary += sample * std::sin(step * i);
        }
        // Cosine and sine together make the strength independent of the phase in which the window
        // meets the note.
        return std::hypot(real, imaginary);
    };
    int best = 48;
    for (int pitch = 49; pitch <= 96; ++pitch) best = strength(pitch) > strength(best) ? pitch : best;
    return best;
}

TEST(SoundGen, EverySoundIsShortSoftEvenAndFreeOfClicks) {
    for (const char* name : SoundsOfTheGame) {
        SCOPED_TRACE(name);
        const Samples samples = Shipped(name);
        EXPECT_LE(samples.size(), 2u * SampleRate);
        EXPECT_NEAR(Loudness(samples), -23, 3.1);
        EXPECT_LT(Peak(samples), 0.4f);
        EXPECT_LT(Roughness(samples), 0.02f);
    }
}

TEST(SoundGen, TheClickCheckHearsASoundThatIsCutOff) {
    Samples samples = Shipped("win");
    // The last sample kept is above 0.005 and then drops to silence. Magnified tenfold that is
    // about 0.05, well over the limit of 0.02.
    samples.erase(std::ranges::find_if(samples, [](float sample) { return sample > 0.005f; }) + 1, samples.end());
    EXPECT_GT(Roughness(samples), 0.02f);
}

TEST(SoundGen, TheSoundsOfAWinningMoveDontClipTogether) {
    // The sum of the peaks is the worst case, however the three sounds overlap.
    EXPECT_LT(Peak(Shipped("right")) + Peak(Shipped("right_roll")) + Peak(Shipped("right_roll_all")), 1);
}

TEST(SoundGen, EveryNoteIsInCMajor) {
    for (const Sound& sound : AllSounds()) {
        // The string has a dot for each black key: pitch 60 gives index 0, a C, and 61 gives index
        // 1, a dot.
        for (const Note& note : sound.notes) EXPECT_NE("C.D.EF.G.A.B"[note.pitch % 12], '.') << sound.name;
    }
}

TEST(SoundGen, RightRisesAndWrongFallsMoreThanAnOctaveBelowIt) {
    const Samples right = Shipped("right");
    const Samples wrong = Shipped("wrong");
    EXPECT_GT(PitchAt(right, 0.1), PitchAt(right, 0));
    EXPECT_LT(PitchAt(wrong, 0.2), PitchAt(wrong, 0.02));
    EXPECT_GT(PitchAt(right, 0), PitchAt(wrong, 0.02) + 12);
}

}  // namespace
}  // namespace sumlace::soundgen
