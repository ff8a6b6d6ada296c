#pragma once

#include "display/Clip.h"
#include "game/database/Ids.h"

/// The small records of LevelScene, one for each concern. Their initial values are those of a new stage.
namespace game {

/// Zu's and Vo's special powers; each runs while its counter is above 0. Ka's belongs to the spawners.
struct SpecialPowers {
    int countertime_rapidshot = 0;
    int countertime_steelstomach = 0;
    /// The extra shots still to follow the last one, and the frames to the next.
    int stage_rapidshot_count = 0;
    int stage_rapidshot_innertime = 0;

    bool rapidShot() const { return countertime_rapidshot > 0; }
    bool steelStomach() const { return countertime_steelstomach > 0; }
};

struct SuitRide {
    /// The suit dashes ahead, drifts back to its place, and only then can shoot.
    enum class Phase { Dash, Drift, Cruise };

    Phase phase = Phase::Cruise;
    double dx = 0;
    double mapspeed = 0;
    int countertime_accel = 0;
    int countertime_deaccel = 0;
    int countertime_life = 0;
};

/// The units scrolled since the last metre and since the last point of score.
struct Odometer {
    double meter_distance = 0;
    double score_distance = 0;
};

struct NewsState {
    int countertime_spawnrandomnews = 0;
    /// From 1 to 3. Each roll that brings no news raises it, and with it the chance of the next.
    int spawnrandomnews_level = 1;
    int countertime_globalbufftime = 0;
    bool weapon_jammed = false;
};

struct GameOverZoom {
    /// The frames left of the wait before the zoom, and of the zoom.
    int countertime_delaygameover = 0;
    int countertime_gameover = 0;
    double dx_GameOver = 0;
    double dy_GameOver = 0;
};

struct StageExit {
    /// From now on nothing hurts the hero, and the controls are ignored.
    bool TeleporterExist = false;
    /// The hero has stepped in.
    bool ActivateTeleporter = false;
    double teleporter_maxspeed = 0;

    display::Clip* teleporter_off = nullptr;
    display::Clip* teleporter_on = nullptr;
    display::Clip* teleporter_effect = nullptr;
};

GAME_IDS(TutorialStep, Intro_1, Intro_2, Intro_3, Move_1, Move_2, Move_3, PowerSuit_1);

struct TutorialState {
    TutorialStep tutorial_sequence = TutorialStep::Intro_1;
    /// The frames until the next step opens by itself.
    int countertime_tutorial_sequence = 0;
};

} // namespace game
