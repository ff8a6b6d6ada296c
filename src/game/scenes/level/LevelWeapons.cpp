/*
 * Turns the two action buttons into shots and special powers, and plays the delayed repeat shots
 * frame by frame. Each button has a gauge, and a press does nothing until its countertime_cooldown
 * reaches the threshold; a press that takes effect empties it. setHeroAction_2 only starts a
 * power, by loading a counter in `powers` or calling up the cat army. From then on
 * animateSpecialPowers counts down, and fireHeroShot asks rapidShot() whether to arm repeats.
 */
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/Clips.h"
#include "game/scenes/level/LevelScene.h"

namespace game {
namespace {

/// The two places are relative to the hero.
struct Gun {
    ParticleKind projectile{};
    display::Point shot;
    display::Point muzzleBurst;
};

constexpr EnumArray<HeroId, Gun> kHeroGuns{{
    {ParticleKind::zuProjectile, {9, -13.5}, {0, -11}},
    {ParticleKind::voProjectile, {7, -16}, {-1, -14}},
    {ParticleKind::kaProjectile, {12, -15}, {-1, -12}},
}};

constexpr EnumArray<HeroId, Gun> kAllyGuns{{
    {ParticleKind::zuProjectile, {4, -11.5}, {-11, -9}},
    {ParticleKind::voProjectile, {2, -14}, {-8, -12}},
    {ParticleKind::kaProjectile, {7, -13}, {-8, -10}},
}};

// Indexed by hero like the gun tables, and has to agree with the switch in setHeroAction_2, which
// starts the power that this buff stands for.
constexpr EnumArray<HeroId, Buff> kSpecialPowers{{Buff::RapidShot, Buff::SteelStomach, Buff::ArmyOfCat}};

constexpr display::Point kSuitBeam{435, -1};
constexpr int kRapidShotRepeats = 2;

void fire(LevelScene& scene, const Hero& hero, const Gun& gun) {
    scene.createParticle(gun.projectile, hero.x + gun.shot.x, hero.y + gun.shot.y, GameDB.HERO_TOTALPOWER);
    scene.createParticle(ParticleKind::gunExplosion, hero.x + gun.muzzleBurst.x, hero.y + gun.muzzleBurst.y);
}

} // namespace

// The first match wins: the suit outranks the costume, and the costume outranks the hero's own
// value. So levelBonus counts only outside the suit, without that costume and without fury. The
// cast drops the fraction: 20 with a bonus of -2.5 gives 17.
int LevelScene::shotCooldown(double levelBonus) const {
    if (hero->isInPowerSuit) return GameDB.COOLDOWN_POWERSUITACTION;
    if (GameDB.HERO_ACTIVE == Costume::Zu_Robin) {
        return hero->isFury() ? GameDB.COOLDOWN_ACTION1_FURY_ZUROBINHOOD
                              : GameDB.COOLDOWN_ACTION1_ZUROBINHOOD;
    }
    if (hero->isFury()) return GameDB.COOLDOWN_ACTION1_FURY;
    return static_cast<int>(GameDB.COOLDOWN_ACTION1[GameDB.activeHero()] + levelBonus);
}

void LevelScene::animateCooldownButton() {
    if (news.weapon_jammed) return;
    // The gauge ignores the hero's level, so a practised hero shoots before it is full.
    controls->btn_action1.charge(shotCooldown(0));
    if (!hero->isInPowerSuit) controls->chargeSpecialPower();
}

void LevelScene::setHeroAction_1() {
    if (controls->btn_action1.countertime_cooldown < shotCooldown(GameDB.COOLDOWN_ACTION1_BONUS)) return;

    if (!hero->isInPowerSuit) {
        fireHeroShot();
    } else if (powersuit->currentAction == PowerSuitAction::Run && !powersuit->isChangingLine() &&
               ride.phase == SuitRide::Phase::Cruise) {
        playEffect(NameListDB::SFX_POWERSUITATTACK);
        createParticle(ParticleKind::powersuitProjectile, powersuit->x + kSuitBeam.x,
                       powersuit->y + kSuitBeam.y);
    } else {
        // A press that the suit cannot answer leaves before the gauge is emptied, so it costs no
        // charge.
        return;
    }
    controls->btn_action1.empty();
}

void LevelScene::fireHeroShot() {
    if (hero->callally_hero != Ally::none) fire(*this, *hero, kAllyGuns[heroOf(hero->callally_hero)]);
    playEffect(NameListDB::SFX_SHOTNORMAL);
    fire(*this, *hero, kHeroGuns[GameDB.activeHero()]);
    // Arms two more shots for animateSpecialPowers to fire. The count is set, not added to, so a
    // new press replaces repeats still pending.
    if (powers.rapidShot()) {
        powers.stage_rapidshot_count = kRapidShotRepeats;
        powers.stage_rapidshot_innertime = GameDB.TIME_RAPIDSHOT_INNER;
    }
}

void LevelScene::setHeroAction_2() {
    if (controls->btn_action2.countertime_cooldown < GameDB.COOLDOWN_ACTION2) return;

    switch (GameDB.activeHero()) {
        case HeroId::Zu: powers.countertime_rapidshot = GameDB.RAPIDSHOT_TIMELIFE; break;
        case HeroId::Vo: powers.countertime_steelstomach = GameDB.STEELSTOMACH_TIMELIFE; break;
        case HeroId::Ka: spawners.startCatArmy(); break;
    }
    hero->setActiveBuff(kSpecialPowers[GameDB.activeHero()]);
    playEffect(NameListDB::SFX_ZU);
    setEffectFlash();
    controls->btn_action2.empty();
}

void LevelScene::animateSpecialPowers() {
    // The count is tested first, so the inner timer runs only while repeats are pending. With an
    // inner time of 5, they come on the 5th and 10th call.
    if (powers.stage_rapidshot_count > 0 && --powers.stage_rapidshot_innertime <= 0) {
        powers.stage_rapidshot_innertime = GameDB.TIME_RAPIDSHOT_INNER;
        --powers.stage_rapidshot_count;
        // Repeats leave from where the hero is now, and the ally does not join in.
        fire(*this, *hero, kHeroGuns[HeroId::Zu]);
    }
    // Counted apart from the repeats: those already armed still come after the power has run out.
    if (powers.rapidShot()) --powers.countertime_rapidshot;
    if (powers.steelStomach()) --powers.countertime_steelstomach;
}

void LevelScene::setEffectFlash() {
    replay(*effectflash);
}

} // namespace game
