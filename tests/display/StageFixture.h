/*
 * Gives display tests a stage on a fake device, with helpers that build pictures, place objects
 * and pass frames. Nothing moves until step() advances the stage, and touch() includes one such
 * step.
 */
#pragma once

#include <gtest/gtest.h>

#include "display/Button.h"
#include "display/Clip.h"
#include "display/Stage.h"
#include "support/FakeDevice.h"

namespace display {

/// An empty stage of 450 × 300 units at two pixels to the unit.
class StageFixture : public testing::Test {
protected:
    StageFixture() { stage.fonts().add("", {"regular", "bold"}); }

    Texture texture(Size size, const std::shared_ptr<platform::Surface>& from = nullptr) const {
        const Rect whole{0, 0, size.width, size.height};
        const Pieces pieces = std::make_shared<std::vector<Piece>>(1, Piece{whole, whole});
        return std::make_shared<Region>(Region{"", from ? from : page, pieces, size});
    }

    Frames frames(int count) const {
        // All entries share one texture, so clips made from it are told apart by frame number and
        // not by picture.
        return std::make_shared<std::vector<Texture>>(count, texture({10, 10}));
    }

    template <class T = Image>
    T* place(Container& parent, const Rect& area) {
        T* object = parent.add<T>(texture({area.width, area.height}));
        object->setPosition({area.x, area.y});
        return object;
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) stage.advance();
    }

    // Takes stage units and converts them to screen pixels, so {25, 25} arrives as {50, 50} with
    // the default viewport.
    void touch(TouchPhase phase, Point at, int finger = 0) {
        stage.touch({finger, phase, stage.toScreen().apply(at)});
        step();
    }

    // Members are built in this order and destroyed in reverse: the device needs the fake, the
    // stage needs the device, and root refers into the stage.
    test::FakeDevice fake;
    platform::Device device = fake.device(fake.renderer);
    std::shared_ptr<platform::Surface> page = test::FakeRenderer::makeSurface({512, 512});
    Stage stage{device, {450, 300}, {0, 0, 900, 600}};
    Container& root = stage.root();
};

} // namespace display
