#pragma once

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "support/LevelDriver.h"

namespace game {

/// A stage on which nothing comes but what the test puts there.
class LevelTest : public testing::Test, public test::LevelDriver {
protected:
    /// Ends with the hero running on the floor.
    void startOnBareFloor(StageId stage = StageId::Stage_1) {
        startEscape(stage);
        GameDB.TUTORIAL_SPAWNACTOR_LOCKED = true;
        GameDB.DEADLYBULLET_TOTALCHANCE = 0;
        finishCountdown();
        runUntil([&] { return hero().y == 247; });
    }

    /// Like step(), but clears away the terrain before it comes into view.
    void run(int frames = 1) {
        constexpr double kLaidFrom = 480;
        for (int i = 0; i < frames; ++i) {
            if (Game::sceneLevel && level().gameState == GameState::Start) {
                for (const Platform* tile : view().platforms) {
                    if (tile->x >= kLaidFrom) const_cast<Platform*>(tile)->readyToDispose = true;
                }
                for (const Particle* item : view().particles) {
                    if (isCoin(item->Name) && item->x >= kLaidFrom)
                        const_cast<Particle*>(item)->readyToDispose = true;
                }
            }
            step();
        }
    }

    /// Returns the frames that it took.
    int runUntil(const std::function<bool()>& done, int limit = 4000) {
        int frames = 0;
        for (; !done() && frames < limit; ++frames) run();
        EXPECT_TRUE(done()) << "still waiting after " << limit << " frames";
        return frames;
    }

    int runUntil(GameState state) {
        return runUntil([&] { return level().gameState == state; });
    }

    Hero& hero() { return const_cast<Hero&>(view().hero); }

    void setHealth(int halfHearts) { hero().HP = GameDB.HERO_TOTALHP = halfHearts; }

    /// The reference lasts until the actor is removed.
    const Actor& place(ActorKind kind, double x, double y) {
        const bool locked = std::exchange(GameDB.TUTORIAL_SPAWNACTOR_LOCKED, false);
        level().createActor(kind, x, y);
        GameDB.TUTORIAL_SPAWNACTOR_LOCKED = locked;
        return *view().actors.back();
    }

    const Actor& placeOnHero(ActorKind kind) { return place(kind, hero().x - 10, hero().y - 5); }
    void dropOnHero(ParticleKind kind, double power = 0) {
        level().createParticle(kind, hero().x - 2, hero().y - 12, power);
    }

    /// Tiles from under the hero to the right edge.
    void layRow(double y) {
        for (double x = 100; x < 480; x += 80) level().createPlatform(PlatformKind::Concrete, x, y);
    }

    int count(ParticleKind kind) { return std::ranges::count(view().particles, kind, &Particle::Name); }
    int count(ActorKind kind) { return std::ranges::count(view().actors, kind, &Actor::NAME); }

    /// Holds the control for one frame.
    void push(Control control) {
        hold(control);
        run();
        letGo(control);
    }

    void pause() {
        push(Control::Pause);
        run();
    }

    void boardSuit() {
        dropOnHero(ParticleKind::powerup_powersuit_idle);
        run();
    }

    void landHits(int hits) {
        for (int i = 0; i < hits; ++i) {
            placeOnHero(ActorKind::Scientist);
            run();
        }
    }

    void die() {
        dropOnHero(ParticleKind::warden_Projectile, 99);
        run();
        ASSERT_FALSE(GameDB.heroAlive);
    }

    void bringOnTeleporter() {
        GameDB.CURRENTDISTANCESTAGE = GameDB.STAGE_DISTANCEREQUIRED[GameDB.STAGE_ACTIVE] + 5;
        run();
    }

    /// Makes it the only mission of its kind, and returns its progress.
    int& mission(MissionKind kind) {
        for (MissionSlot& slot : GameDB.MISSION) slot = MissionSlot();
        GameDB.MISSION[Risk::Lowrisk].TYPE = MissionType{Risk::Lowrisk, kind};
        return GameDB.MISSION[Risk::Lowrisk].PROGRESS;
    }

    int chipsEarned() { return view().hud.coin_current + view().hud.coin_gained; }
    int scoreEarned() { return view().hud.score_current + view().hud.score_gained; }
};

} // namespace game
