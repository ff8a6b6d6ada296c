/*
 * Shows a texture with its top left corner at the object's origin.
 */
#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"

namespace display {

class Image : public DisplayObject {
public:
    explicit Image(Texture texture) : texture_(std::move(texture)) {}

    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { texture_ = std::move(texture); }

    // Replacing the texture by one of another size changes the bounds and the touch area, while
    // the scale stays.
    Rect localBounds() const override { return {0, 0, texture_->size.width, texture_->size.height}; }

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) override;

private:
    Texture texture_;
};

} // namespace display
