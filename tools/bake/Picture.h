#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/Json.h"
#include "bake/Motion.h"
#include "bake/Pool.h"

namespace bake {

/// A still or a clip with everything needed to draw it.
struct Picture {
    /// `keys` has absolute sources, and its motions and inserted pictures written out.
    Picture(const Json& keys, Drawings& drawings);

    bool isClip() const { return !motions.empty() && !still; }
    int frames() const { return isClip() ? motions.front().frames() : 1; }
    std::string frameName(int frame) const;

    /// The time of the drawing that shows at `frame`; frames with the same time look the same.
    double timeAt(double frame) const;
    Pose poseAt(double time) const;

    std::string name;
    /// The file and name to blame for a failure.
    std::string origin;
    std::array<int, 2> size{};
    std::array<int, 2> repeat{};
    std::array<double, 4> view{};
    double density = 0;
    /// Also written whole as a file of its own: "tga" for the program, "png" for the desktop, or "" for
    /// neither.
    std::string loose;
    std::vector<std::string> draw;
    const Pool* pool;
    std::string css;
    Pose fixedPose;
    std::vector<Motion> motions;
    std::optional<double> still;
    std::map<std::string, std::unique_ptr<Picture>> inserts;
};

} // namespace bake
