#include "game/LocalCache.h"

#include <cctype>
#include <cmath>
#include <variant>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "game/database/GameDB.h"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kRecordName = "Brakko_saves";
constexpr const char* kMarker = "created";

struct Number {
    int* value;
    int max = std::numeric_limits<int>::max();
    int min = 0;
};

struct Field {
    std::string key;
    std::variant<Number, bool*, Costume*> place;
};

std::string upper(std::string_view text) {
    std::string raised(text);
    for (char& letter : raised) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return raised;
}

std::string unlockedKey(Costume costume) {
    // Stored records spell this one with a double B.
    return fmt::format("HERO_{}_UNLOCKED",
                       costume == Costume::Zu_Robin ? "ZU_ROBBIN" : upper(toText(costume)));
}

std::vector<Field> dateFields(SavedProgress& saved) {
    return {
        {"DATENOW", Number{&saved.DATENOW, 31, 1}},
        {"MONTHNOW", Number{&saved.MONTHNOW, 11}},
        {"YEARNOW", Number{&saved.YEARNOW, 9999, 1000}},
    };
}

std::vector<Field> progressFields(SavedProgress& saved) {
    std::vector<Field> fields{
        {"BONUSCOIN_LEVEL", Number{&saved.BONUSCOIN_LEVEL, kMaxLevel}},
        {"BONUSCOIN_EXPCURRENT", Number{&saved.BONUSCOIN_EXPCURRENT, GameDB.BONUSCOIN_EXPREQUIRED.back()}},
        {"TOTALCOIN", Number{&saved.TOTALCOIN}},
        {"HERO_ACTIVE", &saved.HERO_ACTIVE},
        {"GAMECOMPLETED", &saved.GAMECOMPLETED},
        {"ESCAPECOUNT", Number{&saved.ESCAPECOUNT}},
        {"CHIPCOUNT", Number{&saved.CHIPCOUNT}},
        {"KILLCOUNT", Number{&saved.KILLCOUNT}},
        {"DEATHFROMTRAP", Number{&saved.DEATHFROMTRAP}},
        {"TOTALMISSIONACCOMPLISHED", Number{&saved.TOTALMISSIONACCOMPLISHED}},
        {"FIRSTTIMEPLAY", &saved.FIRSTTIMEPLAY},
        {"FIRSTTIMEPLAY_TUTORIAL_FINISHED", &saved.FIRSTTIMEPLAY_TUTORIAL_FINISHED},
        {"FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED", &saved.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED},
        {"VIDEOPLAYED_DAILY", Number{&saved.VIDEOPLAYED_DAILY}},
        {"ALREADYSHARE_FB_TWITTER", &saved.ALREADYSHARE_FB_TWITTER},
    };
    for (const HeroId hero : kAll<HeroId>) {
        fields.push_back(
            {fmt::format("HERO_{}_LEVEL", upper(toText(hero))), Number{&saved.HERO_LEVEL[hero], kMaxLevel}});
    }
    for (const Costume costume : kAll<Costume>) {
        if (!isDefault(costume)) fields.push_back({unlockedKey(costume), &saved.HERO_UNLOCKED[costume]});
    }
    for (const PowerUp type : kAll<PowerUp>) {
        fields.push_back({fmt::format("POWERUP_{}_LEVEL", upper(toText(type))),
                          Number{&saved.POWERUP_LEVEL[type], kMaxLevel}});
    }
    for (const StageId stage : kAll<StageId>) {
        fields.push_back({fmt::format("STAGE_{}_LOCKED", numberOf(stage)), &saved.STAGE_LOCKED[stage]});
    }
    return fields;
}

bool readInto(Number number, const json& stored) {
    if (!stored.is_number()) return false;
    const double value = stored;
    if (value != std::trunc(value) || value < number.min || value > number.max) return false;
    *number.value = static_cast<int>(value);
    return true;
}

bool readInto(bool* flag, const json& stored) {
    if (stored.is_boolean()) *flag = stored;
    return stored.is_boolean();
}

bool readInto(Costume* place, const json& stored) {
    const auto costume = stored.is_string() ? costumeFromText(stored.get<std::string>()) : std::nullopt;
    if (costume) *place = *costume;
    return costume.has_value();
}

/// A field whose stored value is unusable keeps the one it has. Returns whether there was no such field.
bool readFields(const std::vector<Field>& fields, const json& record) {
    bool complete = true;
    for (const Field& field : fields) {
        const auto stored = record.find(field.key);
        const auto read = [&](auto place) { return readInto(place, *stored); };
        if (stored == record.end() || !std::visit(read, field.place)) complete = false;
    }
    return complete;
}

json toJson(Number number) {
    return *number.value;
}

json toJson(const bool* flag) {
    return *flag;
}

json toJson(const Costume* costume) {
    return toText(*costume);
}

void writeFields(const std::vector<Field>& fields, json& record) {
    for (const Field& field : fields) {
        record[field.key] = std::visit([](auto place) { return toJson(place); }, field.place);
    }
}

} // namespace

void LocalCache::initialize() {
    if (!getData()) setNewGame();
}

bool LocalCache::getData() {
    const std::optional<std::string> text = store_.read(kRecordName);
    if (!text) return false;

    const json record = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!record.contains(kMarker)) {
        // Anything but a cleared record may be somebody's progress, which the next save would destroy.
        if (!record.is_object() || !record.empty()) store_.setAside(kRecordName);
        return false;
    }

    SavedProgress loaded;
    if (!readFields(dateFields(loaded), record)) loaded.setDate(calendar_.today());
    readFields(progressFields(loaded), record);
    static_cast<SavedProgress&>(GameDB) = loaded;
    GameDB.gotDailyLogin = false;
    return true;
}

void LocalCache::flushData() {
    json record{{kMarker, true}};
    writeFields(dateFields(GameDB), record);
    writeFields(progressFields(GameDB), record);
    store_.write(kRecordName, record.dump(2) + '\n');
}

void LocalCache::setNewGame() {
    static_cast<SavedProgress&>(GameDB) = {};
    GameDB.setDate(calendar_.today());
    GameDB.gotDailyLogin = true;
}

void LocalCache::clearData() {
    store_.write(kRecordName, json::object().dump());
}

} // namespace game
