/*
 * Checks where the collision rectangle of a platform tile lies, when it overlaps a hero's, and
 * that it moves only on request.
 */
#include "ObjectFixture.h"
#include "game/objects/Platform.h"
#include "game/objects/ShadowCollision.h"

namespace game {
namespace {

using ShadowTest = ObjectFixture;

TEST_F(ShadowTest, EveryTileCarriesAHeroWhoStandsOnItsLine) {
    for (const PlatformKind kind : kAll<PlatformKind>) {
        const Platform& tile = make<Platform>(kind, 1, display::Point{130, 141});
        EXPECT_EQ((display::Point{tile.bounds().right(), tile.bounds().bottom()}),
                  (display::Point{130, 141}));
        // It starts 81 to the left of the tile's right edge, 130 - 81 = 49, and covers y from 128
        // to 140.
        EXPECT_EQ(tile.shadow.bounds(), (display::Rect{49, 128, 100, 12}));
        EXPECT_TRUE(tile.shadow.intersects(ShadowCollision(ShadowKind::Hero, {100, 140})));
        EXPECT_FALSE(tile.shadow.intersects(ShadowCollision(ShadowKind::Hero, {100, 135})))
            << "the edges only touch";
    }
}

TEST_F(ShadowTest, AShadowStaysBehindUntilItIsToldToFollow) {
    Platform& tile = make<Platform>(PlatformKind::Grass, 2, display::Point{550, 196});
    tile.x -= 4;
    // Still 550 - 81, from the old x.
    EXPECT_EQ(tile.shadow.bounds().x, 469);
    tile.shadow.follow(tile);
    EXPECT_EQ(tile.shadow.bounds().x, 465);
}

// This needs no stage or art. GoogleTest does not let TEST and TEST_F share a suite, hence a name
// other than ShadowTest.
TEST(Shadow, TheMuzzleBurstTouchesNothing) {
    EXPECT_FALSE(
        ShadowCollision(ParticleKind::gunExplosion).intersects(ShadowCollision(ShadowKind::MagnetArea)));
}

} // namespace
} // namespace game
