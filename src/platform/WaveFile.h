#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

/// A baked sound, read from its file as it is played, so that only the part that is being mixed takes up
/// memory. A file that another program cuts short is noticed as such, and kills nothing.
class WaveFile {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Throws AssetError unless the file is whole, and holds 16-bit samples of that rate and those channels.
    explicit WaveFile(const std::filesystem::path& file);
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;
    ~WaveFile();

    const std::filesystem::path& path() const { return path_; }
    /// The size of the samples.
    std::size_t bytes() const { return bytes_; }

    /// Fills `into` with the samples from byte `offset` on, and with silence where the file no longer holds
    /// them, in which case it returns false. It may be called on any thread.
    bool read(std::size_t offset, std::span<std::uint8_t> into) const;

    /// Throws AssetError when the file no longer holds them all.
    std::vector<std::uint8_t> samples() const;

private:
    std::filesystem::path path_;
    int file_ = -1;
    std::size_t bytes_ = 0;
};

} // namespace platform
