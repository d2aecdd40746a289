/*
 * Draws small pictures into off-screen targets and compares pixels read back from them. The usual
 * path is drawn(), which clears an 8 x 8 target to black, runs the test's draws between begin()
 * and end() of one batch, and returns the pixels. Target and batch are new for each test, while
 * the display behind them serves the whole program. Expected colours are mostly exact, so the
 * sampled positions matter as much as the colours.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "common/log.h"
#include "platform/render/batch.h"
#include "platform/render/fixture.h"
#include "platform/render/pass.h"

namespace felumora::render {
namespace {

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
    black{0, 0, 0, 255};

// An 8 x 8 target whose world units are its pixels, so a quad covers exactly the pixels it names.
struct DrawTest : ::testing::Test {
    // The order of these members matters: headlessDisplay() makes the graphics context current
    // before the target and the batch are built.
    Display& display = headlessDisplay();
    Target target{8, 8};
    Batch batch;
    glm::mat4 pixels = glm::ortho(0.0f, 8.0f, 0.0f, 8.0f, -1.0f, 1.0f);

    // Corners run counterclockwise from the bottom left and the texture coordinates follow the
    // same order, so v = 0 falls on the bottom edge. square(2, 2, 4, 4) covers pixels 2 to 5 in
    // both directions.
    static Quad square(float x, float y, float width, float height, Color color = Color::white()) {
        return Quad{{glm::vec3{x, y, 0}, {x + width, y, 0}, {x + width, y + height, 0}, {x, y + height, 0}},
                    {glm::vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                    color};
    }

    // A 2 x 2 picture: red and green along the bottom, blue and white above.
    static std::shared_ptr<Texture> checker() {
        Image picture(2, 2);
        picture.at(0, 0) = red;
        picture.at(1, 0) = green;
        picture.at(0, 1) = blue;
        picture.at(1, 1) = white;
        return std::make_shared<Texture>(picture);
    }

    // The batch ends before the read, so draws it has collected are in the target by then. A test
    // can call this repeatedly, as the clear removes the previous picture.
    Image drawn(const std::function<void()>& draws) {
        target.clear({0, 0, 0, 1});
        batch.begin(target, pixels);
        draws();
        batch.end();
        return target.readPixels();
    }
};

TEST_F(DrawTest, ColouredQuadsCoverTheirPixelsAndLaterOnesGoOnTop) {
    Material plain;
    const auto picture = drawn([&] {
        batch.draw(square(0, 0, 4, 4, {1, 0, 0, 1}), plain);
        batch.draw(square(2, 2, 4, 4, {0, 0, 1, 1}), plain);
        batch.draw(square(6, 6, 2, 2, {0, 1, 0, 1}), plain);
    });
    EXPECT_EQ(picture.at(0, 0), red);
    EXPECT_EQ(picture.at(1, 3), red);
    EXPECT_EQ(picture.at(3, 3), blue) << "the later quad covers the overlap";
    EXPECT_EQ(picture.at(5, 5), blue);
    EXPECT_EQ(picture.at(7, 7), green);
    EXPECT_EQ(picture.at(7, 0), black) << "nothing was drawn here";
    EXPECT_EQ(picture.at(0, 7), black) << "row 0 is the bottom row";
}

TEST_F(DrawTest, TextureRowZeroIsAtTheBottomAndColoursMultiply) {
    Material material(checker());
    material.setColor({1, 1, 1, 1});
    const auto plainPicture = drawn([&] { batch.draw(square(0, 0, 4, 4), material); });
    EXPECT_EQ(plainPicture.at(0, 0), red);
    EXPECT_EQ(plainPicture.at(3, 0), green);
    EXPECT_EQ(plainPicture.at(0, 3), blue);
    EXPECT_EQ(plainPicture.at(3, 3), white);

    // Vertex colour times material colour times texture.
    material.setColor({0, 1, 1, 1});
    // Vertex (1, 0, 1) times material (0, 1, 1) leaves (0, 0, 1): white and blue keep their blue
    // part, red and green turn black.
    const auto tinted = drawn([&] { batch.draw(square(0, 0, 4, 4, {1, 0, 1, 1}), material); });
    EXPECT_EQ(tinted.at(3, 3), blue);
    EXPECT_EQ(tinted.at(0, 3), blue);
    EXPECT_EQ(tinted.at(0, 0), black);
    EXPECT_EQ(tinted.at(3, 0), black);
}

TEST_F(DrawTest, MainTextureOffsetAndScaleMoveAndTileThePicture) {
    Material material(checker());
    struct Case {
        glm::vec2 offset, scale;
        Pixel bottomLeft, bottomRight, topLeft;
    };
    // Scale applies before offset. In the last case pixel 1 samples at 1.5 / 8 * 0.5 + 0.5 =
    // 0.594, in the upper half and so white; adding the offset first would give 0.34 and red.
    for (const auto& [offset, scale, bottomLeft, bottomRight, topLeft] : {
             Case{{0, 0}, {1, 1}, red, green, blue},
             Case{{0.5f, 0}, {1, 1}, green, green, white},  // moved half a picture: the edge is clamped
             Case{{0, 0.5f}, {1, 1}, blue, white, blue},
             Case{{0, 0}, {0.5f, 0.5f}, red, red, red},  // a quarter of the picture over the whole quad
             Case{{0.5f, 0.5f}, {0.5f, 0.5f}, white, white, white},
         }) {
        material.setMainTextureOffset(offset);
        material.setMainTextureScale(scale);
        const auto picture = drawn([&] { batch.draw(square(0, 0, 8, 8), material); });
        EXPECT_EQ(picture.at(1, 1), bottomLeft) << offset.x << "," << offset.y << " " << scale.x;
        // With an offset of 0.5 this pixel samples at 6.5 / 8 + 0.5 = 1.31, beyond the picture,
        // and gets the last column instead of wrapping round to the first.
        EXPECT_EQ(picture.at(6, 1), bottomRight) << offset.x << "," << offset.y << " " << scale.x;
        EXPECT_EQ(picture.at(1, 6), topLeft) << offset.x << "," << offset.y << " " << scale.x;
    }
}

TEST_F(DrawTest, DrawsInARowWithOneMaterialAndTextureShareADrawCall) {
    // The two materials look alike but are separate objects with separate textures, so going from
    // one to the other has to break the run of draws.
    Material first(checker()), second(checker());
    const auto other = checker();
    struct Case {
        const char* what;
        std::vector<std::pair<const Material*, const Texture*>> draws;
        int calls;
    };
    // A null texture stands for the material's own. Draws keep their order instead of being sorted
    // by material, which is why first, second, first needs 3 calls; the last case breaks once,
    // where `other` takes over.
    for (const auto& [what, draws, calls] : {
             Case{"one material", {{&first, nullptr}, {&first, nullptr}, {&first, nullptr}}, 1},
             Case{"two materials in turn", {{&first, nullptr}, {&second, nullptr}, {&first, nullptr}}, 3},
             Case{"a sprite's own texture", {{&first, nullptr}, {&first, other.get()}, {&first, other.get()}}, 2},
         }) {
        drawn([&] {
            for (const auto& [material, texture] : draws) batch.draw(square(0, 0, 1, 1), *material, texture);
        });
        // The count has to start anew with each batch: carried over from the first case, the
        // second would report 1 + 3 = 4.
        EXPECT_EQ(batch.drawCalls(), calls) << what;
    }
}

TEST_F(DrawTest, ChangingAMaterialMidwayAltersOnlyTheLaterDraws) {
    Material material;
    material.setColor({1, 0, 0, 1});
    // The batch is still open when the colour changes, so the first quad must keep the colour its
    // material had when draw() was called, not the one it has at end().
    const auto picture = drawn([&] {
        batch.draw(square(0, 0, 2, 2), material);
        material.setColor({0, 0, 1, 1});
        batch.draw(square(4, 4, 2, 2), material);
    });
    EXPECT_EQ(picture.at(0, 0), red);
    EXPECT_EQ(picture.at(4, 4), blue);
}

TEST_F(DrawTest, MeshesDrawTheirTrianglesAndSkipIndicesPastTheirCorners) {
    Material plain;
    const std::vector<Vertex> corners{{{0, 0, 0}, {0, 0}, {0, 1, 0, 1}},
                                      {{8, 0, 0}, {1, 0}, {0, 1, 0, 1}},
                                      {{8, 8, 0}, {1, 1}, {0, 1, 0, 1}},
                                      {{0, 8, 0}, {0, 1}, {0, 1, 0, 1}}};
    // The mesh has corners 0 to 3, so index 9 is out of range. It costs the whole triangle 0, 2,
    // 9, while 0, 1, 2 before it is still drawn.
    const std::vector<std::uint16_t> indices{0, 1, 2, 0, 2, 9};
    const auto picture = drawn([&] { batch.draw(corners, indices, plain); });
    EXPECT_EQ(picture.at(6, 1), green) << "below the diagonal: the first triangle";
    EXPECT_EQ(picture.at(1, 6), black) << "the second triangle names a corner the mesh lacks";
}

TEST_F(DrawTest, HalfTransparentColoursBlendOverWhatIsThere) {
    Material plain;
    const auto picture = drawn([&] {
        batch.draw(square(0, 0, 8, 8, {1, 1, 1, 1}), plain);
        batch.draw(square(0, 0, 4, 8, {0, 0, 0, 0}), plain);
        batch.draw(square(4, 0, 4, 8, {1, 0, 0, 0.5f}), plain);
    });
    EXPECT_EQ(picture.at(0, 0), white) << "a clear colour leaves the picture alone";
    const auto mixed = picture.at(6, 0);
    EXPECT_EQ(mixed.r, 255);
    // Green comes to 0 * 0.5 + 1 * 0.5, or 127.5 of 255, which may round either way.
    EXPECT_NEAR(mixed.g, 128, 1);
    // Alpha has to come out as 0.5 + 1 * (1 - 0.5) = 1. Weighting the new alpha by itself, as is
    // done for the colours, would give 0.75 and leave the target partly transparent.
    EXPECT_EQ(mixed.a, 255);
}

TEST_F(DrawTest, MaterialPropertiesReachTheProgramByName) {
    // The overlay is read at the fixed point (0.75, 0.25), which is column 1 of row 0 in
    // checker(): green. Added to the red glow this gives (1, 1, 0, 2), and the alpha is clamped to
    // 1 when written.
    auto program = std::make_shared<Program>(R"(
attribute vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)",
                                             R"(
precision mediump float;
uniform vec4 glow;
uniform float strength;
uniform sampler2D overlay;
void main() { gl_FragColor = vec4(glow.rgb * strength, 1.0) + texture2D(overlay, vec2(0.75, 0.25)); }
)");
    // The test stops here on failure, because an unsupported program draws nothing and the pixel
    // check below would fail for a misleading reason.
    ASSERT_TRUE(program->supported());
    Material material;
    material.setProgram(program);
    material.set("glow", Color{1, 0, 0, 1});
    material.set("strength", 1.0f);
    material.set("overlay", checker());
    material.set("unread", glm::vec4(1, 2, 3, 4));
    const auto picture = drawn([&] { batch.draw(square(0, 0, 8, 8), material); });
    EXPECT_EQ(picture.at(3, 3), rgba(255, 255, 0)) << "red glow plus the overlay's green corner";
    EXPECT_EQ(material.vectorProperty("unread"), glm::vec4(1, 2, 3, 4)) << "kept though the program ignores it";
    EXPECT_EQ(material.floatProperty("glow"), std::nullopt) << "a colour is not a float";
}

TEST_F(DrawTest, ACopiedMaterialChangesAlone) {
    Material shared(checker());
    shared.set("strength", 0.5f);
    // The copy gets its own colour and properties, but both materials go on pointing to the same
    // texture.
    Material own = shared;
    own.setColor({0, 0, 0, 1});
    own.set("strength", 2.0f);
    EXPECT_EQ(shared.color(), Color::white());
    EXPECT_EQ(shared.floatProperty("strength"), 0.5f);
    EXPECT_EQ(own.mainTexture(), shared.mainTexture());
}

TEST_F(DrawTest, ProgramsThatDoNotCompileAreUnsupportedAndDrawNothing) {
    // The capture has to be in place before the program is built, since the message it waits for
    // comes from compiling it.
    log::Capture lines;
    auto broken = std::make_shared<Program>("void main() { gl_Position = nonsense; }", "void main() {}");
    EXPECT_FALSE(broken->supported());
    EXPECT_TRUE(lines.contains("does not compile"));
    EXPECT_TRUE(Program::sprite()->supported());

    Material material;
    material.setProgram(broken);
    const auto picture = drawn([&] { batch.draw(square(0, 0, 8, 8), material); });
    EXPECT_EQ(picture.at(4, 4), black);
}

TEST_F(DrawTest, TheFullScreenPassStretchesATargetWithNearestSamplingAndParameters) {
    // drawn() does not fit here: this picture goes into a second target of 2 x 2 pixels, which
    // needs a projection of its own.
    Target world(2, 2);
    world.clear({0, 0, 0, 1});
    batch.begin(world, glm::ortho(0.0f, 2.0f, 0.0f, 2.0f, -1.0f, 1.0f));
    // Both materials are temporaries that are gone before end(), so draw() must have taken what it
    // needs from them by the time it returns.
    batch.draw(square(0, 0, 1, 1, {1, 0, 0, 1}), Material{});
    batch.draw(square(1, 1, 1, 1, {0, 0, 1, 1}), Material{});
    batch.end();

    FullScreenPass pass;
    pass.draw(*world.texture(), target);
    const auto stretched = target.readPixels();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Each source pixel becomes a 4 x 4 block: 0 to 3 read the first column or row, 4 to 7
            // the second. Linear sampling would mix colours around the border between 3 and 4.
            const Pixel expected = x < 4 && y < 4 ? red : x >= 4 && y >= 4 ? blue : black;
            ASSERT_EQ(stretched.at(x, y), expected) << x << "," << y;
        }

    Material tint;
    // The pass's own vertex source supplies textureCoordinate. The material never sets
    // mainTexture, so the pass has to bind the source texture under that name.
    tint.setProgram(std::make_shared<Program>(FullScreenPass::vertexSource(), R"(
precision mediump float;
uniform sampler2D mainTexture;
uniform vec4 add;
uniform float keep;
varying vec2 textureCoordinate;
void main() { gl_FragColor = texture2D(mainTexture, textureCoordinate) * keep + add; }
)"));
    tint.set("add", glm::vec4(0, 1, 0, 0));
    tint.set("keep", 1.0f);
    pass.draw(*world.texture(), target, &tint);
    const auto tinted = target.readPixels();
    // Red * 1 plus (0, 1, 0, 0) is yellow, and the black corner turns green. The added alpha is 0,
    // so both stay opaque.
    EXPECT_EQ(tinted.at(0, 0), rgba(255, 255, 0));
    EXPECT_EQ(tinted.at(7, 0), green);
}

}  // namespace
}  // namespace felumora::render
