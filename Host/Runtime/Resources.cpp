/*
 * Looks assets up below a list of roots, of which the first that has the asset wins. Find probes
 * the disk at each call with a row of extensions, and TryLoad and Load build on it. FindBelow and
 * NamesBelow use an index of the folder's whole tree, which is built at the first request and then
 * kept.
 */
#include "Host/Runtime/Resources.h"

#include <map>

#include "Host/Base/AppStatic.h"
#include "Host/Base/AssetError.h"
#include "Host/Base/Files.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/AppState.h"

namespace host::Resources {
namespace fs = std::filesystem;
namespace {

using FolderIndex = std::map<std::string, fs::path>;  // by bare name in lower case

struct Catalogue {
    Catalogue() {
        const fs::path& extra = AppStatic<AppState>().options.extraAssets;
        // The extra folder goes in front, so its assets replace built-in ones of the same name.
        if (!extra.empty()) roots.insert(roots.begin(), extra);
    }

    std::vector<fs::path> roots{Root()};
    std::map<std::string, FolderIndex, std::less<>> folders;
};

FolderIndex Scan(const fs::path& folder) {
    FolderIndex index;
    std::error_code missing;
    // A root without this folder gives an empty index, as the error code keeps the iterator from
    // throwing.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, missing)) {
        if (!file.is_regular_file()) continue;
        // Sub-folder, last extension and case are all dropped, so "a/Menu.svg" and "b/menu.xml"
        // clash.
        const auto [entry, isNew] = index.emplace(ToLowerAscii(file.path().stem().string()), file.path());
        if (!isNew) {
            throw AssetError("two assets share a name: " + entry->second.string() + ", " + file.path().string());
        }
    }
    return index;
}

const FolderIndex& IndexOf(std::string_view folder) {
    Catalogue& catalogue = AppStatic<Catalogue>();
    if (const auto known = catalogue.folders.find(folder); known != catalogue.folders.end()) return known->second;
    FolderIndex index;
    // merge keeps the entries already there, so the earlier root wins; only a name shared within
    // one root throws.
    for (const fs::path& root : catalogue.roots) index.merge(Scan(root / folder));
    // The reference stays valid when more folders are added, since a map doesn't move its entries.
    return catalogue.folders.emplace(folder, std::move(index)).first->second;
}

}  // namespace

fs::path Root() {
    return ProgramFolder().parent_path() / "assets";
}

std::optional<fs::path> Find(std::string_view name) {
    // Probing beats listing: a level folder holds thousands of files.
    constexpr std::string_view Extensions[] = {".gz", ".txt", ".wav", ".json", ".toml", ".xml", ".svg", ".html", ""};
    for (const fs::path& root : AppStatic<Catalogue>().roots) {
        for (const std::string_view extension : Extensions) {
            // The extension is appended, not replaced: "Level.1" is tried as "Level.1.txt". The
            // empty one comes last and finds names given in full.
            const fs::path path = (root / name).concat(extension);
            if (std::error_code missing; fs::is_regular_file(path, missing)) return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TryLoad(std::string_view name) {
    const std::optional<fs::path> path = Find(name);
    return path ? ReadFile(*path) : std::nullopt;
}

std::string Load(std::string_view name) {
    std::optional<std::string> bytes = TryLoad(name);
    if (!bytes) throw AssetError("the asset " + (Root() / name).string() + " is missing");
    return std::move(*bytes);
}

std::optional<fs::path> FindBelow(std::string_view folder, std::string_view bareName) {
    const FolderIndex& index = IndexOf(folder);
    const auto found = index.find(ToLowerAscii(bareName));
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> NamesBelow(std::string_view folder) {
    std::vector<std::string> names;
    // The names keep the case of their files but come in the order of the lower-case keys.
    for (const auto& [key, path] : IndexOf(folder)) names.push_back(path.stem());
    return names;
}

}  // namespace host::Resources
