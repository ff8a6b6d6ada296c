/*
 * Links callbacks to their subscriptions through a shared entry: cancelling clears its flag, and
 * the list drops it at the end of run().
 */
#include "display/Subscription.h"

#include <algorithm>

namespace display {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void Subscription::cancel() {
    if (entry_) entry_->active = false;
    entry_.reset();
}

Subscription CallList::add(std::function<bool()> call) {
    entries_.push_back(std::make_shared<Subscription::Entry>(Subscription::Entry{std::move(call)}));
    return Subscription(entries_.back());
}

void CallList::run() {
    // The fixed count leaves out callbacks added during the pass. Indices survive the vector's
    // growth, and each entry has its own allocation, so the reference holds too.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Subscription::Entry& entry = *entries_[i];
        if (entry.active && !entry.call()) entry.active = false;
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
}

std::size_t CallList::size() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return entry->active; });
}

} // namespace display
