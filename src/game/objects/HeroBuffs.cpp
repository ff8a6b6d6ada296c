/*
 * Runs the hero's timed buff and the ally that CallAlly brings. setActiveBuff() clears the old
 * buff, starts the countdown and shows the icon; animateBuff() counts down each frame and calls
 * setDeactiveBuff() at the end. There is one buff and one countdown, so a new buff replaces the
 * old one and its remaining time.
 */
#include <array>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/objects/Hero.h"

namespace game {
namespace {

struct BuffTime {
    int frames = 0;
    /// The power-up whose level lengthens the buff; the special powers have none.
    std::optional<PowerUp> powerUp{};
};

constexpr EnumArray<Buff, BuffTime> kBuffTimes{{
    {GameDB.TIME_SPAWNCATARMY},
    {GameDB.FURY_TIMELIFE, PowerUp::Fury},
    {GameDB.MAGNET_TIMELIFE, PowerUp::Magnet},
    {GameDB.POLYMORPH_TIMELIFE, PowerUp::Polymorph},
    {GameDB.RAPIDSHOT_TIMELIFE},
    {GameDB.SCOREBOOSTER_TIMELIFE, PowerUp::ScoreBooster},
    {GameDB.SHIELD_TIMELIFE, PowerUp::Shield},
    {GameDB.STEELSTOMACH_TIMELIFE},
    {GameDB.CALLALLY_TIMELIFE, PowerUp::CallAlly},
}};

// Indexed by the hero's own id, which is missing from its row, so nobody calls himself.
constexpr EnumArray<HeroId, std::array<Ally, 2>> kAllies{{
    {Ally::ka, Ally::vo},
    {Ally::zu, Ally::ka},
    {Ally::zu, Ally::vo},
}};

int durationOf(Buff buff) {
    const auto& [frames, powerUp] = kBuffTimes[buff];
    // Each level of the power-up adds POWERUP_MULTTIMELIFE frames; level 0 leaves the base time.
    return frames + (powerUp ? GameDB.POWERUP_MULTTIMELIFE * GameDB.POWERUP_LEVEL[*powerUp] : 0);
}

} // namespace

void Hero::setActiveBuff(Buff buff) {
    setDeactiveBuff();
    buff_ = buff;
    countertimebuffactive = durationOf(buff);
    showAndPlay(*iconArt[buff]);
    // Shows the shield as well, yet isShield() stays false, since buff_ holds SteelStomach.
    if (buff == Buff::SteelStomach) showAndPlay(*iconArt[Buff::Shield]);
    if (buff == Buff::CallAlly) RandomCallAlly();
}

void Hero::setDeactiveBuff() {
    buff_.reset();
    iconArt.stopAndHideAll();
    if (callally_hero == Ally::none) return;
    // Must follow stopAndHideAll(), which would hide the smoke again.
    showAndPlay(*iconArt[Buff::CallAlly]);
    allyArt(callally_hero).stopAndHideAll();
    callally_hero = Ally::none;
}

void Hero::RandomCallAlly() {
    callally_hero = drawFrom(kAllies[heroOf(NAME)]);
    // The clip is null if the hero is still in Start; the ally then appears with the next change
    // of action.
    if (display::Clip* clip = allyArt(callally_hero)[currentAction]) showAndPlay(*clip);
}

void Hero::animateBuff() {
    if (buff_ && --countertimebuffactive <= 0) setDeactiveBuff();

    // Checked even without a buff, because the smoke of a leaving ally plays on after the buff has
    // ended.
    display::Clip& smoke = *iconArt[Buff::CallAlly];
    if (inLastFrames(smoke, 1)) stopAndHide(smoke);
}

} // namespace game
