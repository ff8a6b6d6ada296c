/*
 * Measures text and draws it, with an optional outline, into a picture with transparency. width()
 * and draw() both get their font from open(), which checks the file and keeps opened fonts by path
 * and size. draw() collects the glyphs of its lines in one mask of coverage, grows a second mask
 * from it for the outline, and mixes the two colours by them.
 */
#include "platform/sdl/SdlTypesetter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AssetError.h"

namespace platform {
namespace {

/// At 18 dots an inch a point is a quarter of a pixel.
constexpr int kDotsPerInch = 18;
// Sizes are whole points, so this gives steps of a quarter pixel: 12.3 pixels become 49 points, or
// 12.25 pixels.
constexpr int kPointsPerPixel = 4;
/// Resizing the window passes through many sizes that are never needed again.
constexpr std::size_t kMostOpenFonts = 48;

/// How much of each pixel is covered, from 0 to 255.
struct Mask {
    int width;
    int height;
    // The initialiser reads width and height, so it must stay declared after them. The mask starts
    // uncovered.
    std::vector<int> cover = std::vector<int>(static_cast<std::size_t>(width) * height);

    // Keeps the larger value, so shapes that overlap never add up past 255. What falls outside the
    // mask is dropped, which lets callers stamp across its edges.
    void raise(int x, int y, int value) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        int& pixel = cover[y * width + x];
        pixel = std::max(pixel, value);
    }
};

/// FreeType opens a font that is cut short, and does without the tables that the file has lost.
bool holdsAllItsTables(const std::filesystem::path& font) {
    const SdlOwner<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(font.c_str(), "rb"));
    if (!file) return false;
    SDL_RWseek(file.get(), 4, RW_SEEK_SET);
    const int tables = SDL_ReadBE16(file.get());
    for (int table = 0; table < tables; ++table) {
        // The entries follow a header of 12 bytes. Each has 16, and ends with its table's start and length.
        SDL_RWseek(file.get(), 12 + 16 * table + 8, RW_SEEK_SET);
        // Held in 64 bits, so that adding a 32-bit length cannot wrap round and pass the test.
        const Sint64 start = SDL_ReadBE32(file.get());
        if (start + SDL_ReadBE32(file.get()) > SDL_RWsize(file.get())) return false;
    }
    return true;
}

// The pitch is in bytes and may include padding, so it is divided by the four bytes of a pixel.
// The surface must have 32-bit pixels.
Uint32* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) +
           static_cast<std::size_t>(y) * surface.pitch / sizeof(Uint32);
}

// The top byte of a glyph pixel is its alpha, which is how much of the pixel the letter covers.
void stamp(Mask& mask, const SDL_Surface& glyphs, int left, int top) {
    for (int y = 0; y < glyphs.h; ++y) {
        for (int x = 0; x < glyphs.w; ++x)
            mask.raise(left + x, top + y, static_cast<int>(rowOf(glyphs, y)[x] >> 24));
    }
}

/// The letters grown by `radius` in every direction, with a soft edge.
Mask grown(const Mask& letters, double radius) {
    struct Tap {
        int dx, dy, cover;
    };
    std::vector<Tap> pen;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full inside the radius, then fading to nothing within one more pixel. With a radius
            // of 1.5, the tap at (2, 0) gets 2.5 - 2 = 0.5, stored as 127, and (2, 2) is left out.
            // A radius of 0 leaves one full tap, which copies the letters.
            const double cover = std::min(1.0, radius + 1 - std::hypot(dx, dy));
            if (cover > 0) pen.push_back({dx, dy, static_cast<int>(cover * 255)});
        }
    }

    Mask outline{letters.width, letters.height};
    for (int y = 0; y < letters.height; ++y) {
        for (int x = 0; x < letters.width; ++x) {
            const int cover = letters.cover[y * letters.width + x];
            if (cover == 0) continue;
            for (const Tap& tap : pen) outline.raise(x + tap.dx, y + tap.dy, tap.cover * cover / 255);
        }
    }
    return outline;
}

