#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/DisplayObject.h"
#include "display/TextLayout.h"
#include "platform/Renderer.h"

namespace display {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct Outline {
    std::uint32_t color = 0x000000;
    /// In the field's own units.
    double width = 1;
};

struct TextStyle {
    /// A name given to FontBook::add; the empty name is the default font.
    std::string_view font{};
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    std::optional<Outline> outline{};
};

/// Text that wraps in a fixed box, and shrinks when it would not fit.
class TextField : public DisplayObject {
public:
    TextField(Size box, std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// The size at which the text is really drawn, which is less than was asked for if it had to shrink.
    double fittedSize() const { return layOut().fontSize; }

    Rect localBounds() const override { return {0, 0, box_.width, box_.height}; }

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) override;

private:
    /// The text as last rasterised, at `scale` screen pixels to the unit.
    struct Raster {
        std::shared_ptr<platform::Surface> surface;
        Point offset;
        double scale = 0;
    };

    TextLayout layOut() const;
    Raster rasterise(double scale) const;

    Size box_;
    std::string text_;
    TextStyle style_;
    std::optional<Raster> raster_;
};

} // namespace display
