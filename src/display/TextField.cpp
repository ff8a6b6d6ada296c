#include "display/TextField.h"

#include <algorithm>
#include <cmath>

#include "display/Painter.h"
#include "display/Stage.h"

namespace display {
namespace {

/// Lines are measured at one size, so that a text breaks in the same places in a window of any size.
constexpr double kMeasureSize = 64;
/// From the top of a line, as a multiple of the font size. It puts capitals in the middle of the line.
constexpr double kBaseline = 0.95;

/// The share of the spare room that goes before the text; both alignments list start, centre, end.
template <class Alignment>
double share(Alignment alignment) {
    return static_cast<int>(alignment) / 2.0;
}

platform::Font fontOf(const TextStyle& style, double pixelSize) {
    const FontFamily& family = Stage::current().fonts().get(style.font);
    return {style.bold ? family.bold : family.regular, pixelSize};
}

} // namespace

TextField::TextField(Size box, std::string_view text, const TextStyle& style)
    : box_(box), text_(text), style_(style) {}

void TextField::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    raster_.reset();
}

TextLayout TextField::layOut() const {
    platform::Renderer& renderer = Stage::current().device().renderer;
    const platform::Font font = fontOf(style_, kMeasureSize);
    const double size = style_.size * Stage::current().fonts().get(style_.font).sizeFactor;
    return layOutText(text_, box_, size,
                      [&](const std::string& line) { return renderer.textWidth(font, line) / kMeasureSize; });
}

TextField::Raster TextField::rasterise(double scale) const {
    platform::Renderer& renderer = Stage::current().device().renderer;
    const TextLayout layout = layOut();
    const double size = layout.fontSize * scale;

    platform::TextBlock block;
    block.font = fontOf(style_, size);
    block.color = style_.color;
    if (style_.outline) {
        block.outlineColor = style_.outline->color;
        block.outlineWidth = style_.outline->width * scale;
    }

    std::vector<double> widths;
    for (const std::string& line : layout.lines) widths.push_back(renderer.textWidth(block.font, line));
    const Size text{std::ranges::max(widths), static_cast<double>(widths.size()) * kLinePitch * size};
    // Accents, descenders and the outline reach beyond the lines.
    const double margin = std::ceil(block.outlineWidth + size / 8);

    block.size = {std::ceil(text.width) + 2 * margin, std::ceil(text.height) + 2 * margin};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double left = (text.width - widths[i]) * share(style_.hAlign);
        const double baseline = (static_cast<double>(i) * kLinePitch + kBaseline) * size;
        block.lines.push_back({layout.lines[i], {margin + left, margin + baseline}});
    }

    const Point offset{(box_.width * scale - text.width) * share(style_.hAlign) - margin,
                       (box_.height * scale - text.height) * share(style_.vAlign) - margin};
    return {renderer.rasterise(block), offset, scale};
}

void TextField::paint(Painter& painter, const Transform& toScreen, double opacity) {
    const Rect box = toScreen.bounds(localBounds());
    if (text_.empty() || !painter.sees(box)) return;

    const double scale = std::abs(toScreen.scaleY);
    if (!raster_ || raster_->scale != scale) raster_ = rasterise(scale);

    // Whole pixels keep small letters sharp.
    const Size size = raster_->surface->size();
    const Rect target{std::round(box.x + raster_->offset.x), std::round(box.y + raster_->offset.y),
                      size.width, size.height};
    painter.draw(*raster_->surface, {{0, 0, size.width, size.height}, target, opacity});
}

} // namespace display
