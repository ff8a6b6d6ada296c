/*
 * Gathers the asset names in one place, as constants where the name is fixed and as functions
 * where it depends on a hero, costume, stage or kind. The constants are views of string literals,
 * so they stay valid for the whole run and can be stored freely. The functions return strings that
 * own their text, so a Name made from such a result must not outlive it. A caller takes a folder
 * from the first group and a picture, clip or sound name from the later ones. The strings have to
 * match the assets letter for letter, including odd spellings.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/database/Ids.h"

/// The name of every folder, picture, clip and sound that the game fetches. The name of a clip is the whole
/// prefix of its frames, ready for getTextures().
namespace game::NameListDB {

using Name = std::string_view;

// The folder constants have no slash at the end, FOLDER_LOADING excepted, and neither do the
// results of the folder functions. Code that joins a folder and a file name has to supply the
// slash itself.
inline constexpr Name FOLDER_SOUND = "assets_sound";
// This one already ends in a slash, so adding another while joining would give "assets_loading//".
inline constexpr Name FOLDER_LOADING = "assets_loading/";
inline constexpr Name FOLDER_DAILYLOGIN = "assets_dailylogin";
inline constexpr Name FOLDER_INTRO = "assets_intro";
inline constexpr Name FOLDER_TITLE = "assets_title";
inline constexpr Name FOLDER_MENU = "assets_menu";
// The power suit lives beside the heroes' folders. Its clips are named with actorClip(), but
// actorFolder("PowerSuit") would give "assets_level/actor/powersuit", which is a different path.
inline constexpr Name FOLDER_POWERSUIT = "assets_level/hero/powersuit";
inline constexpr Name FOLDER_PROJECTILES = "assets_level/hero/projectiles";
inline constexpr Name FOLDER_UI = "assets_level/ui";
// This folder and the next two sit directly under the background folder and have no scale in their
// path, unlike the results of stageFolder().
inline constexpr Name FOLDER_MISC = "assets_level/background/misc";
inline constexpr Name FOLDER_GAMEOVER = "assets_level/background/gameover";
inline constexpr Name FOLDER_PAUSE = "assets_level/background/pause";
// The outfit is a folder inside the hero's folder: Zu_King gives "assets_level/hero/zu/king".
std::string costumeFolder(Costume costume);
/// `kind` is in any case: "NeedleTrap" or "needletrap".
std::string actorFolder(Name kind);
// The scale comes before the stage in the path, the reverse of the argument order: (Stage_1, 2)
// gives "assets_level/background/2x/1".
std::string stageFolder(StageId stage, int scaleFactor);

// Sounds.
inline constexpr Name BGM_MENU = "bgm_menu";
inline constexpr Name BGM_LEVEL = "bgm_level";
inline constexpr Name BGM_COMBOTIME = "bgm_combotime";
// Element type and size are deduced from the list. A new track has to be added here as well as
// above, or code that walks this array will not meet it.
inline constexpr std::array kMusic{BGM_MENU, BGM_LEVEL, BGM_COMBOTIME};

// Each effect below is listed a second time in kEffects. A constant that is left out there still
// compiles, so nothing points out the omission.
inline constexpr Name SFX_POLYMORPH = "sfx_polymorph";
inline constexpr Name SFX_POWERSUITATTACK = "sfx_powersuitattack";
inline constexpr Name SFX_POWERSUITSTART = "sfx_powersuitstart";
inline constexpr Name SFX_GOTHIT = "sfx_gothit";
inline constexpr Name SFX_SHOTNORMAL = "sfx_shotnormal";
inline constexpr Name SFX_EXPLOSION = "sfx_explosion";
inline constexpr Name SFX_COIN = "sfx_coin";
inline constexpr Name SFX_JUMP = "sfx_jump";
inline constexpr Name SFX_CLICK = "sfx_click";
inline constexpr Name SFX_POWERUP = "sfx_powerup";
inline constexpr Name SFX_BUYCOSTUME = "sfx_buycostume";
inline constexpr Name SFX_LEVELUP = "sfx_levelup";
inline constexpr Name SFX_ZU = "sfx_zu";
// The order follows the constants above, and the size is deduced, so an added entry needs no count
// to be changed.
inline constexpr std::array kEffects{SFX_POLYMORPH,  SFX_POWERSUITATTACK, SFX_POWERSUITSTART, SFX_GOTHIT,
                                     SFX_SHOTNORMAL, SFX_EXPLOSION,       SFX_COIN,           SFX_JUMP,
                                     SFX_CLICK,      SFX_POWERUP,         SFX_BUYCOSTUME,     SFX_LEVELUP,
                                     SFX_ZU};

// The logo, the loading overlay and the title.
inline constexpr Name UI_SHADOW = "shadow";
// The underscore at the end belongs to the name: it is a clip's prefix, and the rest of a frame's
// name follows directly after it.
inline constexpr Name UI_LOMARUINTRO = "lomaruintro_";
inline constexpr Name UI_BG_PRELOADER = "bg_preloader";
inline constexpr Name UI_PRELOADER = "preloader_";
inline constexpr Name TITLEMENU = "titlemenu";
// The element type is spelled out because deduction from bare literals would give an array of
// const char* instead of Name. The numbering runs on in COMIC_ENDING, which starts at "comic5".
inline constexpr std::array<Name, 4> COMIC_INTRO{"comic1", "comic2", "comic3", "comic4"};
inline constexpr Name UI_LOMARU_LOGO_FACEBOOK = "lomaru_logo_facebook";
inline constexpr Name UI_BG_EXITGAME = "bg_exitgame";
inline constexpr Name UI_BTN_YES = "btn_yes";
inline constexpr Name UI_BTN_NO = "btn_no";
inline constexpr Name UI_BTN_SIGNINGOOGLE = "btn_signingoogle";
inline constexpr Name UI_BTN_SIGNINGUEST = "btn_signinguest";
inline constexpr Name UI_BG_DAILYLOGIN = "bg_dailylogin";
inline constexpr Name UI_DAILYLOGIN_IDLE = "dailylogin_idle";
inline constexpr Name UI_DAILYLOGIN_ANIMATION = "dailylogin_animation";
inline constexpr Name UI_DAILYLOGIN_BG = "dailylogin_bg";
inline constexpr Name UI_DAILYLOGIN_REWARD_LOW = "dailylogin_reward_low";
inline constexpr Name UI_DAILYLOGIN_REWARD_MEDIUM = "dailylogin_reward_medium";
inline constexpr Name UI_DAILYLOGIN_REWARD_HIGH = "dailylogin_reward_high";

// The menu's pictures.
inline constexpr Name UI_MENU_BG_MENU = "bg_menu";
inline constexpr Name UI_MENU_BG_HOME = "bg_home";
inline constexpr Name UI_MENU_BG_CHARACTER = "bg_character";
inline constexpr Name UI_MENU_BG_POWERUP = "bg_powerup";
inline constexpr Name UI_MENU_BG_CUSTOMIZE = "bg_customize";
inline constexpr Name UI_MENU_BG_SETTING = "bg_setting";
inline constexpr Name UI_MENU_BTN_TOP_HOME = "btn_top_home";
inline constexpr Name UI_MENU_BTN_TOP_CHARACTER = "btn_top_character";
inline constexpr Name UI_MENU_BTN_TOP_CUSTOMIZE = "btn_top_customize";
inline constexpr Name UI_MENU_BTN_TOP_POWERUP = "btn_top_powerup";
inline constexpr Name UI_MENU_BTN_TOP_SETTING = "btn_top_setting";
inline constexpr Name UI_MENU_BTN_ESCAPE = "btn_escape";
inline constexpr Name UI_MENU_ICON_EXCLAMATION = "icon_exclamationmark";
// The single p is part of the string, here and in UI_MENU_BTN_EQUIPED. Changing it in the code
// alone would ask for a different picture.
inline constexpr Name UI_MENU_ICON_EQUIPED = "icon_equiped";
// The menu's hearts are spelled with an underscore, the level's without one ("heartfull"), so the
// two sets of constants are not interchangeable.
inline constexpr Name UI_MENU_HEART_FULL = "heart_full";
inline constexpr Name UI_MENU_HEART_HALF = "heart_half";
inline constexpr Name UI_MENU_STAR_FULL = "star_full";
inline constexpr Name UI_MENU_STAR_HALF = "star_half";
inline constexpr Name UI_MENU_MISSION = "menu_mission";
inline constexpr Name UI_MENU_FAILED_IDLE = "menu_failed_idle";
inline constexpr Name UI_MENU_CLEAR_IDLE = "menu_clear_idle";
inline constexpr Name UI_MENU_COSTUME_LOCKED = "costume_locked";
// The on and off looks of a button are two separate pictures, so the caller has to choose one of
// the two constants. For costume buttons menuCostumeButton() makes that choice from a bool.
inline constexpr Name UI_MENU_BTN_BUY_ON = "btn_buy_on";
inline constexpr Name UI_MENU_BTN_BUY_OFF = "btn_buy_off";
inline constexpr Name UI_MENU_BTN_EQUIP = "btn_equip";
inline constexpr Name UI_MENU_BTN_EQUIPED = "btn_equiped";
inline constexpr Name UI_MENU_BTN_UPGRADE_ON = "btn_upgrade_on";
inline constexpr Name UI_MENU_BTN_UPGRADE_OFF = "btn_upgrade_off";
inline constexpr Name UI_MENU_BTN_LEVELUP_ON = "btn_levelup_on";
inline constexpr Name UI_MENU_BTN_LEVELUP_OFF = "btn_levelup_off";
// The string has no "btn_" in it, although the constant's name does. Search the assets for the
// string, not for the constant.
inline constexpr Name UI_MENU_BTN_SELECT_POWERUP = "select_powerup";
inline constexpr Name UI_MENU_BTN_ACHIEVEMENT = "btn_achievement";
inline constexpr Name UI_MENU_BTN_LEADERBOARD = "btn_leaderboard";
inline constexpr Name UI_MENU_BTN_ARROW_BLUE = "btn_arrow_blue";
// This is also the beginning of the three PARTICLE_TELEPORTER names, so used as a prefix it would
// cover those as well.
inline constexpr Name UI_MENU_TELEPORTER = "teleporter";
// These two are single pictures. The similar UI_MENU_SCIENTIST is a clip and starts with "menu_",
// so the names do not overlap.
inline constexpr Name UI_MENU_SCIENTIST_1 = "scientist_1";
inline constexpr Name UI_MENU_SCIENTIST_2 = "scientist_2";
inline constexpr Name UI_MENU_BG_SELECTSTAGE = "bg_selectstage";
inline constexpr Name UI_MENU_SELECTSTAGE_SELECTED = "selectstage_selected";
inline constexpr Name UI_MENU_SELECTSTAGE_NOTENOUGHCHIPS = "selectstage_notenoughchips";
inline constexpr Name UI_MENU_SELECTSTAGE_LOCKED = "selectstage_locked";
inline constexpr Name UI_MENU_SELECTSTAGE_BTNGO = "selectstage_btngo";
inline constexpr Name UI_MENU_SELECTSTAGE_BTNCLOSE = "selectstage_btnclose";
inline constexpr Name UI_FACEBOOK_BG = "bg_facebookpage";
inline constexpr Name UI_ADS_BTN_CLOSE = "ads_btn_close";
inline constexpr Name UI_ADS_BTN_FACEBOOK = "ads_btn_facebook";
inline constexpr Name UI_ADS_BTN_TWITTER = "ads_btn_twitter";
inline constexpr Name UI_BG_VIDEOADS = "bg_videoads";
inline constexpr Name UI_ADS_BTN_PLAYVIDEO = "btn_playvideo";
// A default costume is named after its hero, the others after their outfit alone. Two heroes with
// an equally named outfit would therefore share a portrait, so new outfit names should be unique
// across heroes.
std::string menuPortrait(Costume costume);
// Default costumes share one pair of buttons, "btn_customize_normal_on" and
// "btn_customize_normal_off". The others use the outfit: (Zu_King, false) gives
// "btn_customize_king_off".
std::string menuCostumeButton(Costume costume, bool on);
// This name and that of menuWeapon() depend on the hero only, so a change of costume does not
// change either picture.
std::string menuCharacter(HeroId hero);
std::string menuWeapon(HeroId hero);
// The button starts with "powerup_" and the gauge with "menu_powerup_": for Shield they are
// "powerup_shield" and "menu_powerup_shield_empty".
std::string menuPowerUpButton(PowerUp type);
/// The empty gauge, or the one at its maximum.
std::string menuPowerUpGauge(PowerUp type, bool max);

// The menu's clips. It also has every costume's run clip.
inline constexpr Name UI_MENU_FAILED_ANIMATION = "menu_failed_animation_";
// The trailing underscore keeps this clip's prefix distinct from the still picture
// UI_MENU_CLEAR_IDLE, with which it shares the beginning "menu_clear_".
inline constexpr Name UI_MENU_CLEAR_ANIMATION = "menu_clear_animation_";
inline constexpr Name UI_MENU_LEVELUP = "menu_levelup_";
inline constexpr Name UI_MENU_COSTUMEUNLOCKED = "menu_costumeunlocked_";
inline constexpr Name UI_MENU_BLUP = "menu_blup_";
inline constexpr Name UI_MENU_LIGHT = "menu_light_";
inline constexpr Name UI_MENU_RECTANGLE = "menu_rectangle_";
inline constexpr Name UI_MENU_TEXT = "menu_text_";
inline constexpr Name UI_MENU_SCIENTIST = "menu_scientist_";
// This name and the next have no underscore at the end, unlike the clips above. Do not assume a
// separator when working with them as prefixes.
inline constexpr Name UI_MENU_BONUSCOIN = "menu_bonuscoin";
inline constexpr Name UI_MENU_BTN_ADS = "btn_ads";

// Pictures of both the menu and the level.
inline constexpr Name UI_BTN_GREEN_OFF = "btn_green_off";
// Colour and state are both part of the name, so green and red with on and off make four pictures.
inline constexpr Name UI_BTN_GREEN_ON = "btn_green_on";
inline constexpr Name UI_BTN_RED_OFF = "btn_red_off";
inline constexpr Name UI_BTN_RED_ON = "btn_red_on";
inline constexpr Name UI_TUTORIAL_BOX_4 = "tutorial_box_4";
inline constexpr Name UI_TUTORIAL_ARROW_LEFT = "tutorial_arrow_left";
inline constexpr Name UI_TUTORIAL_ARROW_RIGHT = "tutorial_arrow_right";
inline constexpr Name UI_TUTORIAL_ARROW_DOWN = "tutorial_arrow_down";
inline constexpr Name UI_TUTORIAL_BOX_CLICK = "tutorial_box_click";

// The level's panels; of these only the progress bar is a clip.
inline constexpr Name UI_BACKGROUND = "background";
inline constexpr Name UI_BG_PAUSE = "bg_pause";
inline constexpr Name UI_BTN_HOME = "btn_home";
inline constexpr Name UI_BTN_RESUME = "btn_resume";
inline constexpr Name UI_BG_BACKTOMENU = "bg_backtomenu";
inline constexpr Name UI_BG_GAMEOVER = "bg_gameover";
inline constexpr Name UI_BTN_REVIVE_ON = "btn_revive_on";
inline constexpr Name UI_BTN_REVIVE_OFF = "btn_revive_off";
// The text equals that of UI_MENU_MISSION. If the picture is renamed, both constants have to
// change.
inline constexpr Name UI_MISSION = "menu_mission";
inline constexpr Name UI_PROGRESSBAR = "progressbar";
inline constexpr Name UI_LOMARULOGO = "lomarulogo";
// Continues the numbering of COMIC_INTRO, so a page added to the intro as "comic5" would clash
// with the first page here.
inline constexpr std::array<Name, 4> COMIC_ENDING{"comic5", "comic6", "comic7", "comic8"};

// The pictures of the level's interface.
inline constexpr Name UI_HEARTHALF = "hearthalf";
inline constexpr Name UI_HEARTFULL = "heartfull";
inline constexpr Name UI_BOTTOMLEFT = "bottomleft";
inline constexpr Name UI_BOTTOMRIGHT = "bottomright";
inline constexpr Name UI_UPPERLEFT1 = "upperleft1";
inline constexpr Name UI_UPPERLEFT2 = "upperleft2";
inline constexpr Name UI_UPPERRIGHT1 = "upperright1";
inline constexpr Name UI_UPPERRIGHT2 = "upperright2";

// The clips of the level's interface.
inline constexpr Name UI_BTN_ACTION1 = "btn_action1";
inline constexpr Name UI_BTN_ACTION2 = "btn_action2";
inline constexpr Name UI_BTN_ACTION3_SPECIAL = "btn_action3_special";
inline constexpr Name UI_BTN_PAUSE = "btn_pause";
inline constexpr Name UI_BTN_ARROW = "btn_arrow";
inline constexpr Name UI_COMBOCOUNTEREMPTY = "combocounterempty";
inline constexpr Name UI_COMBOCOUNTERFULL = "combocounterfull";
inline constexpr Name UI_COMBOFLASH = "comboflash";
inline constexpr Name UI_EFFECTFLASH = "effectflash";
// The three parts of this text are separate clips, and the news below is split likewise. No part's
// name is the beginning of another, so each prefix picks out one part.
inline constexpr Name UI_TEXTCOMBOTIME_START = "textcombotime_start";
inline constexpr Name UI_TEXTCOMBOTIME_MIDDLE = "textcombotime_middle";
inline constexpr Name UI_TEXTCOMBOTIME_END = "textcombotime_end";
inline constexpr Name UI_NEWS_START = "news_start";
inline constexpr Name UI_NEWS_MIDDLE = "news_middle";
inline constexpr Name UI_NEWS_END = "news_end";
inline constexpr Name UI_BOXSTART = "boxstart";
// The digit here is part of the clip's own name and not a frame number. Shortening the prefix to
// "start_" would mix the four clips together.
inline constexpr Name UI_START_1 = "start_1";
inline constexpr Name UI_START_2 = "start_2";
inline constexpr Name UI_START_3 = "start_3";
inline constexpr Name UI_START_GO = "start_go";
inline constexpr Name PARTICLE_TELEPORTER_ON = "teleporter_on";
inline constexpr Name PARTICLE_TELEPORTER_OFF = "teleporter_off";
inline constexpr Name PARTICLE_TELEPORTER_EFFECT = "teleporter_effect";

// The families of the level's objects and scenery. Kinds and actions are given as their ids are spelled.

/// (Zu_Robin, "Run") gives "zuRobbin_Run_".
std::string heroClip(Costume costume, Name action);
/// ("NeedleTrap", "Idle") gives "needletrap_Idle_", and ("PowerSuit", "Run") gives "powersuit_Run_".
std::string actorClip(Name kind, Name action);
/// "coin_1" gives "coin_1_". Buff icons are named in the same way.
std::string particleClip(Name kind);
/// "DarkBlue" gives "platform_darkblue".
std::string platformPicture(Name kind);
/// (Stage_1, "layer2_shark") gives "bg1_layer2_shark".
std::string stagePicture(StageId stage, Name piece);

} // namespace game::NameListDB
