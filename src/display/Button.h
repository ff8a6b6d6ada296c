#pragma once

#include "display/Container.h"
#include "display/Image.h"
#include "display/TextField.h"

namespace display {

/// A picture that dispatches a TriggeredEvent when a touch that began on it is released inside it.
class Button : public Container {
public:
    explicit Button(Texture texture);

    static constexpr double kPressedScale = 0.9;

    /// How far the button shrinks while it is held; at 1 it keeps its size.
    double scaleWhenDown = kPressedScale;

    const Texture& texture() const { return image_->texture(); }
    void setTexture(Texture texture) { image_->setTexture(std::move(texture)); }

    /// Gives the button a caption whose box is the picture; the style is in picture pixels.
    TextField* addLabel(std::string_view text, const TextStyle& style);
    /// Null without addLabel().
    TextField* label() const { return label_; }

    Rect localBounds() const override { return image_->localBounds(); }

protected:
    // A button is hit on its bounds as a whole, never through its picture or label.
    DisplayObject* hitTestLocal(Point point) override {
        return DisplayObject::hitTestLocal(point); // NOLINT(bugprone-parent-virtual-call): skips its children
    }
    void paint(Painter& painter, const Transform& toScreen, double opacity) override;

private:
    void onTouch(const TouchEvent& touch);

    Image* image_;
    TextField* label_ = nullptr;
    bool down_ = false;
};

} // namespace display