Uint32 mix(Uint32 from, Uint32 to, Uint32 share) {
    Uint32 mixed = 0;
    for (const int shift : {0, 8, 16}) {
        // A share of 0 gives `from` and 255 gives `to`: from 0 to 200 with a share of 51 is 200 *
        // 51 / 255 = 40. The top byte stays zero, free for the caller's alpha.
        mixed |= ((from >> shift & 0xFF) * (255 - share) + (to >> shift & 0xFF) * share) / 255 << shift;
    }
    return mixed;
}

} // namespace

SdlTypesetter::SdlTypesetter() {
    if (TTF_Init() != 0) throw SdlError("cannot draw text");
}

SdlTypesetter::~SdlTypesetter() {
    // The fonts must be closed before TTF_Quit(), and the members are destroyed only after this
    // body.
    fonts_.clear();
    TTF_Quit();
}

// The pointer belongs to fonts_ and is good only until the fonts are cleared, which a later call
// for another font may do. Sizes below one pixel are raised to one.
TTF_Font* SdlTypesetter::open(const Font& font) {
    const int points =
        std::max(kPointsPerPixel, static_cast<int>(std::lround(font.pixelSize * kPointsPerPixel)));
    const std::pair key{font.file.string(), points};
    if (const auto known = fonts_.find(key); known != fonts_.end()) return known->second.get();

    if (!holdsAllItsTables(font.file)) throw AssetError(font.file.string(), "it is missing or cut short");
    TTF_Font* opened = TTF_OpenFontDPI(font.file.c_str(), points, kDotsPerInch, kDotsPerInch);
    if (!opened) throw AssetError(font.file.string(), SDL_GetError());
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT_SUBPIXEL);
    // Clearing comes before the new font is stored, so the one about to be returned survives.
    if (fonts_.size() >= kMostOpenFonts) fonts_.clear();
    fonts_[key].reset(opened);
    return opened;
}

double SdlTypesetter::width(const Font& font, const std::string& text) {
    int width = 0;
    if (TTF_SizeUTF8(open(font), text.c_str(), &width, nullptr) != 0)
        throw AssetError(font.file.string(), SDL_GetError());
    return width;
}

SdlPixels SdlTypesetter::draw(const TextBlock& block) {
    TTF_Font* font = open(block.font);
    Mask letters{static_cast<int>(block.size.width), static_cast<int>(block.size.height)};
    for (const TextBlock::Line& line : block.lines) {
        // An empty line gives no pixels at all.
        const SdlPixels glyphs(TTF_RenderUTF8_Blended(font, line.text.c_str(), {255, 255, 255, 255}));
        if (!glyphs) continue;
        // The line's origin is on its baseline, while the glyph picture starts an ascent higher: a
        // baseline at 20 with an ascent of 15 puts the top at 5.
        stamp(letters, *glyphs, static_cast<int>(std::lround(line.origin.x)),
              static_cast<int>(std::lround(line.origin.y)) - TTF_FontAscent(font));
    }

    const Mask outline = grown(letters, block.outlineWidth);
    // Without an outline both colours are the same, so the soft edges of the letters take no tint
    // from outlineColor.
    const Uint32 edge = block.outlineWidth > 0 ? block.outlineColor : block.color;

    SdlPixels pixels(
        SDL_CreateRGBSurfaceWithFormat(0, letters.width, letters.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels) throw SdlError("cannot draw text");
    for (int y = 0; y < letters.height; ++y) {
        for (int x = 0; x < letters.width; ++x) {
            const int i = y * letters.width + x;
            // The grown mask covers the letters too, so it alone gives the alpha, while the
            // letters' own cover moves the colour from the edge to the text. The alpha bytes of
            // the block's colours are ignored.
            rowOf(*pixels, y)[x] =
                static_cast<Uint32>(outline.cover[i]) << 24 | mix(edge, block.color, letters.cover[i]);
        }
    }
    return pixels;
}

} // namespace platform
