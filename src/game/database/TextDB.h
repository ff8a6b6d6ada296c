/*
 * Declares the access to the random news and holds the fixed tutorial and help texts itself. News
 * goes by id: one call draws it, and two others turn it into a line and a duration. The tutorial
 * texts are separate constants, numbered in the order of their sequence. They are compiled into
 * each file that includes them, whereas the tips are defined once, in the source file.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/database/Ids.h"

/// The running texts: the laboratory's news, the two tutorials and the tips.
namespace game::TextDB {

/// The news lines have the ids 1 to this.
inline constexpr int kNewsCount = 41;

// The lengths are names only; no number of seconds is attached to them here.
GAME_IDS(NewsTime, Short, Medium, Long);

// Draw once and reuse the id, since a second draw could pair one line with the duration of
// another.
int getRandomTextID();
std::string_view getRandomDoctorName();
std::string_view getRandomFemaleName();
/// A line that pages somebody gets a freshly drawn name each time. Empty for an unknown id.
std::string getRandomText(int id);
// Holds no value for an unknown id, so test the result before reading it.
std::optional<NewsTime> getRandomTextTime(int id);

// The size is part of the type, so the definition has to be changed along with it.
extern const std::array<std::string_view, 20> LOADING_TIPS;

inline constexpr std::string_view TUTORIAL_SEQUENCE_INTRO_1 =
    "Hey guys, let's create havoc here before we escape.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_INTRO_2 = "See that powerup over there? Let's try it!";
inline constexpr std::string_view TUTORIAL_SEQUENCE_INTRO_3 = "Woah, this is awesome!";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MOVE_1 = "Press up or down to change between line.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MOVE_2 = "Press action to shoot.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MOVE_3 = "Now let's try with real target.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_POWERSUIT_1 =
    "U-oh, I think the battery is dead. Let's do our best to reach the exit.";

// The compiler joins the two literals without a gap, so the space after "coin" has to stay.
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_HOME_1 =
    "This is our secret base. We can see the current missions here. Try to complete it to get coin "
    "multiplier exp.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_HOME_2 = "Next character menu.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_CHARACTER_1 =
    "We can change character and upgrade character here.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_CHARACTER_2 = "Next customize menu.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_CUSTOMIZE_1 =
    "We can change our costume here. Wearing costume give some bonus.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_CUSTOMIZE_2 = "Next powerup menu.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_POWERUP_1 =
    "We can upgrade our powerup here. Increasing their duration and spawn rates.";
inline constexpr std::string_view TUTORIAL_SEQUENCE_MENU_POWERUP_2 =
    "Okay, now let's back to home menu and do some action!";

/// The pages of the setting page's tips.
inline constexpr std::array<std::string_view, 7> MENU_HELP{
    "You can choose between 3 characters with different characteristic.",
    "Zu has the highest firing rate but medium health and power.",
    "Vo has the highest health.",
    "Ka has the highest power and range.",
    "Shooting scientists is best for accumulating combo point. Fill the combo bar and you will get bonus.",
    "Upgrade powerup to increase their duration and spawn rates.",
    "You unlock next stage after you reach the teleporter in the stage.",
};

} // namespace game::TextDB
