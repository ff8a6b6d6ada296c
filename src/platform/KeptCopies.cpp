#include "platform/KeptCopies.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "platform/AtomicFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Far beyond the number of any copy that the game keeps, which grows by one at a time.
constexpr long kHighestKept = 1L << 40;

/// The number of the copy `name` of the file named `file`, where the game could have counted to it.
std::optional<long> numberOf(std::string_view name, std::string_view file) {
    constexpr std::string_view kKept = ".damaged-";
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kKept)) return std::nullopt;
    const std::string_view digits = name.substr(file.size() + kKept.size());
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Plain decimal digits, with no leading zero.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0') ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }) ||
        number > kHighestKept)
        return std::nullopt;
    return number;
}

} // namespace

KeptCopies::KeptCopies(fs::path file) : file_(std::move(file)) {
    const std::optional<std::vector<std::string>> names = namesIn(file_.parent_path());
    if (!names) throw std::system_error(errno, std::generic_category(), "its folder cannot be listed");
    const std::string own = file_.filename().string();
    for (const std::string& name : *names) {
        if (const std::optional<long> number = numberOf(name, own)) numbers_.push_back(*number);
    }
    std::ranges::sort(numbers_);
}

KeptCopies::Place KeptCopies::placeFor(const std::optional<std::string>& text) const {
    if (numbers_.empty()) return {1, at(1)};
    const long newest = numbers_.back();
    // A longer copy is not read, as it cannot hold the same.
    if (text && textOf(at(newest), text->size()) == text) return {newest, at(newest), true};
    return {newest + 1, at(newest + 1)};
}

void KeptCopies::added(const Place& place) {
    if (!place.same) numbers_.push_back(place.number);
    for (; numbers_.size() > kMost; numbers_.erase(numbers_.begin())) {
        const fs::path old = at(numbers_.front());
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(old, error))) fs::remove(old, error);
    }
}

bool KeptCopies::isCopyOf(std::string_view name, std::string_view file) {
    return numberOf(name, file).has_value();
}

fs::path KeptCopies::at(long number) const {
    return fmt::format("{}.damaged-{}", file_.string(), number);
}

} // namespace platform
