#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <span>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/play/CarefulPlayer.h"
#include "game/scenes/level/ComboCounter.h"
#include "platform/WaveFile.h"
#include "platform/sdl/SdlAudio.h"
#include "support/TemporaryFolder.h"

namespace test {
namespace {

using namespace game;
namespace fs = std::filesystem;

constexpr std::size_t kRate = platform::WaveFile::kSampleRate;
/// What was heard before a change, and what was still on its way to the device, lies within this.
constexpr std::size_t kSettle = kRate / 4;

/// Frames of a recording, from the first to one past the last.
struct Stretch {
    std::size_t from, to;
    std::size_t frames() const { return to - from; }
};

/// The 16-bit sample that starts at `offset`.
int sampleAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

/// The left side of 16-bit stereo, from -1 to 1.
std::vector<double> leftSide(std::span<const std::uint8_t> bytes) {
    std::vector<double> side(bytes.size() / 4);
    for (std::size_t i = 0; i < side.size(); ++i) side[i] = sampleAt(bytes, 4 * i) / 32768.0;
    return side;
}

double decibels(double energy, std::size_t samples) {
    return 10 * std::log10(energy / static_cast<double>(samples));
}

/// Where a track sounds in a recording, and how well.
struct Match {
    /// The frame of the recording where the track's current pass began.
    std::size_t start = 0;
    double correlation = -1;
};

struct Track {
    std::string_view id;
    std::vector<double> samples;

    explicit Track(std::string_view name)
        : id(name),
          samples(leftSide(
              platform::WaveFile(fmt::format("{}/assets_sound/{}.wav", BRAKKO_ASSET_DIR, name)).samples())) {}

    /// The sample of a pass that began at `start` which sounds at `frame` of the recording.
    double at(std::size_t frame, std::size_t start) const {
        return samples[(frame - start) % samples.size()];
    }

    /// The pass of the track that the stretch of the recording lines up with best. The mixer begins a sound
    /// at the head of one of its buffers, so only those need to be tried.
    Match match(const std::vector<double>& heard, Stretch stretch) const {
        constexpr std::size_t kBuffer = 1024; // frames, as the mixer is opened
        double energy = 0;
        for (std::size_t frame = stretch.from; frame < stretch.to; ++frame)
            energy += heard[frame] * heard[frame];

        Match best;
        for (std::size_t start = 0; start <= stretch.from; start += kBuffer) {
            double both = 0;
            double own = 0;
            for (std::size_t frame = stretch.from; frame < stretch.to; ++frame) {
                const double sample = at(frame, start);
                both += heard[frame] * sample;
                own += sample * sample;
            }
            const double correlation = both / std::sqrt(own * energy + 1e-30);
            if (correlation > best.correlation) best = {start, correlation};
        }
        return best;
    }
};

/// How far the sounds of a stretch stand out from the music under them.
struct Separation {
    double music = 0;
    double effects = 0;
    /// The windows of a twentieth of a second where an effect sounds.
    int windows = 0;
};

/// Takes the music away from the stretch: what is left over is the effects. The music must play at full
/// volume and below the limiter's knee, as it does in the stage, for the mixer to give back its samples
/// unchanged.
Separation separate(const std::vector<double>& heard, Stretch stretch, const Track& track, Match match) {
    constexpr std::size_t kWindow = kRate / 20;
    // Where only the music plays, the two differ by the rounding of the mixer, some 90 dB down.
    constexpr double kAudible = 1e-6;
    Separation found;
    double music = 0;
    double effects = 0;
    for (std::size_t from = stretch.from; from + kWindow <= stretch.to; from += kWindow) {
        double left = 0;
        for (std::size_t frame = from; frame < from + kWindow; ++frame) {
            const double sample = track.at(frame, match.start);
            music += sample * sample;
            left += std::pow(heard[frame] - sample, 2);
        }
        if (left < kWindow * kAudible) continue;
        effects += left;
        ++found.windows;
    }
    found.music = decibels(music, stretch.frames() / kWindow * kWindow);
    found.effects = decibels(effects, found.windows * kWindow);
    return found;
}

/// The loudest sample of either side, in dBFS, and the longest run of equal samples above half of full scale.
/// Even the lowest bass keeps a crest for only a few samples; a longer run is what a clipped mix leaves.
std::pair<double, int> peakAndFlatTop(std::span<const std::uint8_t> bytes) {
    int peak = 0;
    int flatTop = 0;
    std::array<int, 2> run{};
    std::array<int, 2> previous{};
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const int sample = std::abs(sampleAt(bytes, i));
        const std::size_t side = i / 2 % 2;
        peak = std::max(peak, sample);
        run[side] = sample == previous[side] && sample > 32768 / 2 ? run[side] + 1 : 1;
        flatTop = std::max(flatTop, run[side]);
        previous[side] = sample;
    }
    return {20 * std::log10(peak / 32768.0), flatTop};
}

/// The real game, played by touches on the real mixer, which writes all that it plays into a file.
class Recording : public testing::Test {
protected:
    struct Disk {
        explicit Disk(const fs::path& file) {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        }
        ~Disk() {
            unsetenv("SDL_AUDIODRIVER");
            unsetenv("SDL_DISKAUDIOFILE");
        }
    };

