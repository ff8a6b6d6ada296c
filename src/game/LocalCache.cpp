#include "game/LocalCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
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
};

/// Discarded when the text is no JSON, or nests deeper than any record. Notes in `repeated` the keys of the
/// outermost object that are given more than once, of which the last counts.
json parse(std::string_view text, std::set<std::string>* repeated = nullptr) {
    bool tooDeep = false;
    std::set<std::string> keys;
    const json::parser_callback_t check = [&](int depth, json::parse_event_t event, const json& found) {
        // What is refused is not built, so nothing nested deeper is ever walked.
        if (depth > kDeepest) tooDeep = true;
        if (repeated && event == json::parse_event_t::key && depth == 1 && found.is_string() &&
            !keys.insert(found.get<std::string>()).second)
            repeated->insert(found.get<std::string>());
        return !tooDeep;
    };
    json value = json::parse(text, check, /*allow_exceptions=*/false);
    if (tooDeep) return json(json::value_t::discarded);
    return value;
}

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

/// What a record holds for some of its fields.
struct Reading {
    /// Every field had a usable value.
    bool complete = true;
    /// The fields whose stored value was there but unusable.
    std::vector<const Field*> invalid;
};

/// A field whose stored value is unusable keeps the one it has.
Reading readFields(const std::vector<Field>& fields, const json& record) {
    Reading reading;
    for (const Field& field : fields) {
        const auto stored = record.find(field.key);
        const auto read = [&](auto place) { return readInto(place, *stored); };
        if (stored == record.end()) {
            reading.complete = false;
        } else if (!std::visit(read, field.place)) {
            reading.complete = false;
            reading.invalid.push_back(&field);
        }
    }
    return reading;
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

void writeFields(const std::vector<Field>& fields, json& record) {
    for (const Field& field : fields) record[field.key] = valueOf(field);
}

/// A stored value as the player would find it in the file, cut short if it is long.
std::string shown(const json& value) {
    constexpr std::size_t kLongest = 40;
    const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

bool contains(const std::vector<const Field*>& fields, const Field& field) {
    return std::ranges::find(fields, &field) != fields.end();
}

std::vector<Field> allFields(SavedProgress& saved) {
    std::vector<Field> fields = dateFields(saved);
    const std::vector<Field> progress = progressFields(saved);
    fields.insert(fields.end(), progress.begin(), progress.end());
    return fields;
}

bool isKnown(const std::vector<Field>& fields, const std::string& key) {
    return key == kMarker || std::ranges::find(fields, key, &Field::key) != fields.end();
}

/// Names the stored values that were not used, and what took their place. A day of 0 is no damage: it asks
/// for today's date.
std::vector<std::string> resets(const std::vector<Field>& date, const Reading& dateRead,
                                const Reading& progressRead, const json& record) {
    std::vector<std::string> lines;
    if (const json& marker = record.at(kMarker); marker != true)
        lines.push_back(fmt::format("{} {} is not valid; it is reset to true", kMarker, shown(marker)));
    const bool dayCleared = record.contains("DATENOW") && record.at("DATENOW") == 0;
    if (!dateRead.invalid.empty() && !dayCleared) {
        for (const Field& field : date) {
            const auto stored = record.find(field.key);
            if (stored == record.end() || *stored == valueOf(field)) continue;
            lines.push_back(
                fmt::format("{} {} {}; it is reset to {}", field.key, shown(*stored),
                            contains(dateRead.invalid, field) ? "is not valid" : "is part of that date",
                            valueOf(field).dump()));
        }
    }
    for (const Field* field : progressRead.invalid) {
        lines.push_back(fmt::format("{} {} is not valid; it is reset to {}", field->key,
                                    shown(record.at(field->key)), valueOf(*field).dump()));
    }
    return lines;
}

/// Names the keys that the next save drops, and those given more than once, of which the last was used.
void nameStrays(const std::vector<std::string>& unknown, const std::map<std::string, json>& repeated,
                std::vector<std::string>& lines) {
    for (const auto& [key, last] : repeated)
        lines.push_back(fmt::format("{} is given more than once; the last, {}, is used", key, shown(last)));
    for (std::size_t i = 0; i < std::min(unknown.size(), kMostNamed); ++i)
        lines.push_back(
            fmt::format("key {} is not one of the game's; the next save drops it", shown(unknown[i])));
    if (unknown.size() > kMostNamed) {
        lines.push_back(
            fmt::format("record holds {} more keys that are not the game's; the next save drops them",
                        unknown.size() - kMostNamed));
    }
}

/// What is left of a record that does not parse as a whole.
struct Salvaged {
    /// Empty when no value is left.
    json kept = json::object();
    std::vector<std::string> unknown;
    /// The known keys given more than once, with the last value given.
    std::map<std::string, json> repeated;
};

/// The record is written one key to a line, and each line that still holds one known key with a usable value
/// is kept. A key given again takes the later value, as in a whole record.
Salvaged salvage(const std::string& text) {
    SavedProgress scratch;
    const std::vector<Field> fields = allFields(scratch);

    Salvaged salvaged;
    json& kept = salvaged.kept;
    std::set<std::string> found;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;

        constexpr std::string_view kSpace = " \t\r";
        line.remove_prefix(std::min(line.find_first_not_of(kSpace), line.size()));
        line.remove_suffix(line.size() - std::min(line.find_last_not_of(kSpace) + 1, line.size()));
        if (line.ends_with(',')) line.remove_suffix(1);
        const json entry = parse(fmt::format("{{{}}}", line));
        if (!entry.is_object() || entry.size() != 1) continue;

        const std::string& key = entry.begin().key();
        const json& value = entry.begin().value();
        const bool again = !found.insert(key).second;
        if (!isKnown(fields, key)) {
            if (!again) salvaged.unknown.push_back(key);
            continue;
        }
        if (key == kMarker) continue;
        if (again) salvaged.repeated[key] = value;
        const auto field = std::ranges::find(fields, key, &Field::key);
        const auto read = [&value](auto place) { return readInto(place, value); };
        if (std::visit(read, field->place)) {
            kept[key] = value;
        } else {
            kept.erase(key);
        }
    }
    if (kept.empty()) return salvaged;

    std::vector<std::string_view> lost;
    for (const Field& field : fields) {
        if (!kept.contains(field.key)) lost.push_back(field.key);
    }
    fmt::print(stderr, "brakko: {} of the {} saved values are kept{}{}\n", kept.size(), fields.size(),
               lost.empty() ? "" : "; lost: ", fmt::join(lost, ", "));
    kept[kMarker] = true;
    return salvaged;
}

} // namespace

