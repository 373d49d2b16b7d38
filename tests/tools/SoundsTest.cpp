/*
 * Reads the game's sound clips as raw samples and checks that they are about equally loud, stay
 * below full scale and do not click where they start, end or loop. Load gives a clip's samples and
 * Measure its levels, while LargestStep and ZeroCrossings judge a short stretch of it. A last test
 * compares the pitch of the two digging sounds of each world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace {

constexpr size_t kRate = 44100;
constexpr size_t kHeaderBytes = 44;
constexpr double kFullScale = 32768;

using Samples = std::vector<int16_t>;

// Takes all that follows the first 44 bytes as 16-bit samples in the machine's byte order, so a
// clip needs a header of just that size and nothing after its data.
Samples Load(const std::string& clip) {
    const std::string bytes = Resources::Read("sound/" + clip, ".wav");
    Samples samples((bytes.size() - kHeaderBytes) / 2);
    std::memcpy(samples.data(), bytes.data() + kHeaderBytes, samples.size() * 2);
    return samples;
}

/// In decibels below full scale.
struct Levels {
    double peak;
    double loudestTenthOfASecond;
};

// The energy is a running sum over the last 4410 samples. A shorter clip is still divided by the
// full window and so measures quieter, and pure silence gives minus infinity.
Levels Measure(const Samples& samples) {
    constexpr size_t kWindow = kRate / 10;
    const int16_t* data = samples.data();
    int64_t energy = 0;
    int64_t loudest = 0;
    int peak = 0;
    for (size_t i = 0, count = samples.size(); i < count; ++i) {
        // The largest square, 32768 * 32768, still fits an int; the sum of a window does not,
        // hence the 64 bits of energy.
        const int square = data[i] * data[i];
        energy += square - (i >= kWindow ? data[i - kWindow] * data[i - kWindow] : 0);
        if (energy > loudest) loudest = energy;
        if (square > peak) peak = square;
    }
    // Takes a squared sample: half of full scale, 16384, gives 20 * log10(0.5), about -6.
    const auto decibels = [](double square) { return 20 * std::log10(std::sqrt(square) / kFullScale); };
    return {decibels(peak), decibels(static_cast<double>(loudest) / kWindow)};
}

int LargestStep(std::span<const int16_t> samples) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

int ZeroCrossings(std::span<const int16_t> samples) {
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i] < 0) != (samples[i - 1] < 0);
    return crossings;
}

// A looping clip is joined end to start, so its seam is tested instead of silence at both ends.
bool Loops(const std::string& clip) { return clip.starts_with("bgm_") || clip == "sfx_TimeMachineActive"; }

TEST(Sounds, AreEvenInLoudnessAndNeitherClipNorClick) {
    const auto clips = Resources::List("sound", ".wav");
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        const Samples samples = Load(clip);
        const Levels levels = Measure(samples);
        EXPECT_LT(levels.peak, -1.9);
        EXPECT_NEAR(levels.loudestTenthOfASecond, -23, 5.1);
        if (Loops(clip)) {
            // The jump at the seam may be no larger than the steps between neighbours in the last
            // 441 samples, a hundredth of a second.
            EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(std::span(samples).last(kRate / 100)));
        } else {
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
            EXPECT_LT(samples.size(), 4 * kRate);
        }
    }
}

TEST(Sounds, TheDigBesideATreasureIsOctavesAboveTheOther) {
    for (const std::string world : {"0", "1"}) {
        const Samples far = Load("sfx_" + world + "_MiniGameDig_1");
        const Samples near = Load("sfx_" + world + "_MiniGameDig_2");
        // Crossings grow with frequency, and each octave doubles them, so more than four times as
        // many in the same 7350 samples means more than two octaves.
        EXPECT_GT(ZeroCrossings(std::span(near).first(kRate / 6)), 4 * ZeroCrossings(std::span(far).first(kRate / 6)));
    }
}

}  // namespace
