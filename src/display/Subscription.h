#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace display {

/// Keeps a callback on a CallList. Dropping, replacing or cancelling the subscription takes it off.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();
    bool active() const { return entry_ && entry_->active; }

private:
    friend class CallList;

    struct Entry {
        std::function<bool()> call;
        bool active = true;
    };

    explicit Subscription(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}

    std::shared_ptr<Entry> entry_;
};

/// Callbacks that run once a frame, in the order in which they were added.
class CallList {
public:
    /// The callback stays on the list for as long as it returns true.
    Subscription add(std::function<bool()> call);

    /// Skips what is cancelled during the pass; what is added during it waits for the next one.
    void run();

    std::size_t size() const;

private:
    std::vector<std::shared_ptr<Subscription::Entry>> entries_;
};

} // namespace display
