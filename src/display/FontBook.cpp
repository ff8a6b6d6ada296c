#include "display/FontBook.h"

#include "platform/AssetError.h"

namespace display {

void FontBook::add(std::string_view name, const FontFamily& family) {
    // Measuring opens the files, so a broken one is found at launch and not in the middle of play.
    for (const auto& file : {family.regular, family.bold}) renderer_.textWidth({file, 64}, "M");
    families_.insert_or_assign(std::string(name), family);
}

const FontFamily& FontBook::get(std::string_view name) const {
    const auto family = families_.find(name);
    if (family == families_.end()) throw platform::AssetError(std::string(name), "there is no such font");
    return family->second;
}

} // namespace display
