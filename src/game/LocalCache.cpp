#include "game/LocalCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <variant>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "game/database/GameDB.h"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kRecordName = "Brakko_saves";
constexpr const char* kMarker = "created";
/// A saved value is never nested; a record is refused long before its nesting could exhaust the stack of what
/// walks it.
constexpr int kDeepest = 8;
/// Unknown keys named one by one; the rest are counted.
constexpr std::size_t kMostNamed = 5;

struct Number {
    int* value;
    int max = std::numeric_limits<int>::max();
    int min = 0;
};

struct Field {
    std::string key;
    std::variant<Number, bool*, Costume*> place;
    /// DATENOW, MONTHNOW and YEARNOW are used together or replaced together by today's date.
    bool ofDate = false;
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

/// The fields kept for each hero, costume that can be bought, power-up and stage.
void addFieldsOfEach(SavedProgress& saved, std::vector<Field>& fields) {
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
}

/// The saved values of `saved`, in the one order in which they are read, written and named.
std::vector<Field> fieldsOf(SavedProgress& saved) {
    std::vector<Field> fields{
        {"DATENOW", Number{&saved.DATENOW, 31, 1}, true},
        {"MONTHNOW", Number{&saved.MONTHNOW, 11}, true},
        {"YEARNOW", Number{&saved.YEARNOW, 9999, 1000}, true},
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
    addFieldsOfEach(saved, fields);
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

json toJson(Number number) {
    return *number.value;
}

json toJson(const bool* flag) {
    return *flag;
}

json toJson(const Costume* costume) {
    return toText(*costume);
}

json valueOf(const Field& field) {
    return std::visit([](auto place) { return toJson(place); }, field.place);
}

/// A record as it was read, whole or from what is left of it.
struct Stored {
    /// The last value given for each key.
    json values = json::object();
    /// The keys given more than once.
    std::set<std::string> repeated;
    std::set<std::string> given;
    /// False when the record did not parse and its lines were salvaged.
    bool whole = true;

    void noteKey(const std::string& key) {
        if (!given.insert(key).second) repeated.insert(key);
    }
};

/// Discarded when the text is no JSON, or nests deeper than any record. The keys of the outermost object are
/// noted in `keys` as they are given.
json parse(std::string_view text, Stored* keys = nullptr) {
    bool tooDeep = false;
    const json::parser_callback_t check = [&](int depth, json::parse_event_t event, const json& found) {
        // What is refused is not built, so nothing nested deeper is ever walked.
        if (depth > kDeepest) tooDeep = true;
        if (keys && event == json::parse_event_t::key && depth == 1 && found.is_string())
            keys->noteKey(found.get<std::string>());
        return !tooDeep;
    };
    json value = json::parse(text, check, /*allow_exceptions=*/false);
    if (tooDeep) return json(json::value_t::discarded);
    return value;
}

/// The key and the value that a line holds, when it holds exactly one of each.
std::optional<std::pair<std::string, json>> entryOn(std::string_view line) {
    constexpr std::string_view kSpace = " \t\r";
    line.remove_prefix(std::min(line.find_first_not_of(kSpace), line.size()));
    line.remove_suffix(line.size() - std::min(line.find_last_not_of(kSpace) + 1, line.size()));
    if (line.ends_with(',')) line.remove_suffix(1);
    json entry = parse(fmt::format("{{{}}}", line));
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    return std::pair{entry.begin().key(), std::move(entry.begin().value())};
}

/// What is left of a record that does not parse as a whole. The record is written one key to a line, and each
/// line that still holds a key and its value gives them; a key given again takes the later value, as in a
/// whole record.
Stored salvage(std::string_view text) {
    Stored stored;
    stored.whole = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (auto entry = entryOn(text.substr(start, end - start))) {
            stored.noteKey(entry->first);
            stored.values[entry->first] = std::move(entry->second);
        }
        start = end + 1;
    }
    return stored;
}

/// The record as it parses, what is left of it when it does not, or nothing when it holds no saved game. What
/// may be somebody's progress is set aside before a save can replace it.
std::optional<Stored> readRecord(platform::RecordStore& store, std::string_view text) {
    Stored stored;
    stored.values = parse(text, &stored);
    if (stored.values.is_discarded()) {
        store.setAside(kRecordName);
        return salvage(text);
    }
    if (stored.values.contains(kMarker)) return stored;
    // Anything but a cleared record may be somebody's progress, which the next save would destroy.
    if (!stored.values.is_object() || !stored.values.empty()) store.setAside(kRecordName);
    return std::nullopt;
}

/// What a record holds for the fields. A field whose stored value is missing or unusable keeps the one it
/// has.
struct Reading {
    /// The fields whose stored value is missing or unusable, in their order.
    std::vector<const Field*> lost;
    /// Those of them whose stored value is there.
    std::vector<const Field*> invalid;
};

Reading readFields(const std::vector<Field>& fields, const json& record) {
    Reading reading;
    for (const Field& field : fields) {
        const auto stored = record.find(field.key);
        const auto read = [&](auto place) { return readInto(place, *stored); };
        if (stored != record.end() && std::visit(read, field.place)) continue;
        reading.lost.push_back(&field);
        if (stored != record.end()) reading.invalid.push_back(&field);
    }
    return reading;
}

/// A stored value as the player would find it in the file, cut short if it is long.
std::string shown(const json& value) {
    constexpr std::size_t kLongest = 40;
    const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

/// Names the values of a whole record that are not used, and what takes their place. Each value of a date
/// that is replaced is named where it changes, but a day of 0 is no damage: it asks for today's date.
void nameResets(const std::vector<Field>& fields, const Reading& reading, const json& record,
                std::vector<std::string>& lines) {
    if (const json& marker = record.at(kMarker); marker != true)
        lines.push_back(fmt::format("{} {} is not valid; it is reset to true", kMarker, shown(marker)));
    const bool dayCleared = record.contains("DATENOW") && record.at("DATENOW") == 0;
    const bool dateReset = !dayCleared && std::ranges::any_of(reading.invalid, &Field::ofDate);
    for (const Field& field : fields) {
        const auto stored = record.find(field.key);
        const bool invalid = std::ranges::find(reading.invalid, &field) != reading.invalid.end();
        const bool named =
            field.ofDate ? dateReset && stored != record.end() && *stored != valueOf(field) : invalid;
        if (!named) continue;
        lines.push_back(fmt::format("{} {} {}; it is reset to {}", field.key, shown(*stored),
                                    invalid ? "is not valid" : "is part of that date",
                                    valueOf(field).dump()));
    }
}

/// Says how much is kept of a record that did not parse.
void tellKept(const std::vector<Field>& fields, const Reading& reading) {
    std::vector<std::string_view> lost;
    for (const Field* field : reading.lost) lost.push_back(field->key);
    fmt::print(stderr, "brakko: {} of the {} saved values are kept{}{}\n", fields.size() - lost.size(),
               fields.size(), lost.empty() ? "" : "; lost: ", fmt::join(lost, ", "));
}

/// A costume chosen for play that is not bought gives way to the first of its hero, which is named.
void resetActive(SavedProgress& loaded, const json& record, std::vector<std::string>& lines) {
    if (isDefault(loaded.HERO_ACTIVE) || loaded.HERO_UNLOCKED[loaded.HERO_ACTIVE]) return;
    const Costume first = defaultCostume(heroOf(loaded.HERO_ACTIVE));
    lines.push_back(fmt::format("HERO_ACTIVE {} is not unlocked; it is reset to {}",
                                shown(record.at("HERO_ACTIVE")), json(toText(first)).dump()));
    loaded.HERO_ACTIVE = first;
}

/// Names the keys given more than once, of which the last was used, and the keys that the next save drops.
void nameStrays(const std::vector<Field>& fields, const Stored& stored, std::vector<std::string>& lines) {
    const auto isField = [&](const std::string& key) {
        return std::ranges::find(fields, key, &Field::key) != fields.end();
    };
    for (const std::string& key : stored.repeated) {
        if (isField(key))
            lines.push_back(fmt::format("{} is given more than once; the last, {}, is used", key,
                                        shown(stored.values.at(key))));
    }
    std::vector<std::string> unknown;
    for (const auto& [key, value] : stored.values.items()) {
        if (key != kMarker && !isField(key)) unknown.push_back(key);
    }
    for (std::size_t i = 0; i < std::min(unknown.size(), kMostNamed); ++i)
        lines.push_back(
            fmt::format("key {} is not one of the game's; the next save drops it", shown(unknown[i])));
    if (unknown.size() > kMostNamed) {
        lines.push_back(
            fmt::format("record holds {} more keys that are not the game's; the next save drops them",
                        unknown.size() - kMostNamed));
    }
}

} // namespace

void LocalCache::initialize() {
    if (!getData()) setNewGame();
}

bool LocalCache::getData() {
    const std::optional<std::string> text = store_.read(kRecordName);
    const std::optional<Stored> stored = text ? readRecord(store_, *text) : std::nullopt;
    if (!stored) return false;
    SavedProgress loaded;
    const std::vector<Field> fields = fieldsOf(loaded);
    const Reading reading = readFields(fields, stored->values);
    // Of a record that did not parse, no value may be left.
    if (!stored->whole && reading.lost.size() == fields.size()) return false;
    if (std::ranges::any_of(reading.lost, &Field::ofDate)) loaded.setDate(calendar_.today());

    std::vector<std::string> lines;
    if (stored->whole) {
        nameResets(fields, reading, stored->values, lines);
    } else {
        tellKept(fields, reading);
    }
    resetActive(loaded, stored->values, lines);
    nameStrays(fields, *stored, lines);
    for (const std::string& line : lines) fmt::print(stderr, "brakko: the saved {}\n", line);
    // The first save would replace the values that were not used, which may be all that shows what went
    // wrong. A record that did not parse has been set aside already.
    if (stored->whole && !lines.empty()) store_.keepCopy(kRecordName);

    static_cast<SavedProgress&>(GameDB) = loaded;
    GameDB.gotDailyLogin = false;
    return true;
}

void LocalCache::flushData() {
    json record{{kMarker, true}};
    for (const Field& field : fieldsOf(GameDB)) record[field.key] = valueOf(field);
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
