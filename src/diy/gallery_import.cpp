/*
 * Brings a picture file chosen in the gallery into the painter as a picture code. The gallery
 * answers through a callback, which hands the file to importFile; from there the picture is
 * decoded, fitted to the canvas size, written out as hex digits and passed to the painter. The
 * free functions do the work on plain images, and the component's methods wrap them for textures.
 * A file that fails to load ends the import before the painter is touched.
 */
#include "diy/gallery_import.h"

#include <system_error>

#include <fmt/core.h>

#include "common/files.h"
#include "common/log.h"
#include "common/numbers.h"
#include "diy/painter.h"
#include "diy/picture_code.h"
#include "platform/engine/engine.h"
#include "platform/picker/file_browser.h"
#include "platform/render/image_files.h"
#include "platform/render/texture.h"

namespace felumora::diy {

namespace {

namespace fs = std::filesystem;

/// The source index nearest to `step` target steps of `factor`, within the source.
int nearest(float factor, int step, int size) {
    // With 24 source columns for 16 target ones the factor is 1.5, so step 1 gives 1.5 and takes
    // column 2, while step 3 gives 4.5 and takes column 4. Enlarging can round past the end: one
    // source column gives 0.0625, and step 15 rounds to 1, which is held back to 0.
    const int at = roundToInt(factor * static_cast<float>(step));
    return at < 0 ? 0 : at >= size ? size - 1 : at;
}

}  // namespace

Image scaleNearest(const Image& source, int width, int height) {
    Image scaled(width, height);
    // An empty source has no edge pixel to fall back on, as size - 1 would be -1.
    if (source.empty()) return scaled;
    const float across = static_cast<float>(source.width()) / static_cast<float>(width);
    const float up = static_cast<float>(source.height()) / static_cast<float>(height);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            scaled.at(j, i) = source.at(nearest(across, j, source.width()), nearest(up, i, source.height()));
    return scaled;
}

Image replaceTransparent(Image image) {
    for (Pixel& pixel : image.pixels())
        if (pixel.a == 0) pixel = blankPixel;
    return image;
}

Image fitPicture(const Image& source) {
    const int w = source.width(), h = source.height();
    // One side over the limit is enough to stretch both, and the proportions are not kept: 32 x 8
    // takes every second column and doubles each row.
    if (w > pictureSide || h > pictureSide) return replaceTransparent(scaleNearest(source, pictureSide, pictureSide));
    if (w == pictureSide && h == pictureSide) return replaceTransparent(source);
    Image canvas(pictureSide, pictureSide, blankPixel);
    // For a width of 13 the division gives 1, leaving one blank column on the left and two on the
    // right.
    const int left = (pictureSide - w) / 2, bottom = (pictureSide - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.at(left + x, bottom + y) = source.at(x, y);
    // The copy above also brings over transparent source pixels, so the replacement has to come
    // after it.
    return replaceTransparent(std::move(canvas));
}

std::string hexColorCode(const Image& picture) {
    std::string code;
    code.reserve(static_cast<std::size_t>(picture.width() * picture.height() * cellLength));
    // Alpha is not written, so transparent pixels must already be replaced or their hidden colour
    // would show up in the code.
    for (const Pixel& p : picture.pixels()) code += fmt::format("{:02X}{:02X}{:02X}", p.r, p.g, p.b);
    return code;
}

std::optional<Image> loadPictureFile(const fs::path& file) {
    // With an error code, file_size reports a failure here instead of throwing. The size is tested
    // before the content is read, so an oversized file never gets loaded into memory.
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    if (error) {
        log::warning("The picture {} cannot be read: {}", file.string(), error.message());
        return std::nullopt;
    }
    if (bytes > largestPictureFile) {
        log::warning("The picture {} is too large to take in ({} bytes)", file.string(), bytes);
        return std::nullopt;
    }
    const auto content = readFile(file);
    if (!content) {
        log::warning("The picture {} cannot be read", file.string());
        return std::nullopt;
    }
    auto image = render::decodeImage(std::as_bytes(std::span(content->data(), content->size())));
    if (!image || image->empty()) {
        log::warning("The file {} is not a picture that the studio can take", file.string());
        return std::nullopt;
    }
    return image;
}

void ImageToHexColor::awake() {
    method("OpenImagePicker", [this] { OpenImagePicker(); });
}

void ImageToHexColor::OpenImagePicker() {
    // Without a linked painter the ownership test is skipped and the gallery still opens, but
    // importFile then drops the answer.
    if (auto* painter = myDIYP.get(); painter && !painter->owns(PainterTool::import)) return;
    auto* gallery = engine().service<picker::GalleryPicker>();
    if (!gallery) {
        log::warning("There is no gallery to take a picture from");
        return;
    }
    // The callback holds a reference that it looks up again when the answer comes, because the
    // component may be gone by then.
    const ComponentRef<ImageToHexColor> self(this);
    const auto permission = gallery->GetImageFromGallery(
        [self](const std::optional<fs::path>& file) {
            if (auto* importer = self.get()) importer->importFile(file);
        },
        "Select an image", "image/*");
    log::info("Permission result: {}", picker::permissionName(permission));
}

void ImageToHexColor::importFile(const std::optional<fs::path>& file) {
    DIY_CardPainter* painter = myDIYP.get();
    if (!file || !painter) return;
    const auto texture = LoadTextureFromFile(*file);
    if (!texture) return;
    const auto fitted = ProcessTexture(*texture);
    // DiYTool_loadimg takes no argument, so the code is placed in COPY before the call.
    painter->COPY = GenerateHexColorCode(*fitted);
    painter->DiYTool_loadimg();
}

TextureRef ImageToHexColor::LoadTextureFromFile(const fs::path& file) {
    auto image = loadPictureFile(file);
    return image ? std::make_shared<render::Texture>(std::move(*image)) : nullptr;
}

TextureRef ImageToHexColor::ProcessTexture(const render::Texture& texture) {
    auto fitted = std::make_shared<render::Texture>(fitPicture(texture.image()));
    fitted->apply();
    return fitted;
}

TextureRef ImageToHexColor::ScaleTexture(const render::Texture& texture, int width, int height) {
    auto scaled = std::make_shared<render::Texture>(scaleNearest(texture.image(), width, height));
    scaled->apply();
    return scaled;
}

// Changes the given texture in place and leaves apply to the caller, unlike ProcessTexture and
// ScaleTexture, which return a new texture already applied.
void ImageToHexColor::ReplaceTransparentPixels(render::Texture& texture) {
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            if (texture.pixel(x, y).a == 0) texture.setPixel(x, y, blankPixel);
}

std::string ImageToHexColor::GenerateHexColorCode(const render::Texture& texture) {
    return hexColorCode(texture.image());
}

}  // namespace felumora::diy
