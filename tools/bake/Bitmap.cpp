/*
 * Does the arithmetic on boxes and pixels, and turns finished bitmaps into compressed TGA files.
 * straighten divides the alpha out of each pixel, then bleeds colour into clear and faint ones.
 * writePicture stores the words as they come, so premultiplied pixels have to go through
 * straighten first, and just once.
 */
#include "bake/Bitmap.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>

#include <zstd.h>

#include "bake/Error.h"

namespace bake {
namespace {

constexpr uint32_t kColourMask = 0xffffff;
/// Beside a solid pixel, the colour of a faint one hardly shows by itself but is filtered in at full weight.
constexpr uint32_t kFaint = 12;
constexpr uint32_t kSolid = 96;

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

uint32_t unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255) return pixel;
    uint32_t result = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap keeps a channel that exceeds its alpha from spilling into the next one.
        result |= std::min(255U, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

uint32_t mostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    uint32_t best = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            // The first of equals wins, and with nothing visible around the result stays 0.
            if (alphaOf(bitmap.at(column, row)) > alphaOf(best)) best = bitmap.at(column, row);
        }
    }
    return best;
}

/// `share` is in 256ths. Two channels at a time fit into one multiplication.
uint32_t mixed(uint32_t from, uint32_t to, uint32_t share) {
    constexpr uint32_t kPair = 0x00ff00ff;
    constexpr uint32_t kHalves = 0x00800080;
    const auto mixPair = [&](int shift) {
        // Each channel has 16 bits to itself and reaches at most 255 * 256 + 128 = 65408, so none
        // carries into its neighbour. The halves round: from 0 to 255 at share 128 gives 32768 >>
        // 8 = 128.
        return (((from >> shift & kPair) * (256 - share) + (to >> shift & kPair) * share + kHalves) >> 8 &
                kPair)
               << shift;
    };
    return mixPair(0) | mixPair(8);
}

std::string compressed(const std::vector<uint8_t>& bytes) {
    // Whoever unpacks this has to keep a window of 2 to this power in memory.
    constexpr int kWindowLog = 17;
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kWindowLog);
    // Without it a damaged page would mostly unpack, into wrong pixels.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const size_t size =
        ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size)) fail("{}", ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

} // namespace

Box intersection(const Box& first, const Box& second) {
    const int x = std::max(first.x, second.x);
    const int y = std::max(first.y, second.y);
    // Boxes that lie apart get a negative size, which counts as empty: 0 to 4 and 10 to 12 give a
    // width of 4 - 10 = -6.
    return {x, y, std::min(first.x + first.width, second.x + second.width) - x,
            std::min(first.y + first.height, second.y + second.height) - y};
}

Box united(const Box& first, const Box& second) {
    if (first.empty() || second.empty()) return first.empty() ? second : first;
    const int x = std::min(first.x, second.x);
    const int y = std::min(first.y, second.y);
    return {x, y, std::max(first.x + first.width, second.x + second.width) - x,
            std::max(first.y + first.height, second.y + second.height) - y};
}

uint32_t Bitmap::filteredAt(double x, double y) const {
    // Both coordinates must be at least 0 and below the size, as only the right and bottom
    // neighbours are clamped. At 2.25, pixels 2 and 3 mix with a share of 64.
    const int left = int(x);
    const int top = int(y);
    const int right = std::min(left + 1, width - 1);
    const int bottom = std::min(top + 1, height - 1);
    const auto across = uint32_t((x - left) * 256);
    return mixed(mixed(at(left, top), at(right, top), across),
                 mixed(at(left, bottom), at(right, bottom), across), uint32_t((y - top) * 256));
}

size_t BitmapHash::operator()(const Bitmap& bitmap) const {
    const auto* bytes = reinterpret_cast<const char*>(bitmap.pixels.data());
    // The size is left out: 2 by 3 and 3 by 2 with the same words collide, and == tells them
    // apart.
    return std::hash<std::string_view>()({bytes, bitmap.pixels.size() * sizeof(uint32_t)});
}

Box visibleBox(const Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (alphaOf(bitmap.at(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The ends are exclusive, hence + 2 for one clear pixel: columns 3 to 5 of 10 give left 2 and
    // width 7 - 2 = 5.
    return {left, top, std::min(right + 2, bitmap.width) - left, std::min(bottom + 2, bitmap.height) - top};
}

Bitmap crop(const Bitmap& bitmap, const Box& box) {
    Bitmap result(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        const int row = std::clamp(box.y + y, 0, bitmap.height - 1);
        for (int x = 0; x < box.width; ++x)
            result.at(x, y) = bitmap.at(std::clamp(box.x + x, 0, bitmap.width - 1), row);
    }
    return result;
}

// Replaces without blending or clipping, so the source has to fit on the page.
void paste(Bitmap& page, const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column)
            page.at(x + column, y + row) = source.at(column, row);
    }
}

void bleed(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint32_t alpha = alphaOf(bitmap.at(x, y));
            if (alpha > kFaint) continue;
            const uint32_t neighbour = mostOpaqueAround(bitmap, x, y);
            // A clear pixel takes any colour, as its own cannot be seen; a faint one only a solid
            // neighbour's. Alpha stays, so working in place does not change which neighbour is
            // chosen.
            if (alpha == 0 || alphaOf(neighbour) >= kSolid)
                bitmap.at(x, y) = alpha << 24 | (neighbour & kColourMask);
        }
    }
}

void straighten(Bitmap& bitmap) {
    // Every pixel is done before bleeding, which joins a neighbour's colour to another alpha and
    // so needs straight colours.
    for (uint32_t& pixel : bitmap.pixels) pixel = unpremultiplied(pixel);
    bleed(bitmap);
}

void writePicture(const Bitmap& straight, const std::filesystem::path& file) {
    // The header says: true colour, the size, 32 bits a pixel, and 8 of alpha with the top row first.
    const auto [width, height] = std::pair(straight.width, straight.height);
    std::vector<uint8_t> tga(12);
    tga[2] = 2;
    // Sizes go low byte first, 300 as 44 and 1, and have to fit into 16 bits.
    for (const int byte : {width, width >> 8, height, height >> 8, 32, 0x28}) tga.push_back(uint8_t(byte));
    for (const uint32_t pixel : straight.pixels) {
        for (const int shift : {0, 8, 16, 24}) tga.push_back(uint8_t(pixel >> shift));
    }

    // The flush brings write errors out before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << compressed(tga) << std::flush))
        fail("{}: cannot be written", file.string());
}

} // namespace bake
