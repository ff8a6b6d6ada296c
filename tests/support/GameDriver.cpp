/*
 * Boots the game on a fake device and plays it by calling its frame function, so time passes only
 * when a test steps. Waiting is built on `stepUntil()`, which plays frames until a condition
 * holds. Looking things up is built on `objects()`, which walks the stage afresh for each
 * question. A game must have been launched before anything steps, touches or draws; `enter()` sees
 * to that itself.
 */
#include "support/GameDriver.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "display/TextField.h"
#include "game/database/GameDB.h"
#include "game/scenes/LoadingScene.h"
#include "support/OffscreenRenderer.h"

namespace test {
namespace {

using display::DisplayObject;

// Lists a parent before its children and siblings in order, so whatever is drawn later comes
// later, and the last match in the list is the topmost. The pointers hold only until the game next
// changes its tree.
void collect(DisplayObject& object, std::vector<DisplayObject*>& found) {
    found.push_back(&object);
    if (const auto* container = dynamic_cast<const display::Container*>(&object)) {
        for (DisplayObject* child : container->children()) collect(*child, found);
    }
}

// A clip's texture name ends in a four-digit frame number, so "walk0012" matches the picture
// "walk". A plain image has to match in full.
bool isNamed(const display::Image& image, std::string_view picture) {
    constexpr std::size_t kFrameDigits = 4;
    const std::string_view name = image.texture()->name;
    if (dynamic_cast<const display::Clip*>(&image))
        return name.substr(0, name.size() - kFrameDigits) == picture;
    return name == picture;
}

} // namespace

// `offscreen_` is declared before `device_` and so exists by the time the device takes a reference
// to it.
GameDriver::GameDriver(const DriverOptions& options)
    : offscreen_(options.realRenderer ? std::make_unique<OffscreenRenderer>(options.screen) : nullptr),
      device_(device(offscreen_ ? static_cast<platform::Renderer&>(*offscreen_) : renderer, options.seed,
                     options.audio)) {
    if (options.realTime) nextFrame_ = std::chrono::steady_clock::now();
    renderer.screen = options.screen;
}

// Defined here because the header only forward-declares OffscreenRenderer, and deleting one needs
// the complete type.
GameDriver::~GameDriver() = default;

void GameDriver::launch() {
    // The old game has to be gone before GameDB is reset beneath it, and the new one must be built
    // on the fresh values.
    quit();
    game::GameDB = {};
    exited = false;
    game_.emplace(device_);
}

void GameDriver::enter(game::SceneId id) {
    if (!game_) launch();
    const auto booted = [&] { return find<game::Scene>() && game::GameDB.sfxManager; };
    if (!stepUntil(booted)) throw std::runtime_error("the game did not boot");
    all<game::Scene>().front()->changeScene(id);
    finishLoading();
}

void GameDriver::finishLoading() {
    const auto loaded = [&] { return find<game::Scene>() && !find<game::LoadingScene>(); };
    if (!stepUntil(loaded)) throw std::runtime_error("the scene did not finish loading");
}

void GameDriver::step(int frames) {
    // `frameCount_` rises after the hook has run, so during the very first frame `afterEachFrame`
    // still reads 0.
    for (int i = 0; i < frames; ++i, ++frameCount_) {
        if (nextFrame_) {
            // Deadlines are absolute, 16,666 microseconds apart. After a slow frame the next ones
            // do not sleep until the schedule is caught up.
            std::this_thread::sleep_until(*nextFrame_);
            *nextFrame_ += std::chrono::microseconds(1'000'000 / 60);
        }
        game_->frame();
        if (afterEachFrame) afterEachFrame();
    }
}

bool GameDriver::stepUntil(const std::function<bool()>& done, int limit) {
    for (; !done(); step()) {
        // With a limit of 2, `done` is asked three times and two frames are played, so a condition
        // met by the last frame still counts.
        if (limit-- == 0) return false;
    }
    return true;
}

void GameDriver::touch(platform::TouchPhase phase, display::Point at, int finger) {
    game_->touch({finger, phase, stage().toScreen().apply(at)});
}

void GameDriver::tap(display::Point at) {
    press(at);
    step();
    release(at);
    step();
}

void GameDriver::tap(std::string_view picture) {
    const display::Image* image = find(picture);
    if (!image) throw std::runtime_error("nothing shows " + std::string(picture));
    tap(*image);
}

std::vector<DisplayObject*> GameDriver::objects() {
    std::vector<DisplayObject*> found;
    collect(stage().root(), found);
    return found;
}

display::Image* GameDriver::find(std::string_view picture) {
    display::Image* topmost = nullptr;
    for (display::Image* image : all<display::Image>()) {
        if (image->showing() && isNamed(*image, picture)) topmost = image;
    }
    return topmost;
}

std::vector<std::string> GameDriver::texts() {
    std::vector<std::string> shown;
    for (const display::TextField* field : all<display::TextField>()) {
        bool seen = field->showing();
        // An object can be showing and yet invisible because a parent has faded out, so the whole
        // chain up to the root is checked.
        for (const DisplayObject* object = field; object; object = object->parent())
            seen &= object->alpha > 0;
        if (seen) shown.push_back(field->text());
    }
    return shown;
}

bool GameDriver::showsText(std::string_view text) {
    return std::ranges::count(texts(), text) > 0;
}

const OffscreenRenderer& GameDriver::drawn() {
    if (!offscreen_) throw std::logic_error("a picture needs the real renderer");
    // Draws the present state anew, so the picture also includes changes made since the last
    // frame.
    game_->render(1);
    return *offscreen_;
}

void GameDriver::screenshot(const std::filesystem::path& file) {
    drawn().savePng(file);
}

std::vector<std::uint32_t> GameDriver::pixels() {
    const platform::SdlPixels picture = drawn().pixels();
    // The pixels are copied while `picture` still holds the surface. Rows are read as one run,
    // which requires a surface without padding between them.
    const auto* first = static_cast<const std::uint32_t*>(picture->pixels);
    return {first, first + picture->w * picture->h};
}

} // namespace test
