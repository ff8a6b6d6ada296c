/*
 * Sets up and takes down the world of an object test. The constructor resets GameDB, fixes the
 * random seed and steps the stage until the level art has loaded. The destructor purges the art
 * and resets GameDB, so neither carries over to the next test.
 */
#include "ObjectFixture.h"

#include "game/database/NameListDB.h"
#include "game/ext/SoundManager.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

const std::pair<display::AssetManager*, const char*> kFolders[] = {
    {&assets_level_hero, "assets_level/hero"},
    {&assets_level_actor, "assets_level/actor"},
    {&assets_level_ui, "assets_level/ui"},
    {&assets_level_background, "assets_level/background/misc"},
};

} // namespace

ObjectFixture::ObjectFixture() {
    GameDB = {};
    GameDB.heroAlive = true;
    GameDB.heroCurrentLine = 3;
    GameDB.HERO_TOTALHP = 6;
    seedRandom(1);

    GameDB.sfxManager = std::make_shared<SoundManager>(audio, stage.clock(), platform::Bus::Effects);
    for (const auto id : NameListDB::kEffects) {
        GameDB.sfxManager->addSound(id, std::make_shared<test::FakeSound>(std::string(id), 1));
    }

    // The callbacks hold a reference to this local counter, so the constructor has to wait until
    // it is back at zero.
    int loading = 0;
    for (const auto& [assets, folder] : kFolders) {
        ++loading;
        assets->enqueue(folder);
        assets->loadQueue([&loading] { --loading; });
    }
    while (loading > 0) stage.advance();
}

ObjectFixture::~ObjectFixture() {
    for (const auto& [assets, folder] : kFolders) assets->purge();
    // Lets go of the sound manager while the audio and the clock that it was built with still
    // exist.
    GameDB = {};
}

std::vector<std::string> ObjectFixture::shown(const display::Container& object) {
    std::vector<std::string> prefixes;
    for (const display::DisplayObject* child : object.children()) {
        if (!child->visible) continue;
        const std::string& name = dynamic_cast<const display::Image&>(*child).texture()->name;
        // Without an underscore, rfind gives npos, npos + 1 wraps to 0 and the prefix is empty.
        prefixes.push_back(name.substr(0, name.rfind('_') + 1));
    }
    return prefixes;
}

} // namespace game
