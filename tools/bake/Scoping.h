#pragma once

#include <set>
#include <string>
#include <string_view>

namespace bake {

/// Keeps one picture's ids, classes and style rules apart from those of the others in the same document.
class Scoping {
public:
    explicit Scoping(int number) : prefix_("p" + std::to_string(number) + "-") {}

    std::string name(std::string_view name) const { return prefix_ + std::string(name); }

    /// The class attribute for an element of this picture. It always has the class that marks the scope.
    std::string classes(std::string_view list) const;

    /// Renames the target of each url(#id) in `text`, and adds its plain id to `targets`.
    std::string urls(std::string_view text, std::set<std::string>& targets) const;

    std::string styleSheet(std::string_view css, std::set<std::string>& targets) const;

private:
    std::string selector(std::string_view text) const;

    std::string prefix_;
};

} // namespace bake
