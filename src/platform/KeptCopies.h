#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The damaged records kept beside a file as `<file>.damaged-<number>`, the newest with the highest number.
/// Only a folder that can be listed shows which numbers are taken, so only there are copies kept.
class KeptCopies {
public:
    /// The copies kept beside each file; older ones are removed.
    static constexpr std::size_t kMost = 5;

    /// Where a copy goes.
    struct Place {
        long number;
        std::filesystem::path path;
        /// It is the newest copy, which holds the same text already.
        bool same = false;
    };

    /// Finds the copies beside `file`. Throws std::system_error where its folder cannot be listed.
    explicit KeptCopies(std::filesystem::path file);

    /// Where a copy of a file that holds `text` goes: in the place of the newest copy where that holds the
    /// same text, since the same damage found again is kept once, else after it.
    Place placeFor(const std::optional<std::string>& text) const;
    /// Once a copy is in its place, removes the oldest beyond the most that are kept. A folder in the place
    /// of a copy is not removed.
    void added(const Place& place);

    /// Whether `name` is that of a copy of the file named `file`.
    static bool isCopyOf(std::string_view name, std::string_view file);

private:
    std::filesystem::path at(long number) const;

    std::filesystem::path file_;
    /// Lowest first.
    std::vector<long> numbers_;
};

} // namespace platform
