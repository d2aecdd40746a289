#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/image.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/script/value.h"

namespace felumora::diy {

class DIY_CardPainter;

/// The colour that fills what a picture leaves empty: the canvas's own.
inline constexpr Pixel blankPixel{77, 74, 65, 255};

// Fitting any picture into the painter's 16 x 16 pixels.

/// Stretched to a size by nearest pixel: target (j, i) takes the source pixel nearest to (W/width*j, H/height*i),
/// halves going to the even neighbour. A sample that falls past the source's edge takes the edge pixel.
Image scaleNearest(const Image& source, int width, int height);
/// Every pixel without any alpha becomes the blank colour; the others keep theirs.
Image replaceTransparent(Image image);
/// A larger picture stretched to 16 x 16, a 16 x 16 one as it is, a smaller one centred on a blank canvas (an
/// odd margin leaves the extra column on the right and the extra row at the top); then no pixel is transparent.
Image fitPicture(const Image& source);
/// The picture code of a 16 x 16 picture: bottom row first, each row from left to right, upper case.
std::string hexColorCode(const Image& picture);
/// The picture in a file, or nothing (and a line in the log) when the file cannot be read, is too large, is
/// not a picture or is damaged.
std::optional<Image> loadPictureFile(const std::filesystem::path& file);

/// The most bytes a picture file may have; a phone's photo stays well below.
inline constexpr std::uintmax_t largestPictureFile = std::uintmax_t{64} << 20;

/// Lets the player take any picture of their own into the painter: asks the gallery for one, fits it into
/// 16 x 16 pixels and loads it as a picture code, with the painter's undo.
class ImageToHexColor : public Component {
public:
    FELUMORA_COPYABLE(ImageToHexColor)
    ComponentRef<DIY_CardPainter> myDIYP;

    /// Asks the gallery for one picture. Nothing until the player owns the import tool.
    void OpenImagePicker();
    /// The gallery's answer: the chosen file, or nothing when the player cancelled.
    void importFile(const std::optional<std::filesystem::path>& file);

    TextureRef LoadTextureFromFile(const std::filesystem::path& file);
    TextureRef ProcessTexture(const render::Texture& texture);
    TextureRef ScaleTexture(const render::Texture& texture, int width, int height);
    void ReplaceTransparentPixels(render::Texture& texture);
    std::string GenerateHexColorCode(const render::Texture& texture);

    void awake() override;
};

}  // namespace felumora::diy
