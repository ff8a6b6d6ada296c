#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include <zstd.h>

namespace platform {

/// A baked picture, read a few rows at a time so that it never has to be in memory twice. The file is a
/// 32-bit TGA compressed with Zstandard, which unpacks five times as fast as a PNG. Throws AssetError.
class PixelFile {
public:
    explicit PixelFile(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The bytes of one row.
    int pitch() const { return width_ * 4; }

    /// The next rows from the top, as blue, green, red and alpha bytes. They are valid until the next call.
    std::span<std::uint8_t> readRows(int rows);
    /// All of them, or all the rest.
    std::vector<std::uint8_t> readAll();

private:
    std::span<std::uint8_t> unpack(std::size_t bytes);

    std::filesystem::path path_;
    std::ifstream file_;
    std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream_{ZSTD_createDStream(),
                                                                       ZSTD_freeDStream};
    std::vector<char> packed_ = std::vector<char>(ZSTD_DStreamInSize());
    ZSTD_inBuffer input_{packed_.data(), 0, 0};
    std::vector<std::uint8_t> unpacked_;
    int width_ = 0;
    int height_ = 0;
    int rowsRead_ = 0;
};

} // namespace platform