    ~Recording() override { game.quit(); }

    /// The frames written so far.
    std::size_t heard() const { return fs::file_size(file) / 4; }

    /// Lets the game run for that long, the autopilot playing when it is in a stage, and returns what was
    /// heard meanwhile, less the moment that a change takes to reach the device.
    Stretch listen(double seconds) {
        const std::size_t from = heard() + kSettle;
        const long long end = game.frameCount() + std::lround(seconds * 60);
        player.playUntil("the end of a stretch", [&] { return game.frameCount() >= end; });
        return {from, heard()};
    }

    TemporaryFolder folder;
    fs::path file = folder.path() / "heard.raw";
    Disk disk{file};
    platform::SdlAudio mixer;
    LevelDriver game{{.audio = &mixer, .realTime = true}};
    Referee referee{game};
    CarefulPlayer player{game, referee};
};

TEST_F(Recording, HearsEachTrackInItsPlaceEffectsAboveTheMusicAndSilenceWhenSwitchedOff) {
    player.reachMenu();
    const Stretch menu = listen(3);

    player.startEscape(StageId::Stage_1);
    player.waitFor("the run", [&] { return game.level().gameState == GameState::Start; });
    const Stretch escape = listen(8);

    // Thirty hits in a row would take the autopilot far longer than a test should last, so it is given all
    // but the last one, and lands that itself.
    game.find<ComboCounter>()->combohit = GameDB.COMBOTIMEHIT - 1;
    player.playUntil("fever time", [&] { return game.view().combo.inComboTime; });
    listen(1.5);
    const Stretch fever = listen(4);

    player.reachMenu();
    player.openPage(MenuPage::Setting);
    // The music's switch and the sound's, both to off.
    player.use(Game::sceneMenu->setting.btn_switch[0]);
    player.use(Game::sceneMenu->setting.btn_switch[1]);
    listen(0.5);
    const std::size_t silentFrom = heard();
    // A tab that clicks, under music that goes on.
    player.openPage(MenuPage::Home);
    listen(2);
    const Stretch off{silentFrom, heard()};
    game.quit();

    std::ifstream input(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(input), {}};
    const std::vector<double> left = leftSide(bytes);
    std::vector<Track> tracks;
    for (const std::string_view id : NameListDB::kMusic) tracks.emplace_back(id);

    // A track that plays lines up with the recording however loud the effects over it; one that does not play
    // lines up nowhere.
    for (const auto& [stretch, playing] : {std::pair(menu, NameListDB::BGM_MENU),
                                           {escape, NameListDB::BGM_LEVEL},
                                           {fever, NameListDB::BGM_COMBOTIME}}) {
        for (const Track& track : tracks) {
            const double correlation = track.match(left, stretch).correlation;
            EXPECT_TRUE(track.id == playing ? correlation > 0.25 : correlation < 0.15)
                << track.id << " in the stretch of " << playing << ": " << correlation;
        }
    }

    const Track& levelMusic = *std::ranges::find(tracks, NameListDB::BGM_LEVEL, &Track::id);
    const Separation escapeSounds = separate(left, escape, levelMusic, levelMusic.match(left, escape));
    EXPECT_GT(escapeSounds.windows, 20);
    EXPECT_GT(escapeSounds.effects, escapeSounds.music + 3) << escapeSounds.music;

    const auto [peak, flatTop] = peakAndFlatTop(bytes);
    EXPECT_LT(peak, -1);
    EXPECT_LT(flatTop, 8);

    ASSERT_GT(off.frames(), kRate);
    EXPECT_EQ(std::count(bytes.begin() + 4 * off.from, bytes.begin() + 4 * off.to, 0), 4 * off.frames());
}

} // namespace
} // namespace test
