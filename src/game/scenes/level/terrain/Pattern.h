#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "game/database/Ids.h"

namespace game {

inline constexpr int kPatternColumns = 5;

/// One line of a pattern, written with an X for each column that has a tile: "XX..X".
class Tiles {
public:
    consteval Tiles(const char* text) : text_(text) {
        if (text_.size() != kPatternColumns || text_.find_first_not_of("X.") != std::string_view::npos) {
            throw std::invalid_argument("a line of tiles is five of X and .");
        }
    }

    constexpr bool has(int column) const { return text_[column - 1] == 'X'; }

private:
    std::string_view text_;
};

struct Slot {
    int column = 0;
    /// 1 and 2 are the platform lines, 3 is the floor.
    int line = 0;
};

/// Up to three places of a pattern, each written as column/line: "4/2 3/3".
class Slots {
public:
    static constexpr std::size_t kMost = 3;

    consteval Slots(const char* written) {
        const std::string_view text = written;
        for (std::size_t at = 0; at < text.size(); at += 4) {
            const Slot slot{text.at(at) - '0', text.at(at + 2) - '0'};
            if (slot.column < 1 || slot.column > kPatternColumns || slot.line < 1 || slot.line > 3) {
                throw std::invalid_argument("a place lies outside the pattern");
            }
            slots_.at(size_++) = slot;
        }
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const Slot& operator[](std::size_t index) const { return slots_[index]; }
    constexpr const Slot* begin() const { return slots_.data(); }
    constexpr const Slot* end() const { return slots_.data() + size_; }

private:
    std::array<Slot, kMost> slots_{};
    std::size_t size_ = 0;
};

/// Which lines of a column have a tile: none, the upper, the lower or both.
GAME_IDS(Family, StartingPoint, Upper, Lower, Both);

/// A stretch of terrain five columns long. A mistyped row does not compile.
struct Pattern {
    int number = 0;
    Tiles line1;
    Tiles line2;
    /// The first slot is filled by the first trap draw, and so on; likewise the coin groups.
    Slots traps;
    Slots coins;
    Slots catArmy;
    Slots stands;

    constexpr bool hasTile(Slot slot) const { return (slot.line == 1 ? line1 : line2).has(slot.column); }
    constexpr bool hasDroperPlace() const { return !stands.empty(); }

    constexpr Family family(int column) const {
        if (line1.has(column)) return line2.has(column) ? Family::Both : Family::Upper;
        return line2.has(column) ? Family::Lower : Family::StartingPoint;
    }

    /// The last column decides which patterns can follow, so that the platforms join up.
    constexpr Family exit() const { return family(kPatternColumns); }
};

} // namespace game
