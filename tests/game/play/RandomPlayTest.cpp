#include <gmock/gmock.h>

#include "game/play/RandomPlayer.h"

namespace test {
namespace {

constexpr std::uint32_t kSeeds = 6;
constexpr long long kLeastFrames = 85'000;
/// A run goes on until it has been everywhere, but no longer than this.
constexpr long long kMostFrames = 2'000'000;

std::vector<std::string> everywhere(const RandomPlayer& player) {
    // clang-format off
    std::vector<std::string> places{
        "logo", "comic", "chest", "title", "query",
        "home page", "character page", "customize page", "power-up page", "setting page",
        "hero bought", "costume bought", "power-up bought", "stage select", "results",
        "stage 1", "stage 2", "stage 3", "stage 4", "stage 5", "Zu", "Vo", "Ka", "costume worn",
        "pause page", "exit query", "buff", "suit", "fever time", "game over", "revive", "teleporter", "ending"};
    // clang-format on
    if (player.withServices) places.insert(places.end(), {"video offer", "share offer"});
    if (player.withTutorial) places.insert(places.end(), {"level tutorial", "menu tutorial"});
    return places;
}

class RandomPlay : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomPlay, GetsEverywhereAndBreaksNoRule) {
    RandomPlayer player(GetParam());
    const auto unseen = [&] { return player.tour().notVisited(everywhere(player)); };
    while (player.frameCount() < (unseen().empty() ? kLeastFrames : kMostFrames)) {
        ASSERT_NO_THROW(player.playSpell()) << "seed " << GetParam() << ", frame " << player.frameCount();
    }
    EXPECT_THAT(unseen(), testing::IsEmpty()) << "seed " << GetParam();
    RecordProperty("frames", player.frameCount());
}

// The seed is in the name, so that it is known even when a sanitizer ends the run.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(1U, kSeeds + 1),
                         [](const auto& test) { return "Seed" + std::to_string(test.param); });

} // namespace
} // namespace test
