/*
 * Supplies the laboratory's news and the loading tips. A caller draws an id with getRandomTextID()
 * and passes that same id to getRandomText() for the line and to getRandomTextTime() for its
 * duration. The id alone decides whether a line needs a name in front: the news list is ordered in
 * blocks, and two constants mark where the blocks end. The tables are constant, so the random
 * draws are the only thing that differs between calls.
 */
#include "game/database/TextDB.h"

#include <fmt/core.h>

#include "game/ext/Random.h"

namespace game::TextDB {
namespace {

// Ids 1 to 6 page a doctor. These lines start in lower case because a name is put before them, so
// a line moved across this border would read wrongly.
constexpr int kLastDoctorId = 6;
// Ids 7 to 11 page a woman, and several of them say "her" or "grandmother". From 12 on, the lines
// are complete sentences and get no name.
constexpr int kLastFemaleId = 11;

// The size is written out. With fewer names than 19 the rest would be empty views, and a draw
// could then yield a blank name, so adjust the number with the list.
constexpr std::array<std::string_view, 19> kDoctors{
    "Dr. Ambrose", "Dr. Barnaby",  "Dr. Casimir", "Dr. Dmitri", "Dr. Egbert",   "Dr. Fitzroy",  "Dr. Gustavo",
    "Dr. Hiroshi", "Dr. Ignatius", "Dr. Jasper",  "Dr. Kwame",  "Dr. Leopold",  "Dr. Mortimer", "Dr. Nestor",
    "Dr. Osbert",  "Dr. Percival", "Dr. Quentin", "Dr. Rajesh", "Dr. Thaddeus",
};

constexpr std::array<std::string_view, 13> kWomen{
    "Mrs. Agatha",  "Mrs. Beatrix",  "Mrs. Consuelo",  "Mrs. Dorothea", "Mrs. Esme",
    "Mrs. Fumiko",  "Mrs. Gertrude", "Mrs. Henrietta", "Mrs. Ingrid",   "Mrs. Josephine",
    "Mrs. Mildred", "Mrs. Ottilie",  "Mrs. Winifred",
};

// The level gives some ids an effect, and their lines announce it: keep each line at its number.
constexpr std::string_view kNews[] = {
    /* 1 */ "to Lab 4, please. Your experiment is asking for you by name.",
    /* 2 */ "to the director's office. Bring a good excuse.",
    /* 3 */ "has a visitor in the lobby. He says he is you, from next Tuesday.",
    /* 4 */ "left a phone in the centrifuge. It has 9000 missed calls.",
    /* 5 */ "is wanted in the cloning room. Only one of you, please.",
    /* 6 */ "has a mother waiting at the gate. She has brought a scarf.",
    /* 7 */ "is now a grandmother. It's a boy, and only slightly luminous!",
    /* 8 */ "has had twins! Correction: triplets. Unplug that copier.",
    /* 9 */ "to the front desk, please. Your parcel has stopped ticking.",
    /* 10 */ "may collect her lost hamster from Hangar 2. Bring a truck.",
    /* 11 */ "left her bag in the teleporter. It has been found, in Peru.",
    /* 12 */ "Today's canteen soup was, in fact, a sample. (Guard health -1)",
    /* 13 */ "The fugitives' weapon has jammed. Get them, now! (Weapon jammed)",
    /* 14 */ "Someone has opened a window. So that is fresh air! (Health restored)",
    /* 15 */ "Chip prices soar after the director sits on a crate. (Chip value x2)",
    /* 16 */ "Days since the last animal escape: zero. Again.",
    /* 17 */ "Reminder: the big red button is not the light switch.",
    /* 18 */ "The east canteen has run out of coffee. Stay calm. (Guard health -1)",
    /* 19 */ "All guard armour has shrunk in the wash. (Guard health -1)",
    /* 20 */ "The west canteen's jelly fought back, and won. (Guard health -1)",
    /* 21 */ "The barracks heater is stuck on Volcano. (Guard health -1)",
    /* 22 */ "Will whoever borrowed gravity from Lab 9 please put it back.",
    /* 23 */ "The time travel seminar will be held last Thursday.",
    /* 24 */ "Patrol bots activated. Staff are advised not to look furry.",
    /* 25 */ "The invisibility team did not show up today. Or did they?",
    /* 26 */ "Please stop naming the test subjects. It gives them ideas.",
    /* 27 */ "Found: one eyebrow, lightly singed. Ask at Chemistry.",
    /* 28 */ "The shark in Tank 3 is not hungry. Has anyone seen the intern?",
    /* 29 */ "Employee of the month is, once more, the vending machine.",
    /* 30 */ "Tonight's fire drill is cancelled because of the fire.",
    /* 31 */ "The new helmets were fitted with the spikes inside. (Guard health -1)",
    /* 32 */ "Weapons polished! Do not stare directly at them. (Guard power +1)",
    /* 33 */ "Armour polished! You can see your own panic in it. (Guard health +1)",
    /* 34 */ "Evil laughter practice has moved to Room 12. Beginners welcome.",
    /* 35 */ "New equipment has arrived for all guards. This time with batteries.",
    /* 36 */ "Running in the corridors is forbidden. This includes rabbits.",
    /* 37 */ "The shrink ray works! Everybody, please watch your step.",
    /* 38 */ "A raccoon has been through the top secret bins. All of them.",
    /* 39 */ "The cat is either in its box or not. Update: it is not.",
    /* 40 */ "Our secret lab now has five stars online. Who told them?",
    /* 41 */ "This is a test of the panic system. Thank you for screaming.",
};
// kNews takes its size from its lines, so a line added or dropped without changing kNewsCount
// stops the build here. It cannot notice two lines that were swapped.
static_assert(std::size(kNews) == kNewsCount, "one line for each news id");

// Guards the lookup kNews[id - 1]: id 0 would read before the first line and id 42 behind the
// last.
bool isNewsId(int id) {
    return id >= 1 && id <= kNewsCount;
}

} // namespace

// The extern declaration in the header gives this constant external linkage, which a const at
// namespace scope would not have by itself. A list shorter than 20 still compiles and ends in
// empty tips, while a longer one does not compile.
const std::array<std::string_view, 20> LOADING_TIPS{
    "Tips : Chips taste awful, so spend them on hero and power-up upgrades.",
    "Tips : At level 5 every hero learns a special power, and gets smug about it.",
    "Tips : Electric fences and poison pits are deadly, even to the big-hearted.",
    "Tips : You can jump over guards and traps, and they hate it when you do.",
    "Tips : Every upgrade makes power-ups turn up more often, like relatives.",
    "Tips : Some guards need several shots before they take the hint.",
    "Tips : Bonk guards and scientists until the combo bar fills and pays a bonus.",
    "Tips : Follow the lab news, for some random events work in your favour.",
    "Tips : Once a later stage is unlocked, a few chips let you skip the commute.",
    "Tips : Costumes give bonuses, so looking ridiculous is a sound strategy.",
    "Tips : Missions are drawn at random and pay bonus chips, no questions asked.",
    "Tips : Missions earn coin-multiplier points, so greed is good cardio.",
    "Tips : Patrol bots are tough, arrive in threes and cannot be reasoned with.",
    "Tips : Revive as often as your chips allow, but the vet's fee keeps rising.",
    "Tips : Fury makes you fire faster, so do lose your temper.",
    "Tips : Polymorph turns nearby guards and scientists into small change.",
    "Tips : The power suit is invincible armour, for as long as its battery agrees.",
    "Tips : Change your costume on the customize page, where nobody is peeking.",
    "Tips : Rabbit, raccoon or cat: change your hero on the character page.",
    "Tips : A shield lets you run over electric fences, but pits of poison don't care.",
};

// News ids start at 1, so the draw has to cover 1 to kNewsCount. A 0 would lead to an empty line
// and no duration.
int getRandomTextID() {
    return roll(kNewsCount);
}

// The view points at a string literal, so the caller may keep it.
std::string_view getRandomDoctorName() {
    return drawFrom(kDoctors);
}

std::string_view getRandomFemaleName() {
    return drawFrom(kWomen);
}

std::string getRandomText(int id) {
    if (!isNewsId(id)) return {};
    // The ids count from 1 and the array from 0, so id 12 is the line at index 11.
    const std::string_view line = kNews[id - 1];
    if (id > kLastFemaleId) return std::string(line);
    // Only the chosen branch draws a name, so one call makes one draw. Id 5 can become "Dr. Kwame
    // is wanted in the cloning room. Only one of you, please.", and id 9 takes a name from kWomen.
    // Calling again for the same id may change the name, so keep the string while it is on show.
    return fmt::format("{} {}", id <= kLastDoctorId ? getRandomDoctorName() : getRandomFemaleName(), line);
}

std::optional<NewsTime> getRandomTextTime(int id) {
    // Every known id gets Short. An unknown id gets no value, which matches the empty string from
    // getRandomText().
    return isNewsId(id) ? std::optional(NewsTime::Short) : std::nullopt;
}

} // namespace game::TextDB
