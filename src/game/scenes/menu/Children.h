#pragma once

#include <type_traits>
#include <vector>

#include "display/DisplayObject.h"

/// The menu switches, fades and raises its children by the dozen, so it handles them as lists.
namespace game::menu {

using Children = std::vector<display::DisplayObject*>;

/// Adds each argument, which is either one child or a range of them.
template <class... Items>
void append(Children& list, const Items&... items) {
    const auto appendOne = [&list]<class Item>(const Item& item) {
        if constexpr (std::is_pointer_v<Item>) {
            list.push_back(item);
        } else {
            for (auto* child : item) list.push_back(child);
        }
    };
    (appendOne(items), ...);
}

template <class... Items>
Children listOf(const Items&... items) {
    Children list;
    append(list, items...);
    return list;
}

/// The members of a family, in the order of the given ids.
template <class Ids, class Family>
Children inOrder(const Ids& ids, const Family& family) {
    Children list;
    for (const auto id : ids) list.push_back(family[id]);
    return list;
}

inline void setVisible(const Children& children, bool visible) {
    for (auto* child : children) child->visible = visible;
}

template <class... Items>
void show(const Items&... items) {
    setVisible(listOf(items...), true);
}

template <class... Items>
void hide(const Items&... items) {
    setVisible(listOf(items...), false);
}

/// The last child ends on top.
template <class... Items>
void raiseAll(const Items&... items) {
    for (auto* child : listOf(items...)) child->bringToFront();
}

/// Shows the children above everything else.
template <class... Items>
void present(const Items&... items) {
    show(items...);
    raiseAll(items...);
}

inline void setAlpha(const Children& children, double alpha) {
    for (auto* child : children) child->alpha = alpha;
}

inline void fade(const Children& children, double step) {
    for (auto* child : children) child->alpha += step;
}

/// One frame of a cross-fade. What fades in drifts up and to the right, and drifts back as it fades out.
inline void drift(const Children& children, double step) {
    for (auto* child : children) {
        child->alpha += step;
        child->x += step;
        child->y -= step;
    }
}

inline constexpr double kCrossFadeStep = 0.05;

/// What fades in is raised once this few frames of its cross-fade are left.
inline constexpr int kRaiseFrames = 10;

/// A run of frames, both ends included.
struct FrameSpan {
    int first;
    int last;

    constexpr bool contains(int frame) const { return frame >= first && frame <= last; }
    /// What each of its frames adds to a fade that takes the whole span.
    constexpr double fadeStep() const { return 1.0 / (last - first + 1); }
};

} // namespace game::menu
