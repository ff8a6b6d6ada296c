/*
 * Checks the pattern catalogues as data: the number and slots of each pattern, the family it ends
 * with, the lists of patterns that follow each exit, and the tiles at the slots. The tests loop
 * over one shared table. Known exceptions are written out as exact lists, so a new one fails, and
 * so does one that has gone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/scenes/level/terrain/Catalogue.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Named {
    const char* name;
    const Catalogue& catalogue;
    // Counts the empty pattern too. The loops unpack the fields by position, so their order
    // matters.
    std::size_t size;
};

const Named kCatalogues[] = {
    {"Normal", kNormalCatalogue, 81},
    {"Trap", kTrapCatalogue, 41},
    {"Normal_2", kNormal2Catalogue, 81},
};

TEST(Catalogue, PatternsStandAtTheirNumbersAndAllButTheEmptyOneHaveCoinsAndOneCatSlot) {
    for (const auto& [name, catalogue, size] : kCatalogues) {
        ASSERT_EQ(catalogue.patterns.size(), size) << name;
        for (int number = 0; const Pattern& pattern : catalogue.patterns) {
            SCOPED_TRACE(fmt::format("{} {}", name, number));
            // The trace above reads the number before this line raises it, so both speak of the
            // same pattern.
            EXPECT_EQ(pattern.number, number++);
            EXPECT_EQ(pattern.coins.empty(), pattern.number == kEmptyPattern);
            EXPECT_EQ(pattern.catArmy.size(), pattern.number == kEmptyPattern ? 0U : 1U);
            EXPECT_LE(pattern.stands.size(), 2U);
        }
    }
}

TEST(Catalogue, TheExitIsTheFamilyOfTheLastColumn) {
    std::array<int, 4> exits{};
    for (const Pattern& pattern : kNormalCatalogue.patterns) ++exits[static_cast<int>(pattern.exit())];
    // In the order of the enumerators' values; the four counts add up to the 81 patterns of
    // Normal.
    EXPECT_THAT(exits, ElementsAre(18, 20, 28, 15));

    for (const Named& named : kCatalogues) {
        EXPECT_EQ(named.catalogue.patterns[kEmptyPattern].exit(), Family::StartingPoint) << named.name;
        EXPECT_EQ(named.catalogue.patterns[kFeverPattern].exit(), Family::Both) << named.name;
    }
}

TEST(Catalogue, AnExitIsFollowedByEachPatternThatJoinsItOnceAndByNoOther) {
    const std::pair<Family, const char*> families[] = {{Family::StartingPoint, "StartingPoint"},
                                                       {Family::Upper, "Upper"},
                                                       {Family::Lower, "Lower"},
                                                       {Family::Both, "Both"}};
    std::vector<std::string> unlisted;
    for (const auto& [name, catalogue, size] : kCatalogues) {
        for (const auto& [exit, exitName] : families) {
            std::size_t listed = 0;
            for (const Pattern& pattern : catalogue.patterns) {
                const Family entry = pattern.family(1);
                // The exception goes one way: a StartingPoint exit accepts a Lower entry, but a
                // Lower exit does not accept a StartingPoint entry.
                const bool joins = entry == exit || (exit == Family::StartingPoint && entry == Family::Lower);
                if (!joins) continue;
                if (std::ranges::count(catalogue.successorsOf(exit), pattern.number) > 0) {
                    ++listed;
                } else {
                    unlisted.push_back(fmt::format("{} {} after {}", name, pattern.number, exitName));
                }
            }
            // Each joining pattern is counted once, so a list that repeats one, or holds one that
            // does not join, is longer than the count and fails.
            EXPECT_EQ(catalogue.successorsOf(exit).size(), listed) << name << " " << exitName;
        }
    }
    // Normal 28 enters at Lower and so joins two exits; as only its absence after Lower stands
    // here, it must be listed after StartingPoint.
    EXPECT_THAT(unlisted,
                UnorderedElementsAre("Normal 28 after Lower", "Normal 52 after StartingPoint",
                                     "Normal_2 64 after StartingPoint", "Normal_2 65 after StartingPoint",
                                     "Normal_2 79 after StartingPoint", "Normal_2 80 after StartingPoint"));
}

TEST(Catalogue, OnlyTwoSlotsHangInMidAir) {
    std::vector<std::string> hanging;
    for (const auto& [name, catalogue, size] : kCatalogues) {
        for (const Pattern& pattern : catalogue.patterns) {
            for (const Slots& slots : {pattern.traps, pattern.coins, pattern.catArmy, pattern.stands}) {
                for (const Slot slot : slots) {
                    if (slot.line == 3 || pattern.hasTile(slot)) continue;
                    hanging.push_back(
                        fmt::format("{} {} at {}/{}", name, pattern.number, slot.column, slot.line));
                }
            }
        }
    }
    EXPECT_THAT(hanging, ElementsAre("Normal 17 at 5/2", "Normal 38 at 4/1"));
}

} // namespace
} // namespace game
