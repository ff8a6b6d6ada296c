/*
 * Unpacks the picture as one stream: the constructor takes the header off its front and checks it,
 * and the rows then follow in file order. Each call unpacks into the same buffer, which ends the
 * use of the span returned before.
 */
#include "platform/PixelFile.h"

#include <utility>

#include "platform/AssetError.h"

namespace platform {
namespace {

constexpr std::size_t kHeaderBytes = 18;
constexpr int kBitsPerPixel = 32;
/// The baker writes nothing larger.
constexpr int kLongestSide = 4096;

} // namespace

PixelFile::PixelFile(const std::filesystem::path& file) : path_(file), file_(file, std::ios::binary) {
    const std::span<const std::uint8_t> header = unpack(kHeaderBytes);
    // Both sides are stored low byte first: the bytes 0 and 4 give 4 << 8, or 1024.
    width_ = header[12] | header[13] << 8;
    height_ = header[14] | header[15] << 8;
    const auto isSide = [](int length) { return length > 0 && length <= kLongestSide; };
    if (header[16] != kBitsPerPixel || !isSide(width_) || !isSide(height_))
        throw AssetError(path_.string(), "it is no picture");
}

std::span<std::uint8_t> PixelFile::readRows(int rows) {
    rowsRead_ += rows;
    return unpack(static_cast<std::size_t>(pitch()) * rows);
}

std::vector<std::uint8_t> PixelFile::readAll() {
    readRows(height_ - rowsRead_);
    return std::move(unpacked_);
}

std::span<std::uint8_t> PixelFile::unpack(std::size_t bytes) {
    unpacked_.resize(bytes);
    for (ZSTD_outBuffer output{unpacked_.data(), bytes, 0}; output.pos < bytes;) {
        // What one call leaves of the packed bytes stays in `input_` for the next, so more is read
        // only once they are used up.
        if (input_.pos == input_.size) {
            file_.read(packed_.data(), std::ssize(packed_));
            input_ = {packed_.data(), static_cast<std::size_t>(file_.gcount()), 0};
        }
        const std::size_t before = output.pos;
        const std::size_t result = ZSTD_decompressStream(stream_.get(), &output, &input_);
        if (ZSTD_isError(result)) throw AssetError(path_.string(), ZSTD_getErrorName(result));
        // At the end of the file the decoder may still hold unpacked bytes, so only a call that
        // adds none means that the data ran out. A file that did not open gives no bytes and ends
        // here too.
        if (input_.size == 0 && output.pos == before)
            throw AssetError(path_.string(), "it is missing or cut short");
    }
    return unpacked_;
}

} // namespace platform
