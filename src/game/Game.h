#pragma once

#include <optional>

#include "display/AssetManager.h"
#include "display/Container.h"
#include "game/LocalCache.h"
#include "game/events/NavigationEvent.h"

namespace game {

class LevelScene;
class LomaruLogoScene;
class MenuScene;
class TitleScene;

/// The root object. It boots the game and owns the current scene; one exists at a time.
class Game : public display::Container {
public:
    /// At most one of these exists. A scene is stored after its LoadScene has returned.
    static inline LomaruLogoScene* sceneLogo = nullptr;
    static inline TitleScene* sceneTitle = nullptr;
    static inline MenuScene* sceneMenu = nullptr;
    static inline LevelScene* sceneLevel = nullptr;
    /// Empty while the logo shows.
    static inline std::optional<SceneId> ActiveScene;

    static inline std::optional<LocalCache> localcache;
    /// These stay loaded for as long as the root lives.
    static inline display::AssetManager assets_sound;
    static inline display::AssetManager assets_loading;
    static inline display::AssetManager assets_dailylogin;

    Game();

protected:
    void onDisposed() override;

private:
    void LoadSound();
    void Initialize();
    void onChangeScreen(const NavigationEvent& event);

    template <class SceneType>
    SceneType* build();
};

/// A save point: writes the whole record.
void saveToLocalcache();

} // namespace game
