/*
 * A display object that owns others and draws, measures and hit-tests itself through them. Adding
 * hands over ownership and returns a plain pointer, while dispose() on the child reaches back into
 * disown() as a friend. Sorting is put off until the order is asked for.
 */
#pragma once

#include <memory>
#include <vector>

#include "display/DisplayObject.h"

namespace display {

class Container : public DisplayObject {
public:
    /// Puts the child on top of the others. It leaves again through its own dispose().
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        // Read before the move, which leaves the unique_ptr null.
        T* added = child.get();
        adopt(std::move(child));
        return added;
    }

    /// Constructs a child and adds it.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Bottom first.
    std::vector<DisplayObject*> children() const;
    std::size_t numChildren() const { return children_.size(); }

    Rect localBounds() const override;

protected:
    DisplayObject* hitTestLocal(Point point) override;
    void paint(Painter& painter, const Transform& toScreen, double opacity) override;
    void enterStage() override;
    void release() override;
    void notePlace(unsigned long long frame, Point toStage) override;

private:
    friend class DisplayObject;

    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    void adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> disown(const DisplayObject& child);
    void raise(DisplayObject& child);
    const Children& stacked() const;

    // Mutable because stacked() sorts in place on behalf of const methods.
    mutable Children children_;
    // While true, children_ may be out of order.
    mutable bool restack_ = false;
    // It only grows, so the newest stamp lies above those of all siblings.
    unsigned long long topDepth_ = 0;
};

} // namespace display
