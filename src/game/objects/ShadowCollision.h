#pragma once

#include "display/DisplayObject.h"
#include "game/objects/ActorKind.h"
#include "game/objects/ParticleKind.h"

namespace game {

/// The boxes that are not those of an actor or a particle. All costumes share one, and so do all tiles.
enum class ShadowKind { Hero, Shield, MagnetArea, PowerSuit, Platform };

/// The collision box of a level object; art never collides. A shadow has a position of its own and only
/// moves when told to follow, because some tests are made against where an object was before it moved.
class ShadowCollision {
public:
    explicit ShadowCollision(ShadowKind kind, display::Point position = {});
    explicit ShadowCollision(ActorKind kind, display::Point position = {});
    explicit ShadowCollision(ParticleKind kind, display::Point position = {});

    double x;
    double y;

    void follow(const display::DisplayObject& object) {
        x = object.x;
        y = object.y;
    }

    display::Rect bounds() const { return {x + box_.x, y + box_.y, box_.width, box_.height}; }
    bool intersects(const ShadowCollision& other) const { return bounds().intersects(other.bounds()); }

private:
    ShadowCollision(const display::Rect& box, display::Point position)
        : x(position.x), y(position.y), box_(box) {}

    display::Rect box_;
};

} // namespace game
