/*
 * Bakes pictures into pages of pixels and a JSON index that tells where each frame's pieces lie.
 * Frames are gathered into a list of cels, which the later steps fill in: drawn, cut into patches,
 * assigned to pages. Drawing, cutting and packing run in parallel, as each task writes only to its
 * own cels or page. Sharing out runs alone, since a cel's page depends on the cels before it.
 */
#include "bake/Atlas.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "bake/Cutter.h"
#include "bake/Error.h"
#include "bake/Packer.h"
#include "bake/Parallel.h"
#include "bake/Render.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

/// A page is closed once it holds this many pixels. Small pages fit the gaps that the last scene's
/// have left in memory, where large ones would make it grow with every change of scene.
constexpr size_t kFullPage = 300'000;

/// One drawing, and the names of the frames that show it.
struct Cel {
    // Points into the caller's vector, which must not change while cels exist, as cutPicture
    // searches by this address.
    const Picture* picture;
    int frame;
    std::vector<std::string> names = {};
    Box canvas = {};
    Patch drawing = {};
    std::vector<Patch> patches = {};
    // Means something only when there are patches; a cel that shows nothing stays at 0.
    size_t page = 0;
};

std::vector<Cel> listCels(const std::vector<Picture>& pictures) {
    std::vector<Cel> cels;
    std::set<std::string> names;
    for (const Picture& picture : pictures) {
        for (int frame = 0; frame < picture.frames(); ++frame) {
            const std::string name = picture.frameName(frame);
            if (!names.insert(name).second) fail("{}: the name \"{}\" is used twice", picture.origin, name);
            // Frame 0 always opens a cel, so back() below belongs to this picture. Times 0, 0, 5
            // give two cels, the first with two names.
            if (frame == 0 || picture.timeAt(frame) != picture.timeAt(frame - 1))
                cels.push_back({&picture, frame});
            cels.back().names.push_back(name);
        }
    }
    return cels;
}

void draw(Cel& cel, double scale) {
    const Bitmap canvas = render(*cel.picture, cel.frame, scale * cel.picture->density);
    cel.canvas = {0, 0, canvas.width, canvas.height};
    cel.drawing = patchOf(canvas);
}

void cutPicture(const Picture& picture, std::vector<Cel>& cels) {
    // Cels follow the order of the pictures, whose addresses rise within one vector, so a binary
    // search finds this picture's run.
    const auto first = std::ranges::lower_bound(cels, &picture, {}, &Cel::picture);
    const auto last = std::ranges::upper_bound(first, cels.end(), &picture, {}, &Cel::picture);
    std::vector<Patch> drawings;
    for (auto cel = first; cel != last; ++cel) drawings.push_back(std::move(cel->drawing));
    std::vector<std::vector<Patch>> patches = cut(drawings);
    auto cel = first;
    for (std::vector<Patch>& own : patches) (cel++)->patches = std::move(own);
}

/// A cel stays on one page, and neighbours in the manifest mostly do, so that drawing seldom changes pages.
std::vector<Places> shareOut(std::vector<Cel>& cels) {
    std::vector<Places> pages;
    // Starting out full makes the first cel with patches open a page.
    size_t pixels = kFullPage;
    for (Cel& cel : cels) {
        if (cel.patches.empty()) continue;
        if (pixels >= kFullPage) {
            pages.emplace_back();
            pixels = 0;
        }
        cel.page = pages.size() - 1;
        for (const Patch& patch : cel.patches) {
            // A bitmap already on the page takes no more room and is not counted. Fullness is
            // checked between cels, so a page at 299,999 still takes the next one whole.
            if (pages.back().try_emplace(patch.bitmap).second) pixels += patch.bitmap.pixels.size();
        }
    }
    return pages;
}

/// One direction of a piece: where it starts and ends, on the page and in the picture.
struct Span {
    double sourceFrom, sourceTo, targetFrom, targetTo;
};

