/*
 * Reads JSON and offers lenient access to it, along with the filling in of variables. Substitution
 * walks a value recursively and returns a new one, treating a string that is just one variable
 * differently from text that contains some.
 */
#include "bake/Json.h"

#include <algorithm>
#include <fstream>

#include "bake/Error.h"

namespace bake {
namespace {

std::string substituteText(std::string text, const Json& vars) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto variable = vars.find(text.substr(open + 1, close - open - 1));
        if (variable == vars.end()) {
            // Only the brace is skipped, not the text up to its partner, so in "a{b:{c}}" the
            // variable c is still found.
            ++open;
            continue;
        }
        const std::string value = asText(*variable);
        text.replace(open, close - open + 1, value);
        // Going on behind the value keeps it from being scanned again; one that contains its own
        // name would never end.
        open += value.size();
    }
    return text;
}

Json substituteString(const std::string& text, const Json& vars) {
    // A lone variable keeps its type: with n = 3, "{n}" gives the number 3 but "{n}px" the string
    // "3px".
    if (text.starts_with('{') && text.ends_with('}')) {
        const auto variable = vars.find(text.substr(1, text.size() - 2));
        if (variable != vars.end()) return *variable;
    }
    return substituteText(text, vars);
}

} // namespace

Json readJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) fail("cannot be read");
    // The last two arguments make a syntax error throw and allow comments in the file.
    return Json::parse(stream, nullptr, true, true);
}

void requireKnownKeys(const Json& object, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) fail("expected an object, not {}", object.dump());
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end()) fail("unknown key \"{}\"", key);
    }
}

// The result refers into `object`, so that has to outlive it. A value that is not an object counts
// as having no members.
const Json& member(const Json& object, const std::string& key) {
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

Json asList(const Json& value) {
    if (value.is_array()) return value;
    return value.is_null() ? Json::array() : Json::array({value});
}

std::string asText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json substitute(const Json& value, const Json& vars) {
    if (value.is_string()) return substituteString(value.get<std::string>(), vars);
    if (!value.is_structured()) return value;
    Json result = value.is_array() ? Json::array() : Json::object();
    for (const auto& [key, item] : value.items()) {
        if (value.is_array()) {
            result.push_back(substitute(item, vars));
        } else {
            // Keys have to stay strings, so they always go through the text form.
            result[substituteText(key, vars)] = substitute(item, vars);
        }
    }
    return result;
}

} // namespace bake
