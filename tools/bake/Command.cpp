/*
 * Runs the command line: it checks the options, finds the assets root above the folder, and then
 * writes an atlas, a preview sheet or both from one shared catalogue. Afterwards the files that
 * were read and the indexes that were written go into a depfile beside the stamp. The stamp comes
 * last, so a failed run does not reach it.
 */
#include "bake/Command.h"

#include <fstream>
#include <sstream>

#include "bake/Atlas.h"
#include "bake/Catalogue.h"
#include "bake/Error.h"
#include "bake/Sheet.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr const char* kUsage =
    "usage: brakko_bake FOLDER --out ROOT [--stamp FILE]\n"
    "       brakko_bake FOLDER --sheet FILE.png [--only PREFIX,PREFIX...] [--zoom FACTOR]";

using Options = std::map<std::string, std::string>;

Options readOptions(const std::vector<std::string>& arguments) {
    const std::set<std::string> known = {"--out", "--stamp", "--sheet", "--only", "--zoom"};
    // A folder followed by pairs makes an odd count. This also refuses an empty list, so run() can
    // take the first argument.
    if (arguments.size() % 2 == 0) fail("{}", kUsage);
    Options options;
    for (size_t i = 1; i < arguments.size(); i += 2) {
        if (!known.contains(arguments[i])) fail("{}", kUsage);
        options[arguments[i]] = arguments[i + 1];
    }
    if (!options.contains("--out") && !options.contains("--sheet")) fail("{}", kUsage);
    return options;
}

fs::path assetsRootOf(const fs::path& folder) {
    // The search starts at the parent, so a folder that is itself called assets needs another one
    // above it. The nearest match wins.
    for (fs::path root = folder.parent_path(); root.has_relative_path(); root = root.parent_path()) {
        if (root.filename() == "assets") return root;
    }
    fail("{} is not inside a folder called assets", folder.string());
}

/// Returns the indexes that it wrote.
std::set<fs::path> bakeFolder(Catalogue& catalogue, const fs::path& folder, const fs::path& target) {
    const std::vector<Picture> pictures = catalogue.pictures(folder);
    const std::vector<int>& scales = catalogue.manifest(folder).scales();
    if (scales.empty()) return {writeAtlas(pictures, 1, target)};
    std::set<fs::path> indexes;
    for (const int scale : scales) {
        const fs::path scaled = target.parent_path() / fmt::format("{}x", scale) / target.filename();
        // Scales count in halves: 3 draws at 1.5 and goes into the folder "3x". Dividing by an
        // integer would turn that into 1.
        indexes.insert(writeAtlas(pictures, scale / 2.0, scaled));
    }
    return indexes;
}

void showFolder(Catalogue& catalogue, const fs::path& folder, const Options& options) {
    const bool isFiltered = options.contains("--only");
    std::vector<std::string> prefixes;
    // The added comma makes sure of at least one prefix. Without --only that is the empty one,
    // which every name starts with.
    std::istringstream list(isFiltered ? options.at("--only") + "," : ",");
    for (std::string prefix; std::getline(list, prefix, ',');) prefixes.push_back(prefix);
    const double zoom = options.contains("--zoom") ? std::strtod(options.at("--zoom").c_str(), nullptr) : 1;
    // strtod() gives 0 for text that does not begin with a number, so this refuses such text too.
    if (zoom <= 0) fail("the zoom must be a number above zero");
    writeSheet(catalogue.pictures(folder, prefixes), zoom, isFiltered, options.at("--sheet"));
}

std::string escapedForMake(const fs::path& path) {
    std::string text;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#') text += '\\';
        text += c;
    }
    return text;
}

/// The stamp's depfile tells the build to bake again when one of `files` has changed or is gone.
void writeStamp(const fs::path& stamp, const std::set<fs::path>& files) {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(stamp).parent_path());
    std::ofstream depfile(stamp.string() + ".d");
    depfile << escapedForMake(stamp) << ':';
    for (const fs::path& file : files) depfile << " \\\n  " << escapedForMake(file);
    // The flush brings out write errors here, and the stamp is only created once the depfile has
    // been written.
    if (!(depfile << std::endl) || !std::ofstream(stamp)) fail("{}: cannot be written", stamp.string());
}

} // namespace

void run(const std::vector<std::string>& arguments) {
    const Options options = readOptions(arguments);
    // The canonical path has no links or dots left, so the search for the root and the relative
    // name below can work on its text.
    const fs::path folder = fs::canonical(arguments.front());
    const fs::path root = assetsRootOf(folder);
    Catalogue catalogue(root);
    std::set<fs::path> files;
    if (options.contains("--out")) {
        const std::string name = "assets_" + folder.lexically_relative(root).string();
        files = bakeFolder(catalogue, folder, fs::absolute(options.at("--out")) / name);
    }
    if (options.contains("--sheet")) showFolder(catalogue, folder, options);
    // The catalogue is asked after both outputs, since each may load more files. With the indexes
    // in the list, a deleted one also leads to a new bake.
    files.merge(catalogue.filesRead());
    if (options.contains("--stamp")) writeStamp(options.at("--stamp"), files);
}

} // namespace bake