/// Both run from pixel centre to pixel centre, but not beyond the edge of the canvas.
Span spanOf(int place, int stored, int start, int length, int canvas, int size) {
    // A patch at 20 of length 9, stored as 5 pixels at 10, runs from 20.5 to 28.5 on the canvas
    // and from 10.5 to 14.5 on the page. Starting at -1 instead, it is clipped to 0, and its page
    // end moves to 10.75. The length must exceed 1, as onPage divides by length - 1.
    const double from = std::max(start + 0.5, 0.0);
    const double to = std::min(start + length - 0.5, 1.0 * canvas);
    const auto onPage = [&](double at) {
        return place + 0.5 + (at - start - 0.5) * (stored - 1) / (length - 1);
    };
    return {onPage(from), onPage(to), from * size / canvas, to * size / canvas};
}

Json regionOf(const Cel& cel, const std::vector<Places>& pages, double scale) {
    const Picture& picture = *cel.picture;
    const int width = int(picture.size[0] * scale);
    const int height = int(picture.size[1] * scale);
    // The size covers all repeats, while the pieces below span one.
    Json region = {{"size", {width * picture.repeat[0], height * picture.repeat[1]}}};
    if (cel.patches.empty()) return region;

    region["page"] = cel.page;
    if (picture.repeat != std::array{1, 1}) region["repeat"] = picture.repeat;
    std::vector<double> edges;
    for (const auto& [area, bitmap] : cel.patches) {
        const Box place = pages[cel.page].at(bitmap);
        const Span x = spanOf(place.x, place.width, area.x, area.width, cel.canvas.width, width);
        const Span y = spanOf(place.y, place.height, area.y, area.height, cel.canvas.height, height);
        edges.insert(edges.end(), {x.sourceFrom, y.sourceFrom, x.sourceTo, y.sourceTo, x.targetFrom,
                                   y.targetFrom, x.targetTo, y.targetTo});
    }
    region["pieces"] = fmt::format("{:.7g}", fmt::join(edges, " "));
    return region;
}

void writeLoose(const Picture& picture, double scale, const fs::path& folder) {
    Bitmap whole = render(picture, 0, scale * picture.density);
    if (picture.loose == "png") {
        const fs::path file = folder / (picture.name + ".png");
        // Cairo divides the alpha out itself when it writes a PNG, so straighten is skipped here.
        if (cairo_surface_write_to_png(surfaceOf(whole).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            fail("{}: cannot be written", file.string());
        return;
    }
    straighten(whole);
    writePicture(whole, folder / (picture.name + ".tga.zst"));
}

std::string pageName(size_t number) {
    return fmt::format("page{}.tga.zst", number);
}

void writeIndex(const std::vector<Cel>& cels, const std::vector<Places>& pages, double scale,
                const fs::path& file) {
    Json index = {{"pages", Json::array()}, {"regions", Json::object()}};
    for (size_t number = 0; number < pages.size(); ++number) index["pages"].push_back(pageName(number));
    std::map<std::string, std::string> firstNames;
    for (const Cel& cel : cels) {
        const Json region = regionOf(cel, pages, scale);
        // Equal regions are written out once, under the first name; later names hold just that
        // name. An alias therefore leads straight to an object, not to another alias.
        const std::string& first = firstNames.try_emplace(region.dump(), cel.names.front()).first->second;
        for (const std::string& name : cel.names)
            index["regions"][name] = name == first ? region : Json(first);
    }
    if (!(std::ofstream(file) << index << std::endl)) fail("{}: cannot be written", file.string());
}

} // namespace

fs::path writeAtlas(const std::vector<Picture>& pictures, double scale, const fs::path& folder) {
    std::vector<Cel> cels = listCels(pictures);
    inParallel(cels.size(), [&](size_t index) { draw(cels[index], scale); });
    inParallel(pictures.size(), [&](size_t index) { cutPicture(pictures[index], cels); });
    std::vector<Places> pages = shareOut(cels);

    fs::create_directories(folder);
    inParallel(pages.size(),
               [&](size_t number) { writePicture(pack(pages[number]), folder / pageName(number)); });
    // Clears pages left by a larger bake: with 3 pages now, page3, page4 and so on go until a
    // number is not there.
    for (size_t stale = pages.size(); fs::remove(folder / pageName(stale));) ++stale;
    for (const Picture& picture : pictures) {
        if (!picture.loose.empty()) writeLoose(picture, scale, folder);
    }
    fs::path index = folder / "index.json";
    // regionOf reads places that shareOut left at their defaults, so the pages must have been
    // packed by now.
    writeIndex(cels, pages, scale, index);
    return index;
}

} // namespace bake
