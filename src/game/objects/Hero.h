#pragma once

#include <optional>
#include <string>

#include "display/Container.h"
#include "game/database/Ids.h"
#include "game/objects/Art.h"

namespace game {

/// In drawing order.
GAME_IDS(HeroAction, Start, Run, Jump, Land, Flinch, DeadNormal, DeadElectrified);

/// In the drawing order of their icons. That of CallAlly is the smoke in which the ally comes and goes.
GAME_IDS(Buff, ArmyOfCat, Fury, Magnet, Polymorph, RapidShot, ScoreBooster, Shield, SteelStomach, CallAlly);

/// The frame prefix of a costume's clip for an action, as the hero and the menu fetch it.
std::string clipOf(Costume costume, HeroAction action);
/// The frame prefix of a buff's icon.
std::string iconOf(Buff buff);

/// The three allies stand in the order of HeroId.
enum class Ally { none, zu, vo, ka };

/// Not for `none`.
constexpr HeroId heroOf(Ally ally) {
    return fromNumber<HeroId>(static_cast<int>(ally));
}

/// The player's character. It only moves itself vertically and never stops a fall: the level scene lands it.
class Hero : public display::Container {
public:
    using Clips = ClipSet<HeroAction>;

    /// The hero waits on the first frame of its Start clip until setHeroStart().
    Hero(Costume costume, display::Point position);

    const Costume NAME;
    /// In half hearts.
    int HP = 0;
    /// Changed through changeHeroAction() only.
    HeroAction currentAction = HeroAction::Start;
    Ally callally_hero = Ally::none;

    bool isBlinking = false;
    /// The flickering spell after a revive.
    bool isInvulnerable = false;
    /// The hero is dropping through a platform.
    bool isIgnorePlatform = false;
    bool isInPowerSuit = false;

    Clips heroArt;

    /// The one timed effect on the hero.
    std::optional<Buff> buff() const { return buff_; }
    bool isFury() const { return buff_ == Buff::Fury; }
    bool isShield() const { return buff_ == Buff::Shield; }
    bool isMagnet() const { return buff_ == Buff::Magnet; }
    bool isScoreBooster() const { return buff_ == Buff::ScoreBooster; }
    bool isPolymorph() const { return buff_ == Buff::Polymorph; }

    /// One frame of motion and of every countdown.
    void animation();

    void changeHeroAction(HeroAction action);
    void setHeroStart();
    void setHeroStartStop() { heroArt[HeroAction::Start]->stop(); }
    void setRun();
    void setJump();
    void setJumpDown();
    void setLand();

    /// Ends the running buff first.
    void setActiveBuff(Buff buff);
    void setDeactiveBuff();

    // The hero takes whatever damage it is given; it is the scene that spares it.
    void setDebuff(double damage);
    void setElectrocuted(double damage);
    void setDeadPoison();
    void setRevive();

    /// Leaving the suit does not show the hero again.
    void setHeroPowerSuitMode(bool on);

    void pauseCurrentAnimation() { heroArt[currentAction]->pause(); }
    void playCurrentAnimation() { heroArt[currentAction]->play(); }

    void initialize() { visible = true; }
    void disposeTemporarily() { visible = false; }

private:
    void createHeroArt();
    /// Full health and no buff, for a new hero and a revived one alike.
    void initHero();
    Clips& allyArt(Ally ally) { return heroArtAlly[heroOf(ally)]; }

    void animateBuff();
    void animateMotion();
    void animateDropThrough();
    void animateRevive();
    void animateBlink();

    void RandomCallAlly();
    void takeDamage(double damage);
    void setBlinking();
    void die();

    EnumArray<HeroId, Clips> heroArtAlly;
    ClipSet<Buff> iconArt;

    std::optional<Buff> buff_;
    double dy = 0;
    int countertimejump = 0;
    int countertimeignoreplatform = 0;
    int countertimebuffactive = 0;
    int countertimeBlinking = 0;
    int countertimereviveinvicibility = 0;
};

} // namespace game
