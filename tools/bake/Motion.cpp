/*
 * Turns a JSON description into tracks of keys, one for each channel of a part, and samples them
 * into a Pose. The constructor settles length, hold and looping, then checks and stores the tracks
 * through addTracks and readKeys. applyTo maps the frame to the drawing that shows there, and
 * valueAt blends the two keys around that time.
 */
#include "bake/Motion.h"

#include <algorithm>
#include <cmath>

#include "bake/Error.h"

namespace bake {
namespace {

constexpr std::string_view kNumericChannels[] = {"x",      "y",      "rotate", "scale",
                                                 "scaleX", "scaleY", "skewX",  "opacity"};

bool suits(const std::string& channel, const Json& value) {
    if (std::ranges::count(kNumericChannels, channel) != 0) return value.is_number();
    if (channel == "show") return value.is_boolean();
    if (channel == "href") return value.is_string();
    if (channel == "text" || channel.starts_with('@')) return value.is_string() || value.is_number();
    fail("unknown channel");
}

double wrap(double frame, double period) {
    // Rounding down keeps the result in range below zero too: with a period of 10, frame 23 gives
    // 3 and frame -3 gives 7.
    return frame - std::floor(frame / period) * period;
}

} // namespace

Motion::Motion(const Json& description, const Motion* lead) {
    requireKnownKeys(description, {"frames", "loop", "hold", "tracks"});
    frames_ = description.value("frames", lead ? lead->frames_ : 1);
    // Unlike the length and the looping, the hold is not taken from the lead.
    hold_ = description.value("hold", 1);
    loop_ = description.value("loop", lead && lead->loop_);
    if (frames_ < 1 || hold_ < 1) fail("\"frames\" and \"hold\" must be at least 1");
    for (const auto& track : member(description, "tracks").items()) {
        within(track.key(), [&] { addTracks(track.key(), track.value()); });
    }
}

void Motion::addTracks(const std::string& part, const Json& channels) {
    // Relies on loop_ and frames_ being settled: a track of a looping motion repeats with it
    // unless it names its own period, and 0 holds the ends.
    const double period = channels.value("period", loop_ ? frames_ : 0.0);
    const double offset = channels.value("offset", 0.0);
    for (const auto& item : channels.items()) {
        const std::string& channel = item.key();
        if (channel == "period" || channel == "offset") continue;
        auto keys = within(channel, [&] { return readKeys(channel, item.value()); });
        tracks_.push_back({part, channel, std::move(keys), period, offset});
    }
}

std::vector<Motion::Key> Motion::readKeys(const std::string& channel, const Json& keys) {
    std::vector<Key> result;
    // A bare value such as 5 stands for the single key [0, 5].
    for (const Json& key : keys.is_array() ? keys : Json::array({Json::array({0, keys})})) {
        if (!key.is_array() || key.size() < 2 || key.size() > 3) fail("a key is [frame, value, easing]");
        if (!suits(channel, key[1])) fail("{} is not a value for this channel", key[1].dump());
        // Two keys on the same frame are allowed and make a jump.
        if (!result.empty() && key[0] < result.back().frame) fail("the keys are out of order");
        const Easing easing = easingNamed(key.size() == 3 ? key[2].get<std::string>() : "smooth");
        const bool isName = channel == "href" || channel == "text";
        result.push_back({key[0].get<double>(), key[1], isName ? easingNamed("step") : easing});
    }
    if (result.empty()) fail("there are no keys");
    return result;
}

double Motion::drawingAt(double frame) const {
    const double inside = loop_ ? wrap(frame, frames_) : std::min(frame, frames_ - 1.0);
    if (hold_ == 1) return inside;
    // A one-shot rests on its last frame, which must show its final keys.
    if (!loop_ && inside == frames_ - 1) return inside;
    // Rounds down to a multiple of the hold: with a hold of 4, frame 6 shows drawing 4.
    return inside - wrap(inside, hold_);
}

Json Motion::valueAt(const Track& track, double frame) {
    const std::vector<Key>& keys = track.keys;
    const bool cycles = track.period > 0;
    const double time = cycles ? wrap(frame - track.offset, track.period) : frame - track.offset;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::frame);
    const bool isBefore = next == keys.begin();
    const bool isAfter = next == keys.end();
    const Key& from = isBefore ? keys.back() : *std::prev(next);
    const Key& to = isAfter ? keys.front() : *next;
    // In a cycle the neighbour across the seam is shifted by one period. With keys at 5 and 15 and
    // a period of 20, time 18 lies between 15 and 25, so the progress is 0.3.
    const double start = from.frame - (isBefore ? track.period : 0);
    const double end = to.frame + (isAfter ? track.period : 0);
    // These two exits also keep the divisor in the blend above zero.
    if (isBefore && (!cycles || start > time)) return to.value;
    if (isAfter && (!cycles || end <= time)) return from.value;
    return blend(from.value, to.value, to.easing((time - start) / (end - start)));
}

void Motion::applyTo(Pose& pose, double frame) const {
    for (const Track& track : tracks_) pose[track.part][track.channel] = valueAt(track, drawingAt(frame));
}

std::vector<std::string> Motion::ids() const {
    std::vector<std::string> ids;
    for (const Track& track : tracks_) {
        ids.push_back(track.part);
        if (track.channel != "href") continue;
        for (const Key& key : track.keys) {
            if (!asText(key.value).empty()) ids.push_back(key.value);
        }
    }
    return ids;
}

} // namespace bake
