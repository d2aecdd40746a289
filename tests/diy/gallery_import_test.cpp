/*
 * Follows a gallery picture from the file to the painter. The first tests call the fitting step
 * alone, which brings any size to 16 x 16: a picture with a side over 16 is stretched, a smaller
 * one is centred on the blank colour. The fixture then adds an importer to the painter's and gives
 * each test a folder for real files, so that decoding, fitting, drawing and undo are checked
 * together. The last test covers only the request to the gallery.
 */
#include "diy/gallery_import.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/text.h"
#include "diy/painter.h"
#include "painter_fixture.h"
#include "platform/picker/file_browser.h"
#include "platform/render/image_files.h"

namespace felumora::diy::testing {
namespace {

/// Every pixel tells where it came from: red is its column, green its row.
Image numbered(int width, int height, std::uint8_t alpha = 255) {
    // Columns and rows are stored in bytes, so neither side may exceed 256.
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9, alpha};
    return image;
}

TEST(GalleryImport, LargerPicturesAreStretchedByNearestPixelWithHalvesToEven) {
    const struct {
        // For 20 x 20 the step is 20 / 16 = 1.25. Column 2 falls on 2.5, which goes to the even 2,
        // and row 6 on 7.5, which goes to 8. Rounding halves up would give 3 for the first.
        int width, height, column, sourceColumn, row, sourceRow;
    } cases[] = {
        {32, 32, 5, 10, 7, 14},  // twice as large: (2j, 2i)
        {20, 20, 2, 2, 6, 8},    // 2.5 goes to 2, 7.5 to 8
        {16, 40, 3, 3, 15, 38},  // taller only: still stretched, 2.5 * 15 = 37.5 goes to 38
        {40, 4, 15, 38, 15, 3},  // a short side sampled past its edge takes the edge pixel
    };
    for (const auto& c : cases) {
        const Image fitted = fitPicture(numbered(c.width, c.height));
        // Fatal checks, because the pixel reads below need an image of the full size.
        ASSERT_EQ(fitted.width(), 16);
        ASSERT_EQ(fitted.height(), 16);
        EXPECT_EQ(fitted.at(c.column, c.row).r, c.sourceColumn) << c.width << "x" << c.height;
        EXPECT_EQ(fitted.at(c.column, c.row).g, c.sourceRow) << c.width << "x" << c.height;
    }
}

TEST(GalleryImport, SmallerPicturesAreCentredOnTheBlankColourAndSixteenSquareIsTakenAsItIs) {
    // The margin is half the gap, rounded down: 10 wide leaves 6 and starts at 3, 15 wide leaves 1
    // and starts at 0, 1 wide leaves 15 and starts at 7.
    const struct {
        int width, height, left, bottom;
    } cases[] = {{15, 15, 0, 0}, {10, 4, 3, 6}, {1, 16, 7, 0}, {16, 16, 0, 0}};
    for (const auto& c : cases) {
        const Image fitted = fitPicture(numbered(c.width, c.height));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= c.left && x < c.left + c.width && y >= c.bottom && y < c.bottom + c.height;
                const Pixel expected = inside ? Pixel{static_cast<std::uint8_t>(x - c.left),
                                                      static_cast<std::uint8_t>(y - c.bottom), 9, 255}
                                              : blankPixel;
                ASSERT_EQ(fitted.at(x, y), expected) << c.width << "x" << c.height << " at " << x << "," << y;
            }
    }
}

TEST(GalleryImport, TransparentPixelsBecomeTheBlankColour) {
    EXPECT_EQ(hexColorCode(fitPicture(numbered(16, 16, 0))), defaultClearCode);
    Image half = numbered(16, 16, 128);
    EXPECT_EQ(fitPicture(half).at(3, 3), (Pixel{3, 3, 9, 128})) << "partial alpha is kept; the code drops it";
}

struct ImportTest : PainterTest {
    // The test's name is part of the path, so tests that run at the same time do not delete each
    // other's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("felumora-import-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ImageToHexColor& importer = tools.add<ImageToHexColor>();

    ImportTest() {
        std::filesystem::create_directories(folder);
        importer.myDIYP = &painter;
    }
    // Removes the folder with everything in it, also after a failed test.
    ~ImportTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path file(const std::string& name, const std::string& bytes) {
        const auto path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. Binary mode keeps line-end bytes in the picture
        // from being changed.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(ImportTest, AChosenPictureLoadsIntoThePainterWithItsUndo) {
    Image picture(8, 8, {255, 0, 0, 255});
    importer.importFile(file("cat.png", render::encodePng(picture)));
    // One import counts as one undo step, however many pixels change.
    EXPECT_EQ(undos, 1);
    // An 8 x 8 picture starts at (16 - 8) / 2 = 4, so (4, 4) is its first red pixel and (0, 0) is
    // still blank.
    EXPECT_EQ(cell(4, 4), "FF0000");
    EXPECT_EQ(cell(0, 0), "4D4A41");
    // The canvas and the stored code must show the same picture.
    EXPECT_EQ(readPicture(shown()), code());
}

TEST_F(ImportTest, UnreadableDamagedOrEnormousFilesChangeNothing) {
    std::string png = render::encodePng(Image(4, 4, {255, 0, 0, 255}));
    std::string damaged = png.substr(0, png.size() / 2);
    // A header that claims a picture of 100000 x 100000 pixels.
    std::string huge = png;
    // In a PNG, bytes 16 to 19 hold the width and 20 to 23 the height, highest byte first. Both
    // become 00 01 86 A0, which is 100000.
    for (int i : {16, 17, 18, 19, 20, 21, 22, 23})
        huge[i] = i % 4 == 1 ? '\x01' : i % 4 == 2 ? '\x86' : i % 4 == 3 ? '\xA0' : '\0';
    // The last entry is the folder itself, a path that exists but is no file.
    const std::filesystem::path files[] = {folder / "missing.png", file("words.png", "hello"),
                                           file("half.png", damaged), file("huge.png", huge), folder};
    for (const auto& path : files) {
        importer.importFile(path);
        EXPECT_EQ(code(), defaultClearCode) << path;
    }
    // No path at all stands for a picker closed without a choice.
    importer.importFile(std::nullopt);
    EXPECT_EQ(undos, 0);
}

TEST_F(ImportTest, OpeningAsksTheGalleryForOnePicture) {
    // Stands in for the device's gallery and never calls back, so nothing is imported. Title and
    // type are copied into strings because they are compared after the call has returned.
    struct Gallery : picker::GalleryPicker {
        int asked = 0;
        std::string title, type;
        picker::PermissionResult GetImageFromGallery(Callback, std::string_view t, std::string_view k) override {
            ++asked, title = t, type = k;
            return picker::PermissionResult::Granted;
        }
    };
    auto gallery = std::make_shared<Gallery>();
    engine.provide<picker::GalleryPicker>(gallery);
    importer.OpenImagePicker();
    EXPECT_EQ(gallery->asked, 1);
    EXPECT_EQ(gallery->title, "Select an image");
    EXPECT_EQ(gallery->type, "image/*");
}

}  // namespace
}  // namespace felumora::diy::testing
