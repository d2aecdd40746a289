/*
 * Knows where the game's fonts are installed and opens them as faces. A request is looked up in a
 * fixed table, which gives the file's place and pixel size, and the file is then searched for
 * folder by folder. A font that is not in the table or not on disk ends in a StartError.
 */
#include "platform/text/font_files.h"

#include <array>
#include <cstdlib>

#include <fmt/core.h>

#include "common/files.h"

namespace felumora::text {
namespace {

namespace fs = std::filesystem;

struct KnownFont {
    FontFile font;
    std::string_view name;
    std::string_view place;  // below a font folder, as the system's font packages install it
    int pixels;
};

// The 12-pixel strike of WenQuanYi Bitmap Song is the one in its "9pt" file.
constexpr auto knownFonts = std::to_array<KnownFont>({
    {FontFile::unifont, "Unifont", "opentype/unifont/unifont.otf", 16},
    {FontFile::unifontJapanese, "Unifont Japanese", "opentype/unifont/unifont_jp.otf", 16},
    {FontFile::smallLabels, "WenQuanYi Bitmap Song", "X11/misc/wenquanyi_9pt.pcf", 12},
});

const KnownFont& known(FontFile font) {
    for (const auto& entry : knownFonts)
        if (entry.font == font) return entry;
    throw StartError("An unknown font was asked for");
}

std::string folderList(std::span<const fs::path> folders) {
    std::string list;
    for (const auto& folder : folders) list += (list.empty() ? "" : ", ") + folder.string();
    return list.empty() ? "no folder" : list;
}

}  // namespace

// The order is the order of preference: the user's own folders come before the system's. A
// variable that is unset or empty adds no folder.
std::vector<fs::path> standardFontFolders() {
    std::vector<fs::path> folders;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) folders.emplace_back(fs::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
        folders.emplace_back(fs::path(home) / ".fonts");
    }
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

fs::path findFontFile(FontFile font, std::span<const fs::path> folders) {
    const auto& entry = known(font);
    const fs::path place(entry.place);
    // With an error code, a folder that cannot be read counts as not having the file instead of
    // throwing.
    std::error_code error;
    // Each folder is tried with the packaged path and then with the bare file name, so both
    // "opentype/unifont/unifont.otf" and "unifont.otf" are found in it before the next folder gets
    // its turn.
    for (const auto& folder : folders)
        for (const auto& candidate : {folder / place, folder / place.filename()})
            if (fs::is_regular_file(candidate, error)) return candidate;
    throw StartError(fmt::format("The font {} ({}) is missing; looked in {}", entry.name, place.filename().string(),
                                 folderList(folders)));
}

// Opens the file anew on each call; callers that want to share a face must keep the pointer.
std::shared_ptr<FontFace> openFontFace(FontFile font) {
    const auto& entry = known(font);
    const auto folders = standardFontFolders();
    return std::make_shared<FontFace>(findFontFile(font, folders), entry.pixels, std::string(entry.name));
}

}  // namespace felumora::text
