#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Audio.h"
#include "platform/Calendar.h"
#include "platform/RecordStore.h"
#include "platform/Renderer.h"

namespace platform {

class Services;

/// Everything the game needs of the machine it runs on. It outlives the game.
struct Device {
    Renderer& renderer;
    Audio& audio;
    RecordStore& records;
    Calendar& calendar;
    Services& services;
    /// The folder that holds the asset folders and the fonts.
    std::filesystem::path appDir;
    std::string manufacturer;
    std::uint32_t randomSeed = 0;
    /// Ends the program once the current frame is over.
    std::function<void()> exit;
};

} // namespace platform
