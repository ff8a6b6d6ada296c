#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Blend.h"
#include "bake/Json.h"

namespace bake {

/// The values of one part's channels, by channel.
using Channels = std::map<std::string, Json>;
/// The channels of every posed part, by id.
using Pose = std::map<std::string, Channels>;

/// Key frames that give a pose for every frame.
class Motion {
public:
    /// A layer that names no length or looping of its own takes those of `lead`.
    explicit Motion(const Json& description, const Motion* lead = nullptr);

    int frames() const { return frames_; }

    /// The frame whose drawing shows at `frame`, which may lie beyond the end.
    double drawingAt(double frame) const;

    void applyTo(Pose& pose, double frame) const;

    /// Every id that the tracks pose or show.
    std::vector<std::string> ids() const;

private:
    struct Key {
        double frame;
        Json value;
        Easing easing;
    };

    struct Track {
        std::string part;
        std::string channel;
        std::vector<Key> keys;
        /// Zero where the ends are held.
        double period;
        double offset;
    };

    void addTracks(const std::string& part, const Json& channels);
    static std::vector<Key> readKeys(const std::string& channel, const Json& keys);
    static Json valueAt(const Track& track, double frame);

    int frames_;
    int hold_;
    bool loop_;
    std::vector<Track> tracks_;
};

} // namespace bake
