#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include <gtest/gtest.h>

#include "platform/sdl/Sdl.h"

namespace {

constexpr int kRate = 44100;

/// The left and the right samples of a baked sound, from -1 to 1.
std::array<std::vector<double>, 2> loadSides(const std::string& id) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV((BRAKKO_ASSET_DIR "/assets_sound/" + id + ".wav").c_str(), &format, &bytes, &size)) {
        throw platform::SdlError(id);
    }
    const platform::SdlOwner<Uint8, SDL_FreeWAV> owned(bytes);
    EXPECT_EQ(std::tuple(format.freq, format.channels, format.format), std::tuple(kRate, 2, AUDIO_S16SYS));

    std::array<std::vector<double>, 2> sides;
    for (std::size_t i = 0; i < size / 2; ++i)
        sides[i % 2].push_back(reinterpret_cast<Sint16*>(bytes)[i] / 32768.0);
    return sides;
}

double peakDecibels(std::span<const double> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-low, high));
}

double meanDecibels(std::span<const double> samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// What is wrong where the loop's end meets its start, or nothing. Across the join the wave must step and
/// bend no more sharply than three times as it does on average around it, and must not fall silent.
std::string faultOfJoin(const std::vector<double>& loop) {
    constexpr std::size_t kReach = kRate / 200;
    constexpr double kSharpest = 3;
    std::vector<double> join(loop.end() - kReach, loop.end());
    join.insert(join.end(), loop.begin(), loop.begin() + kReach);

    // The step and the bend that take in both sides of the join, against the mean of all the others.
    const auto sharpness = [&](int order, std::span<const std::size_t> across) {
        std::vector<double> change(join);
        for (int pass = 0; pass < order; ++pass) {
            std::adjacent_difference(change.begin(), change.end(), change.begin());
            change.erase(change.begin());
        }
        double atJoin = 0;
        double elsewhere = 0;
        for (std::size_t i = 0; i < change.size(); ++i) {
            if (std::ranges::count(across, i)) {
                atJoin = std::max(atJoin, std::abs(change[i]));
            } else {
                elsewhere += change[i] * change[i];
            }
        }
        return atJoin / std::sqrt(elsewhere / static_cast<double>(change.size() - across.size()));
    };
    const std::size_t step[] = {kReach - 1};
    const std::size_t bend[] = {kReach - 2, kReach - 1};
    if (peakDecibels(std::span(join).first(kReach)) < -55 || peakDecibels(std::span(join).last(kReach)) < -55)
        return "a gap";
    if (sharpness(1, step) > kSharpest || sharpness(2, bend) > kSharpest) return "a click";
    return "";
}

TEST(Sounds, AJoinThatStepsOrFallsSilentIsFound) {
    const auto sine = [](std::size_t length, std::size_t sounding) {
        std::vector<double> wave(length);
        for (std::size_t i = 0; i < sounding; ++i) wave[i] = 0.5 * std::sin(2 * M_PI * 441 * i / kRate);
        return wave;
    };
    // 441 Hz has a period of 100 samples.
    EXPECT_EQ(faultOfJoin(sine(10'000, 10'000)), "");
    EXPECT_EQ(faultOfJoin(sine(9'975, 9'975)), "a click");
    EXPECT_EQ(faultOfJoin(sine(10'000, 9'500)), "a gap");
}

TEST(Sounds, AreAudibleUnclippedAndOfTheRightLengthAndLoopsJoin) {
    const struct {
        std::string id;
        double shortest, longest;
    } sounds[] = {
        {"bgm_menu", 30, 45},           {"bgm_level", 40, 60},           {"bgm_combotime", 18, 22},
        {"sfx_coin", 0.05, 0.2},        {"sfx_click", 0.03, 0.2},        {"sfx_jump", 0.1, 0.4},
        {"sfx_shotnormal", 0.1, 0.3},   {"sfx_gothit", 0.1, 0.5},        {"sfx_explosion", 0.3, 1.5},
        {"sfx_polymorph", 0.2, 1},      {"sfx_powerup", 0.3, 1},         {"sfx_zu", 0.2, 1},
        {"sfx_powersuitstart", 0.5, 2}, {"sfx_powersuitattack", 0.2, 1}, {"sfx_levelup", 1, 2.5},
        {"sfx_buycostume", 1, 2.5},
    };
    // The music stays on one side of this level and the effects on the other.
    constexpr double kMusicCeiling = -23.5;

    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.id);
        const bool music = sound.id.starts_with("bgm_");
        for (const std::vector<double>& side : loadSides(sound.id)) {
            EXPECT_GE(side.size(), sound.shortest * kRate);
            EXPECT_LE(side.size(), sound.longest * kRate);
            EXPECT_LT(peakDecibels(side), -1);
            EXPECT_GT(meanDecibels(side), -32);
            EXPECT_EQ(meanDecibels(side) < kMusicCeiling, music) << meanDecibels(side);
            if (music) {
                EXPECT_EQ(faultOfJoin(side), "");
            }
        }
    }
}

} // namespace
