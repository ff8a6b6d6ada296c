#include <typeinfo>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "display/Image.h"
#include "display/Stage.h"
#include "game/database/GameDB.h"
#include "game/play/RandomPlayer.h"

namespace test {
namespace {

/// Judges every step of everything that is drawn as the blending between frames does, and notes the steps
/// that it would judge otherwise with a set-off a fifth shorter or a quarter longer.
class SetOffWatch {
public:
    explicit SetOffWatch(GameDriver& driver) : driver_(driver) {
        driver_.afterEachFrame = [this] { look(); };
    }
    SetOffWatch(const SetOffWatch&) = delete;
    SetOffWatch& operator=(const SetOffWatch&) = delete;
    ~SetOffWatch() { driver_.afterEachFrame = nullptr; }

    std::vector<std::string> nearTheLimit;
    long long steady = 0;
    long long jumps = 0;
    /// In stage units.
    double longestSteadyStep = 0;

private:
    void look() {
        const unsigned long long frame = driver_.stage().root().track().notedIn;
        for (const display::DisplayObject* object : driver_.objects()) {
            const display::Track& track = object->track();
            if (track.notedIn != frame || !object->visible || object->alpha == 0) continue;
            const display::Transform parent =
                object->parent() ? object->parent()->stageTransform() : display::Transform{};
            const display::Point toStage{parent.scaleX, parent.scaleY};
            const display::Transform now = object->transform();
            const auto judged = [&](double setOff) { return movesSteadily(track, now, toStage, setOff); };
            const display::Point step{(now.shift.x - track.before.shift.x) * toStage.x,
                                      (now.shift.y - track.before.shift.y) * toStage.y};
            if (judged(display::kMostSetOff)) {
                ++steady;
                longestSteadyStep = std::max(longestSteadyStep, std::hypot(step.x, step.y));
            } else {
                ++jumps;
            }
            if (judged(display::kMostSetOff * 0.8) == judged(display::kMostSetOff * 1.25)) continue;
            const auto* image = dynamic_cast<const display::Image*>(object);
            nearTheLimit.push_back(fmt::format("{} {} by {}, {} in frame {}", typeid(*object).name(),
                                               image ? image->texture()->name : "", step.x, step.y,
                                               driver_.frameCount()));
        }
    }

    GameDriver& driver_;
};

TEST(SteadyMotion, NothingInAnyStageOrTheMenuSetsOffOrJumpsNearTheLimitBetweenThem) {
    RandomPlayer player(1);
    SetOffWatch watch(player.driver());
    const std::vector<std::string> places{"stage 1",       "stage 2",      "stage 3",        "stage 4",
                                          "stage 5",       "home page",    "character page", "customize page",
                                          "power-up page", "setting page", "stage select",   "suit",
                                          "fever time",    "buff",         "game over",      "ending"};
    // On until it has been everywhere, and for a good while in any case.
    while ((!player.tour().notVisited(places).empty() || player.frameCount() < 100'000) &&
           player.frameCount() < 1'000'000)
        player.playSpell();

    EXPECT_THAT(player.tour().notVisited(places), testing::IsEmpty());
    EXPECT_THAT(watch.nearTheLimit, testing::IsEmpty());
    // Both kinds of motion were seen: the strips wrap, and the menu's highlights jump.
    EXPECT_GT(watch.steady, 1'000'000);
    EXPECT_GT(watch.jumps, 100);
}

TEST(SteadyMotion, CoinsThatTheMagnetPullsSetOffWellWithinTheLimit) {
    using enum game::ParticleKind;
    LevelDriver driver;
    driver.startEscape();
    game::GameDB.TUTORIAL_SPAWNACTOR_LOCKED = true;
    driver.finishCountdown();
    const_cast<game::Hero&>(driver.view().hero).setActiveBuff(game::Buff::Magnet);
    SetOffWatch watch(driver);
    // From all over the hero's reach, while it stands on the floor and at the top of a jump.
    const game::Hero& hero = driver.view().hero;
    for (const bool jumping : {false, true}) {
        for (const double x : {200.0, 300.0, 365.0}) {
            for (const double y : {60.0, 140.0, 195.0, 246.0, 290.0}) {
                if (jumping) {
                    driver.hold(LevelDriver::Control::JumpUp);
                    driver.step();
                    driver.letGo(LevelDriver::Control::JumpUp);
                    double lastY = hero.y + 1;
                    driver.stepUntil([&] { return std::exchange(lastY, hero.y) <= hero.y; });
                }
                driver.level().createParticle(coin_2, x, y);
                driver.step(60);
            }
        }
    }
    EXPECT_THAT(watch.nearTheLimit, testing::IsEmpty());
    EXPECT_GT(watch.longestSteadyStep, 18);
}

} // namespace
} // namespace test
