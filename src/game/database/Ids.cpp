/*
 * Turns ids into their texts through tables indexed by id, and finds a costume again from its
 * text.
 */
#include "game/database/Ids.h"

namespace game {

std::string_view toText(HeroId hero) {
    static constexpr EnumArray<HeroId, std::string_view> kTexts{{"Zu", "Vo", "Ka"}};
    return kTexts[hero];
}

std::string_view toText(Costume costume) {
    // Rows must keep the order of Costume: a wrong count does not compile, but two swapped rows
    // would.
    static constexpr EnumArray<Costume, std::string_view> kTexts{
        {"Zu_Default", "Zu_Clown", "Zu_King", "Zu_Robin", "Vo_Default", "Vo_Bear", "Vo_Lion", "Vo_Gorilla",
         "Ka_Default", "Ka_Police", "Ka_Robber", "Ka_Guerilla"}};
    return kTexts[costume];
}

std::string_view toText(PowerUp powerUp) {
    static constexpr EnumArray<PowerUp, std::string_view> kTexts{
        {"Shield", "Fury", "Magnet", "PowerSuit", "CallAlly", "Polymorph", "ScoreBooster", "DeadlyBullet"}};
    return kTexts[powerUp];
}

std::optional<Costume> costumeFromText(std::string_view text) {
    for (const Costume costume : kAll<Costume>) {
        // The match is exact, case included: "Zu_King" is found, "zu_king" gives nullopt.
        if (toText(costume) == text) return costume;
    }
    return std::nullopt;
}

} // namespace game
