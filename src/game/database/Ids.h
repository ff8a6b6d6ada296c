#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

enum class HeroId { Zu, Vo, Ka };

/// Each hero's costumes stand together, in the order of their prices.
enum class Costume {
    Zu_Default,
    Zu_Clown,
    Zu_King,
    Zu_Robin,
    Vo_Default,
    Vo_Bear,
    Vo_Lion,
    Vo_Gorilla,
    Ka_Default,
    Ka_Police,
    Ka_Robber,
    Ka_Guerilla,
};

enum class PowerUp { Shield, Fury, Magnet, PowerSuit, CallAlly, Polymorph, ScoreBooster, DeadlyBullet };
enum class StageId { Stage_1, Stage_2, Stage_3, Stage_4, Stage_5 };
enum class Scenario { Scenario_Tutorial_1, Scenario_LowRisk, Scenario_MediumRisk, Scenario_HighRisk };
enum class CoinLevel { Coin_Level_1, Coin_Level_2, Coin_Level_3, Coin_Level_4 };

/// The tier of a mission. The three mission slots hold one tier each, so it names a slot as well.
enum class Risk { Lowrisk, Mediumrisk, Highrisk };
/// What a mission counts; these are the kinds 1 to 7.
enum class MissionKind {
    SpareScientists,
    KnockOutGuards,
    CollectChips,
    RunMetres,
    FeverTimes,
    AvoidTraps,
    Jump
};

struct MissionType {
    Risk risk{};
    MissionKind kind{};

    bool operator==(const MissionType&) const = default;
};

/// How many values a set of ids has.
template <class Id>
inline constexpr std::size_t kCount = 0;
template <>
inline constexpr std::size_t kCount<HeroId> = 3;
template <>
inline constexpr std::size_t kCount<Costume> = 12;
template <>
inline constexpr std::size_t kCount<PowerUp> = 8;
template <>
inline constexpr std::size_t kCount<StageId> = 5;
template <>
inline constexpr std::size_t kCount<Scenario> = 4;
template <>
inline constexpr std::size_t kCount<CoinLevel> = 4;
template <>
inline constexpr std::size_t kCount<Risk> = 3;
template <>
inline constexpr std::size_t kCount<MissionKind> = 7;

template <class Id>
constexpr std::size_t indexOf(Id id) {
    return static_cast<std::size_t>(id);
}

/// The number that the player knows an id by: 1 for Stage_1.
template <class Id>
constexpr int numberOf(Id id) {
    return static_cast<int>(id) + 1;
}

template <class Id>
constexpr Id fromNumber(int number) {
    return static_cast<Id>(number - 1);
}

/// Every value of a set of ids, in order.
template <class Id>
inline constexpr auto kAll = [] {
    std::array<Id, kCount<Id>> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<Id>(i);
    return ids;
}();

/// One value for each id of a set.
template <class Id, class T>
struct EnumArray {
    T values[kCount<Id>]{};

    constexpr T& operator[](Id id) { return values[indexOf(id)]; }
    constexpr const T& operator[](Id id) const { return values[indexOf(id)]; }

    constexpr T* begin() { return values; }
    constexpr T* end() { return values + kCount<Id>; }
    constexpr const T* begin() const { return values; }
    constexpr const T* end() const { return values + kCount<Id>; }

    bool operator==(const EnumArray&) const = default;
};

inline constexpr std::size_t kCostumesPerHero = kCount<Costume> / kCount<HeroId>;

constexpr HeroId heroOf(Costume costume) {
    return static_cast<HeroId>(indexOf(costume) / kCostumesPerHero);
}

/// The default costume first.
constexpr std::array<Costume, kCostumesPerHero> costumesOf(HeroId hero) {
    std::array<Costume, kCostumesPerHero> costumes{};
    for (std::size_t i = 0; i < costumes.size(); ++i) {
        costumes[i] = kAll<Costume>[indexOf(hero) * kCostumesPerHero + i];
    }
    return costumes;
}

constexpr Costume defaultCostume(HeroId hero) {
    return costumesOf(hero).front();
}

constexpr bool isDefault(Costume costume) {
    return costume == defaultCostume(heroOf(costume));
}

std::string_view toText(HeroId hero);
std::string_view toText(Costume costume);
std::string_view toText(PowerUp powerUp);
std::optional<Costume> costumeFromText(std::string_view text);

} // namespace game
