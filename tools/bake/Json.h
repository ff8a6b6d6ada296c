#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bake {

using Json = nlohmann::json;

Json readJson(const std::filesystem::path& file);

void requireKnownKeys(const Json& object, std::initializer_list<std::string_view> known);

/// The member `key`, or null where there is none.
const Json& member(const Json& object, const std::string& key);

/// A list as it is, null as an empty list, and anything else as a list of one.
Json asList(const Json& value);

/// A string without its quotes, and anything else as it is written.
std::string asText(const Json& value);

/// Fills in "{name}" in all strings and keys. Braces around anything but a variable stay, since CSS has them.
Json substitute(const Json& value, const Json& vars);

} // namespace bake
