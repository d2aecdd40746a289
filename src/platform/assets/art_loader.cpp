/*
 * Turns a folder of art files into sprites in the library. The files are listed and parsed against
 * one palette, painted together, packed onto atlas pages, and added with the place the atlas gave
 * them. The whole folder is parsed before painting starts, since a sprite may use one from another
 * file.
 */
#include "platform/assets/art_loader.h"

#include <algorithm>

#include <fmt/core.h>

#include "common/files.h"
#include "platform/render/atlas.h"

namespace felumora::assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> artFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code the iterator does not throw: a folder that cannot be opened leaves it at
    // the end, and the check after the loop reports it.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) && entry->path().extension() == ".art") files.push_back(entry->path());
    if (error) throw StartError(fmt::format("{}: the art cannot be listed: {}", folder.string(), error.message()));
    // Sorted, so that a name given twice is always reported at the same place.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<PaintedSprite> readArt(const fs::path& folder) {
    const auto palette = Palette::read(folder / "palette.txt");
    std::vector<ArtSprite> sprites;
    for (const auto& file : artFiles(folder))
        for (auto& sprite : parseArt(readAsset(file), file, palette)) sprites.push_back(std::move(sprite));
    return paintArt(sprites, palette);
}

ArtReport loadArt(const fs::path& folder, SpriteLibrary& library, int pageSize) {
    auto painted = readArt(folder);
    render::Atlas atlas(pageSize);
    for (const auto& sprite : painted) atlas.add(sprite.name, sprite.image);
    atlas.build();
    for (auto& sprite : painted) {
        // The entry has to be there: the same names were added to the atlas above, and painting
        // has already refused a name given twice.
        const auto* entry = atlas.find(sprite.name);
        library.add(Sprite{.name = sprite.name,
                           .texture = entry->texture,
                           .uvMin = {entry->uv.x, entry->uv.y},
                           .uvMax = {entry->uv.z, entry->uv.w},
                           .size = {sprite.image.width(), sprite.image.height()},
                           .pivot = sprite.pivot,
                           .border = sprite.border,
                           .pixelsPerUnit = 16});
    }
    return {static_cast<int>(painted.size()), static_cast<int>(atlas.pages().size())};
}

}  // namespace felumora::assets
