#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "display/Events.h"
#include "display/FrameBlend.h"
#include "display/Painter.h"
#include "display/Subscription.h"
#include "display/Transform.h"

namespace display {

class Container;

/// A number that stays within 0 and 1 whatever is written to it. The scripted fades rely on that.
class Opacity {
public:
    constexpr Opacity(double value = 1) : value_(std::clamp(value, 0.0, 1.0)) {}
    constexpr operator double() const { return value_; }
    constexpr Opacity& operator+=(double step) { return *this = value_ + step; }
    constexpr Opacity& operator-=(double step) { return *this = value_ - step; }

private:
    double value_;
};

/// A node of the display tree. Its parent owns it; everybody else holds a plain pointer.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// The top left corner, in the parent's coordinates.
    double x = 0;
    double y = 0;
    /// A negative scale mirrors about the origin.
    double scaleX = 1;
    double scaleY = 1;
    Opacity alpha;
    bool visible = true;
    /// When false, touches pass through this object and its descendants.
    bool touchable = true;

    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Scales the object so that it measures `size` in its parent.
    void stretchTo(Size size);

    /// In the parent's coordinates, hidden descendants included.
    Rect bounds() const { return transform().bounds(localBounds()); }
    Rect stageBounds() const { return stageTransform().bounds(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    Container* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    /// Whether the object is on the stage, and it and all its ancestors are visible.
    bool showing() const;
    /// Raises the object above all its siblings.
    void bringToFront();

    /// Takes the object and its descendants out of the tree, off the clock and away from listeners and
    /// touches, at once. The memory stays valid until the end of the frame, so a handler may dispose of its
    /// own object.
    void dispose();
    bool disposed() const { return !alive_; }

    /// Wraps a callback that may outlive this object: after dispose() the wrapper does nothing.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [alive = std::weak_ptr(alive_), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    template <class E>
    void addEventListener(std::function<void(const E&)> handler) {
        listeners_.push_back({typeid(E), [handler = std::move(handler)](const Event& event) {
                                  handler(static_cast<const E&>(event));
                              }});
    }

    template <class E>
    void dispatchEvent(const E& event) {
        dispatch(typeid(E), event);
    }

    std::size_t listenerCount() const { return listeners_.size(); }

    /// Calls `handler` once a frame, after the clock, visible or not, until the object is disposed of.
    void setFrameHandler(std::function<void()> handler);

    Transform transform() const { return {{x, y}, scaleX, scaleY}; }
    Transform stageTransform() const;
    /// Where it stood as the last frame began, and how it has moved, as the blending between frames sees it.
    const Track& track() const { return track_; }

    virtual Rect localBounds() const = 0;
    /// The topmost object that takes a touch at `point`, given in the parent's coordinates.
    DisplayObject* hitTest(Point point);
    /// Draws the object between its places in the last two frames, as the painter's blend says.
    void render(Painter& painter, const Transform& parentToScreen, double parentAlpha);

protected:
    /// Runs once, inside the call that joins the object or one of its ancestors to the stage.
    virtual void onAddedToStage() {}
    /// Runs once, inside dispose(), after the descendants have been disposed of.
    virtual void onDisposed() {}

    virtual DisplayObject* hitTestLocal(Point point) {
        return localBounds().contains(point) ? this : nullptr;
    }
    virtual void paint(Painter& painter, const Transform& toScreen, double opacity) = 0;

    virtual void enterStage();
    virtual void release();
    /// Notes where the object is, if it is drawn, as the frame `frame` begins. `toStage` turns the parent's
    /// units into the stage's.
    virtual void notePlace(unsigned long long frame, Point toStage);
    /// Whether the object is drawn at all, and so noted as frames begin.
    bool drawn() const { return visible && alpha > 0; }

private:
    friend class Container;
    friend class Stage;

    struct Listener {
        std::type_index type;
        std::function<void(const Event&)> handler;
    };

    void dispatch(std::type_index type, const Event& event);

    Container* parent_ = nullptr;
    bool onStage_ = false;
    /// Siblings are drawn in the order of this stamp, so raising one moves nothing.
    unsigned long long depth_ = 0;
    Track track_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::vector<Listener> listeners_;
    Subscription frameHandler_;
};

} // namespace display