void LocalCache::initialize() {
    if (!getData()) setNewGame();
}

bool LocalCache::getData() {
    const std::optional<std::string> text = store_.read(kRecordName);
    if (!text) return false;

    SavedProgress loaded;
    const std::vector<Field> date = dateFields(loaded);
    const std::vector<Field> progress = progressFields(loaded);

    std::set<std::string> given;
    json record = parse(*text, &given);
    std::vector<std::string> unknown;
    std::map<std::string, json> repeated;
    const bool whole = !record.is_discarded();
    if (!whole) {
        store_.setAside(kRecordName);
        Salvaged salvaged = salvage(*text);
        if (salvaged.kept.empty()) return false;
        record = std::move(salvaged.kept);
        unknown = std::move(salvaged.unknown);
        repeated = std::move(salvaged.repeated);
    } else if (!record.contains(kMarker)) {
        // Anything but a cleared record may be somebody's progress, which the next save would destroy.
        if (!record.is_object() || !record.empty()) store_.setAside(kRecordName);
        return false;
    } else {
        SavedProgress scratch;
        const std::vector<Field> fields = allFields(scratch);
        for (const auto& [key, value] : record.items()) {
            if (!isKnown(fields, key)) unknown.push_back(key);
        }
        for (const std::string& key : given) {
            if (isKnown(fields, key) && key != kMarker) repeated[key] = record.at(key);
        }
    }

    const Reading dateRead = readFields(date, record);
    if (!dateRead.complete) loaded.setDate(calendar_.today());
    const Reading progressRead = readFields(progress, record);

    std::vector<std::string> lines;
    if (whole) lines = resets(date, dateRead, progressRead, record);
    if (!isDefault(loaded.HERO_ACTIVE) && !loaded.HERO_UNLOCKED[loaded.HERO_ACTIVE]) {
        const Costume first = defaultCostume(heroOf(loaded.HERO_ACTIVE));
        lines.push_back(fmt::format("HERO_ACTIVE {} is not unlocked; it is reset to {}",
                                    shown(record.at("HERO_ACTIVE")), json(toText(first)).dump()));
        loaded.HERO_ACTIVE = first;
    }
    nameStrays(unknown, repeated, lines);
    for (const std::string& line : lines) fmt::print(stderr, "brakko: the saved {}\n", line);
    // The first save would replace the values that were not used, which may be all that shows what went
    // wrong. A record that did not parse has been set aside already.
    if (whole && !lines.empty()) store_.keepCopy(kRecordName);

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
