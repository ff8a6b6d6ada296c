/*
 * Takes children in, gives them up, and passes drawing, touches, stage entry, release and place
 * notes down to them. Adding and raising only hand out a higher depth stamp; stacked() puts the
 * vector in order when that order is next needed. Walks that run hooks go over a copied list of
 * pointers, because a hook may add or dispose of children meanwhile.
 */
#include "display/Container.h"

#include <algorithm>

namespace display {

void Container::adopt(std::unique_ptr<DisplayObject> child) {
    DisplayObject& added = *child;
    added.parent_ = this;
    added.depth_ = ++topDepth_;
    children_.push_back(std::move(child));

    // A child given to a disposed container is disposed of at once. It passes through disown() to
    // the stage's list, so the pointer that addChild() returns outlives this call.
    if (disposed()) {
        added.dispose();
    } else if (onStage()) {
        added.enterStage();
    }
}

std::unique_ptr<DisplayObject> Container::disown(const DisplayObject& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    std::unique_ptr<DisplayObject> owned = std::move(*place);
    // Erasing keeps the order of the rest, so no restacking is needed.
    children_.erase(place);
    owned->parent_ = nullptr;
    return owned;
}

void Container::raise(DisplayObject& child) {
    child.depth_ = ++topDepth_;
    restack_ = true;
}

const Container::Children& Container::stacked() const {
    // Stamps 1, 2, 3 become 4, 2, 3 when the first child is raised, and the sort then gives 2, 3,
    // 4.
    if (std::exchange(restack_, false)) {
        std::ranges::sort(children_, {}, [](const auto& child) { return child->depth_; });
    }
    return children_;
}

std::vector<DisplayObject*> Container::children() const {
    std::vector<DisplayObject*> list;
    list.reserve(children_.size());
    for (const auto& child : stacked()) list.push_back(child.get());
    return list;
}

Rect Container::localBounds() const {
    if (children_.empty()) return {};
    Rect all = children_.front()->bounds();
    for (std::size_t i = 1; i < children_.size(); ++i) all = all.united(children_[i]->bounds());
    return all;
}

DisplayObject* Container::hitTestLocal(Point point) {
    const Children& children = stacked();
    // Runs from the top down, so the first hit wins. The container itself is not a target.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(point)) return hit;
    }
    return nullptr;
}

void Container::paint(Painter& painter, const Transform& toScreen, double opacity) {
    for (const auto& child : stacked()) child->render(painter, toScreen, opacity);
}

void Container::enterStage() {
    DisplayObject::enterStage();
    // Children that the hook above added are on the stage already.
    for (DisplayObject* child : children()) {
        if (!child->onStage() && !child->disposed()) child->enterStage();
    }
}

void Container::release() {
    for (DisplayObject* child : children()) {
        // Released descendants stay in children_, so the whole branch is freed together with its
        // top.
        if (!child->disposed()) child->release();
    }
    DisplayObject::release();
}

void Container::notePlace(unsigned long long frame, Point toStage) {
    // Descendants of a hidden container are not noted either, so they start a new track when it
    // shows again.
    if (!drawn()) return;
    DisplayObject::notePlace(frame, toStage);
    const Point childToStage{toStage.x * scaleX, toStage.y * scaleY};
    for (const auto& child : children_) child->notePlace(frame, childToStage);
}

} // namespace display
