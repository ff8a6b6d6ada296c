/*
 * Builds a picture from its resolved JSON keys and answers which pose it has at a given time. The
 * constructor takes a Pool from the shared Drawings and looks up the ids it is given, so that an
 * unknown one fails here and not while drawing. Later, timeAt turns a frame into a time and poseAt
 * lays the motions over the fixed pose. Inserted pictures are built the same way, recursively.
 */
#include "bake/Picture.h"

#include "bake/Error.h"
#include "bake/Packer.h"

namespace bake {
namespace {

template <typename Number, size_t Count>
std::array<Number, Count> readNumbers(const Json& keys, const char* key, std::array<Number, Count> fallback) {
    const Json numbers = keys.value(key, Json(fallback));
    if (!numbers.is_array() || numbers.size() != Count) fail("\"{}\" takes {} numbers", key, Count);
    const std::array<Number, Count> result = numbers;
    // Where integers are wanted, 1.5 has been cut to 1 by now and no longer equals its source,
    // while 2.0 still equals 2 and passes.
    if (Json(result) != numbers) fail("\"{}\" takes whole numbers", key);
    return result;
}

void readCanvas(Picture& picture, const Json& keys) {
    picture.size = readNumbers<int, 2>(keys, "size", {0, 0});
    const auto [width, height] = picture.size;
    if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0) {
        fail("the size must be two even numbers, not {} x {}", width, height);
    }
    picture.repeat = readNumbers<int, 2>(keys, "repeat", {1, 1});
    picture.view = readNumbers<double, 4>(keys, "view", {0, 0, 1.0 * width, 1.0 * height});
    picture.density = keys.value("density", 1.0);
    if (std::min<double>({picture.density, picture.view[2], picture.view[3], 1.0 * picture.repeat[0],
                          1.0 * picture.repeat[1]}) <= 0) {
        fail("the density, the repeats and the extent of the view must be above zero");
    }
    // The limit itself is excluded: a side of 2048 at a density of 2 is refused.
    if (std::max(width, height) * picture.density >= kMaxPageSide) fail("the canvas is larger than a page");
}

Motion checkedMotion(const Json& description, const Motion* lead, const Pool& pool) {
    Motion motion(description, lead);
    for (const std::string& id : motion.ids()) pool.part(id);
    return motion;
}

Pose readFixedPose(const Json& keys, const Pool& pool) {
    Json tracks = Json::object();
    for (const auto& [slot, part] : member(keys, "parts").items()) tracks[slot]["href"] = part;
    // Merging adds the channels of "set" to a slot that "parts" has filled, where a plain update
    // would replace the slot and lose its href.
    tracks.update(keys.value("set", Json::object()), true);
    Pose pose;
    checkedMotion({{"tracks", tracks}}, nullptr, pool).applyTo(pose, 0);
    return pose;
}

std::string looseFormat(const Json& loose) {
    if (loose.is_null() || loose == Json(false)) return "";
    if (loose == Json(true)) return "tga";
    if (loose == Json("png")) return "png";
    fail("\"loose\" is true, false or \"png\"");
}

} // namespace

// Members are initialised in the order of their declaration, so pool has to stay ahead of css and
// fixedPose, which use it. The Drawings must outlive the picture, which keeps a pointer into it.
Picture::Picture(const Json& keys, Drawings& drawings)
    : name(keys.at("name")),
      loose(looseFormat(member(keys, "loose"))),
      draw(asList(member(keys, "draw")).get<std::vector<std::string>>()),
      pool(&drawings.pool(keys.at("sources"))),
      css(pool->css() + keys.value("style", "")),
      fixedPose(readFixedPose(keys, *pool)) {
    readCanvas(*this, keys);
    if (draw.empty()) fail("there is nothing to \"draw\"");
    for (const std::string& id : draw) pool->part(id);
    for (const Json& motion : member(keys, "motion")) {
        motions.push_back(checkedMotion(motion, motions.empty() ? nullptr : &motions.front(), *pool));
    }
    if (!member(keys, "frame").is_null()) still = keys["frame"].get<double>();
    for (const auto& inserted : member(keys, "insert").items()) {
        const std::string& slot = inserted.key();
        pool->part(slot);
        inserts[slot] = within(slot, [&] { return std::make_unique<Picture>(inserted.value(), drawings); });
    }
}

std::string Picture::frameName(int frame) const {
    // Frame 7 of a clip named walk becomes walk0007.
    return isClip() ? fmt::format("{}{:04}", name, frame) : name;
}

double Picture::timeAt(double frame) const {
    return motions.empty() ? still.value_or(frame) : motions.front().drawingAt(still.value_or(frame));
}

Pose Picture::poseAt(double time) const {
    Pose pose = fixedPose;
    // Where two motions set the same channel of a part, the later one wins.
    for (const Motion& motion : motions) motion.applyTo(pose, time);
    return pose;
}

} // namespace bake
