#include "display/FontBook.h"

#include "platform/AssetError.h"

namespace display {

void FontBook::add(std::string_view name, const std::filesystem::path& regular,
                   const std::filesystem::path& bold) {
    // Measuring opens the files, so a broken one is found at launch and not in the middle of play.
    for (const auto& file : {regular, bold}) renderer_.textWidth({file, 64}, "M");
    families_.insert_or_assign(std::string(name), Family{regular, bold});
}

const std::filesystem::path& FontBook::file(std::string_view name, bool bold) const {
    const auto family = families_.find(name);
    if (family == families_.end()) throw platform::AssetError(std::string(name), "there is no such font");
    return bold ? family->second.bold : family->second.regular;
}

} // namespace display
