/*
 * Prefixes names so that several pictures can share one document. Ids, classes and url targets
 * gain the prefix, which by itself is also the class that marks the scope, and styleSheet ties its
 * selectors to that class. An element and the rules for it must go through Scopings of the same
 * number, or their names no longer match.
 */
#include "bake/Scoping.h"

#include "bake/Error.h"

namespace bake {
namespace {

constexpr auto kNone = std::string_view::npos;

/// Removes and returns what stands before the first `end`, which is dropped.
std::string_view takeUntil(std::string_view& text, char end) {
    const size_t at = text.find(end);
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at == kNone ? text.size() : at + 1);
    return taken;
}

std::string withoutComments(std::string css) {
    // The search resumes at the same place, because the text behind the comment has moved up.
    for (size_t open = css.find("/*"); open != kNone; open = css.find("/*", open)) {
        const size_t close = css.find("*/", open + 2);
        if (close == kNone) fail("a CSS comment is not closed");
        css.erase(open, close + 2 - open);
    }
    return css;
}

} // namespace

std::string Scoping::classes(std::string_view list) const {
    // For number 3, the list "a b" becomes "p3- p3-a p3-b".
    std::string result = prefix_;
    while (!list.empty()) result += " " + name(takeUntil(list, ' '));
    return result;
}

std::string Scoping::urls(std::string_view text, std::set<std::string>& targets) const {
    std::string result;
    for (size_t at = text.find("url("); at != kNone; at = text.find("url(")) {
        result += text.substr(0, at);
        text.remove_prefix(at);
        std::string_view url = takeUntil(text, ')');
        takeUntil(url, '#');
        // Cuts off a closing quote, so that url('#g') and url(#g) both give g.
        const std::string_view id = url.substr(0, url.find_first_of("'\" "));
        targets.emplace(id);
        result += "url(#" + name(id) + ")";
    }
    return result += text;
}

std::string Scoping::selector(std::string_view text) const {
    std::string result;
    // Trailing space has to go first, or the scope class would apply to a descendant instead.
    for (const char c : text.substr(0, text.find_last_not_of(" \n\r\t") + 1)) {
        result += c;
        if (c == '.' || c == '#') result += prefix_;
    }
    // Every selector gains the same one class, so their order of precedence stays.
    return result + "." + prefix_;
}

std::string Scoping::styleSheet(std::string_view css, std::set<std::string>& targets) const {
    // Comments go first, since a brace or comma inside one would be taken for syntax. The views
    // below point into this string.
    const std::string plain = withoutComments(std::string(css));
    std::string result;
    for (std::string_view rest = plain; rest.find('{') != kNone;) {
        // For number 3, ".a, .b {}" becomes ".p3-a.p3-, .p3-b.p3-{}".
        for (std::string_view selectors = takeUntil(rest, '{'); !selectors.empty();) {
            result += selector(takeUntil(selectors, ','));
            if (!selectors.empty()) result += ',';
        }
        result += "{" + urls(takeUntil(rest, '}'), targets) + "}";
    }
    return result;
}

} // namespace bake
