#include "bake/Atlas.h"

#include <fstream>

#include "bake/Error.h"
#include "bake/Packer.h"
#include "bake/Parallel.h"
#include "bake/Render.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

/// One drawing, and the names of the frames that show it.
struct Cel {
    const Picture* picture;
    int frame;
    std::vector<std::string> names = {};
    Json region = {};
    Bitmap bitmap = {};
};

std::vector<Cel> listCels(const std::vector<Picture>& pictures) {
    std::vector<Cel> cels;
    std::set<std::string> names;
    for (const Picture& picture : pictures) {
        for (int frame = 0; frame < picture.frames(); ++frame) {
            const std::string name = picture.frameName(frame);
            if (!names.insert(name).second) fail("{}: the name \"{}\" is used twice", picture.origin, name);
            if (frame == 0 || picture.timeAt(frame) != picture.timeAt(frame - 1))
                cels.push_back({&picture, frame});
            cels.back().names.push_back(name);
        }
    }
    return cels;
}

void draw(Cel& cel, double scale) {
    const Picture& picture = *cel.picture;
    const int width = int(picture.size[0] * scale);
    const int height = int(picture.size[1] * scale);
    cel.region["size"] = {width * picture.repeat[0], height * picture.repeat[1]};

    const Bitmap canvas = render(picture, cel.frame, scale * picture.density);
    const Box box = visibleBox(canvas);
    if (box.width == 0) return;
    if (std::max(box.width, box.height) > MAX_REGION_SIDE) {
        fail("{}: {} x {} pixels do not fit a page", picture.origin, box.width, box.height);
    }
    cel.bitmap = crop(canvas, box);
    straighten(cel.bitmap);

    const auto across = [&](int pixels) { return 1.0 * pixels * width / canvas.width; };
    const auto down = [&](int pixels) { return 1.0 * pixels * height / canvas.height; };
    cel.region["trim"] = {across(box.x), down(box.y), across(box.width), down(box.height)};
    if (picture.repeat != std::array{1, 1}) cel.region["repeat"] = picture.repeat;
}

/// The distinct bitmaps, each with the cels that show it.
struct Store {
    std::vector<Bitmap> bitmaps;
    std::vector<std::vector<Cel*>> users;
};

Store storeOnce(std::vector<Cel>& cels) {
    Store store;
    for (Cel& cel : cels) {
        if (cel.bitmap.pixels.empty()) continue;
        const size_t index = std::ranges::find(store.bitmaps, cel.bitmap) - store.bitmaps.begin();
        if (index == store.bitmaps.size()) {
            store.bitmaps.push_back(std::move(cel.bitmap));
            store.users.emplace_back();
        }
        store.users[index].push_back(&cel);
    }
    return store;
}

std::string pageName(size_t number) {
    return fmt::format("page{}.png", number);
}

void writePage(const PageLayout& layout, size_t number, const Store& store, const fs::path& folder) {
    Bitmap page(layout.width, layout.height);
    for (const PageLayout::Place& place : layout.places) {
        const Bitmap& bitmap = store.bitmaps[place.bitmap];
        pasteExtruded(page, bitmap, place.x, place.y, PADDING);
        for (Cel* cel : store.users[place.bitmap]) {
            cel->region["page"] = number;
            cel->region["source"] = {place.x, place.y, bitmap.width, bitmap.height};
        }
    }
    writePng(page, folder / pageName(number));
}

void writeIndex(const std::vector<Cel>& cels, size_t pages, const fs::path& file) {
    Json index = {{"pages", Json::array()}, {"regions", Json::object()}};
    for (size_t number = 0; number < pages; ++number) index["pages"].push_back(pageName(number));
    for (const Cel& cel : cels) {
        for (const std::string& name : cel.names) index["regions"][name] = cel.region;
    }
    if (!(std::ofstream(file) << index << std::endl)) fail("{}: cannot be written", file.string());
}

} // namespace

void writeAtlas(const std::vector<Picture>& pictures, double scale, const fs::path& folder) {
    std::vector<Cel> cels = listCels(pictures);
    inParallel(cels.size(), [&](size_t index) { draw(cels[index], scale); });
    const Store store = storeOnce(cels);
    const std::vector<PageLayout> pages = pack(store.bitmaps);

    fs::create_directories(folder);
    inParallel(pages.size(), [&](size_t number) { writePage(pages[number], number, store, folder); });
    for (size_t stale = pages.size(); fs::remove(folder / pageName(stale));) ++stale;
    writeIndex(cels, pages.size(), folder / "index.json");
}

} // namespace bake
