#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

/// Declares a set of ids, an enum class whose names take no values of their own, in any namespace, and counts
/// it from the same list of names, so that a name added to the list is counted as well.
#define GAME_IDS(Name, ...)                                     \
    enum class Name { __VA_ARGS__ };                            \
    constexpr std::size_t idCount(Name*) {                      \
        using enum Name;                                        \
        return std::initializer_list<Name>{__VA_ARGS__}.size(); \
    }                                                           \
    static_assert(idCount(static_cast<Name*>(nullptr)) > 0, "a set of ids has at least one name")

/// How many values a set of ids declared with GAME_IDS has.
template <class Id>
inline constexpr std::size_t kCount = idCount(static_cast<Id*>(nullptr));

GAME_IDS(HeroId, Zu, Vo, Ka);

/// Each hero's costumes stand together, in the order of their prices.
GAME_IDS(Costume, Zu_Default, Zu_Clown, Zu_King, Zu_Robin, Vo_Default, Vo_Bear, Vo_Lion, Vo_Gorilla,
         Ka_Default, Ka_Police, Ka_Robber, Ka_Guerilla);

GAME_IDS(PowerUp, Shield, Fury, Magnet, PowerSuit, CallAlly, Polymorph, ScoreBooster, DeadlyBullet);
GAME_IDS(StageId, Stage_1, Stage_2, Stage_3, Stage_4, Stage_5);
GAME_IDS(Scenario, Scenario_Tutorial_1, Scenario_LowRisk, Scenario_MediumRisk, Scenario_HighRisk);
GAME_IDS(CoinLevel, Coin_Level_1, Coin_Level_2, Coin_Level_3, Coin_Level_4);

/// The tier of a mission. The three mission slots hold one tier each, so it names a slot as well.
GAME_IDS(Risk, Lowrisk, Mediumrisk, Highrisk);
/// What a mission counts; these are the kinds 1 to 7.
GAME_IDS(MissionKind, SpareScientists, KnockOutGuards, CollectChips, RunMetres, FeverTimes, AvoidTraps, Jump);

struct MissionType {
    Risk risk{};
    MissionKind kind{};

    bool operator==(const MissionType&) const = default;
};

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

/// One value for each id of a set. A table of values is written in the order of the ids and must name a value
/// for every id: one with a row too few or too many does not compile.
template <class Id, class T>
struct EnumArray {
    T values[kCount<Id>]{};

    /// Every value is T's default.
    constexpr EnumArray() = default;

    /// Not explicit, since a table is written as a braced list of its rows.
    template <std::size_t Rows>
    constexpr EnumArray(const T (&rows)[Rows]) : EnumArray(rows, std::make_index_sequence<Rows>{}) {
        static_assert(Rows == kCount<Id>, "a table keyed by ids has exactly one row for each id");
    }

    constexpr T& operator[](Id id) { return values[indexOf(id)]; }
    constexpr const T& operator[](Id id) const { return values[indexOf(id)]; }

    constexpr T* begin() { return values; }
    constexpr T* end() { return values + kCount<Id>; }
    constexpr const T* begin() const { return values; }
    constexpr const T* end() const { return values + kCount<Id>; }

    bool operator==(const EnumArray&) const = default;

private:
    template <std::size_t Rows, std::size_t... Index>
    constexpr EnumArray(const T (&rows)[Rows], std::index_sequence<Index...>) : values{rows[Index]...} {}
};

/// Whether a list names every id of its set once, in any order, apart from those left out, which it must not
/// name at all.
template <class Id, std::size_t N>
constexpr bool namesEachIdOnce(const std::array<Id, N>& ids, std::initializer_list<Id> leftOut = {}) {
    EnumArray<Id, int> times{};
    for (const Id id : ids) {
        if (indexOf(id) >= kCount<Id>) return false;
        ++times[id];
    }
    for (const Id id : kAll<Id>) {
        const int expected = std::ranges::count(leftOut, id) > 0 ? 0 : 1;
        if (times[id] != expected) return false;
    }
    return true;
}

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
