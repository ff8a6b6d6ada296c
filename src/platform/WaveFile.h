#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace platform {

/// A baked sound, mapped and not read: only the part that is being played takes up memory.
class WaveFile {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Throws AssetError unless the file is whole, and holds 16-bit samples of that rate and those channels.
    explicit WaveFile(const std::filesystem::path& file);

    std::span<const std::uint8_t> samples() const;

    /// Gives back the memory of what has been played. It is read from the file again when it is next needed.
    void unload() const;

private:
    struct Unmap {
        std::size_t bytes;
        void operator()(std::uint8_t* start) const;
    };

    std::size_t size() const { return mapping_.get_deleter().bytes; }

    std::unique_ptr<std::uint8_t, Unmap> mapping_;
};

} // namespace platform
