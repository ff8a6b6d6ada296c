#pragma once

#include <string_view>

#include "game/scenes/menu/Layout.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {

/// Adds children to the menu that are measured from one origin and start with one alpha. A builder for a page
/// lists each child that it builds in the page's `sliding`, so that the child comes and goes with its page.
class MenuScene::Builder {
public:
    using Point = display::Point;

    static constexpr double kOpaque = 1;
    static constexpr double kTransparent = 0;
    /// In frames a second.
    static constexpr int kFullRate = 60;
    static constexpr int kSlowRate = 40;

    explicit Builder(MenuScene& scene, Point origin = {}, double alpha = kOpaque)
        : scene_(scene), origin_(origin), alpha_(alpha) {}
    Builder(MenuScene& scene, Point origin, double alpha, menu::Children& page)
        : scene_(scene), origin_(origin), alpha_(alpha), page_(&page) {}

    /// A builder that measures from `offset`, for the same page.
    Builder from(Point offset) const {
        Builder moved = *this;
        moved.origin_ = origin_ + offset;
        return moved;
    }
    /// A builder for children of the page that stay where they are while the page comes and goes.
    Builder apart() const { return Builder(scene_, origin_, alpha_); }

    /// A picture lets touches through; a cover takes them.
    display::Image* picture(std::string_view name, Point at = {}) const;
    display::Image* cover(std::string_view name, Point at = {}) const;
    display::Button* button(std::string_view name, Point at = {}) const;
    display::Button* labelledButton(std::string_view name, Point at, double size, std::uint32_t color,
                                    std::string_view label = {}) const;
    display::Clip* loop(std::string_view prefix, Point at, int framesPerSecond = kFullRate) const;
    display::Clip* stoppedClip(std::string_view prefix, Point at) const;
    /// Hidden and stopped.
    display::Clip* oneShot(std::string_view prefix, Point at) const;
    display::TextField* text(const menu::TextSpot& spot, std::string_view words = {}) const;

    menu::StatusBar statusBar(std::string_view half, std::string_view full, Point at) const;
    menu::Badge badge(PowerUp type, Point at) const;
    display::Image* heroCard(HeroId hero) const;
    display::Button* heroCardButton(HeroId hero) const;
    display::Clip* runningHero(Costume costume, Point at, double scale) const;

private:
    template <class Child>
    Child* withAlpha(Child* child) const {
        child->alpha = alpha_;
        if (page_) page_->push_back(child);
        return child;
    }

    MenuScene& scene_;
    Point origin_;
    double alpha_;
    menu::Children* page_ = nullptr;
};

} // namespace game
