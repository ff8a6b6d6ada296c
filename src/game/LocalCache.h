#pragma once

#include "platform/Calendar.h"
#include "platform/RecordStore.h"

namespace game {

/// Copies the saved values of GameDB to and from the record "Brakko_saves", one JSON object with one key to a
/// line.
class LocalCache {
public:
    LocalCache(platform::RecordStore& store, const platform::Calendar& calendar)
        : store_(store), calendar_(calendar) {}

    /// Loads the record, or sets up a new game when there is none. Nothing is written.
    void initialize();

    /// A key that is missing, mistyped or out of range takes its new-game value; one that was there is named
    /// on stderr, and the record is copied aside before a save replaces it. A record that does not parse is
    /// set aside, and the lines that still hold a key and its value are loaded. Returns false, with GameDB
    /// untouched, when there is no saved game to load.
    bool getData();
    void flushData();
    void setNewGame();
    void clearData();

private:
    platform::RecordStore& store_;
    const platform::Calendar& calendar_;
};

} // namespace game
