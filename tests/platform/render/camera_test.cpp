/*
 * Checks how the camera converts between screen points, world points and clip space, using one
 * fixed view for all tests. The two screen conversions are first run as inverses of each other,
 * then against known edges, since a mistake shared by both would survive the round trip. The
 * matrix and the ray are checked separately against the same view.
 */
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>

#include "platform/render/camera.h"

namespace felumora::render {
namespace {

constexpr glm::vec2 screen{360, 780};

// The view is 15 units high and, at an aspect of 360 / 780 = 0.4615, about 6.92 wide, so it spans
// x from 0.54 to 7.46 and y from -9.5 to 5.5.
Camera fieldCamera() {
    return Camera{.position = {4, -2, -38}, .halfHeight = 7.5f, .aspect = screen.x / screen.y};
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    const auto camera = fieldCamera();
    for (const glm::vec2 point : {glm::vec2{0, 0}, {180, 390}, {360, 780}, {17.5f, 701}}) {
        const auto world = camera.screenToWorld(point, screen, 38);
        // The depth counts from the camera, so -38 + 38 gives exactly 0; EXPECT_FLOAT_EQ against 0
        // leaves practically no room for rounding.
        EXPECT_FLOAT_EQ(world.z, 0);
        const auto back = camera.worldToScreen(world, screen);
        EXPECT_NEAR(back.x, point.x, 1e-3f);
        EXPECT_NEAR(back.y, point.y, 1e-3f);
        EXPECT_FLOAT_EQ(back.z, 38);
    }
}

TEST(Camera, TheCentreAndCornersOfTheScreenAreWhereTheCameraSees) {
    const auto camera = fieldCamera();
    const auto centre = camera.screenToWorld(screen / 2.0f, screen, 10);
    EXPECT_FLOAT_EQ(centre.x, 4);
    EXPECT_FLOAT_EQ(centre.y, -2);
    const auto topRight = camera.screenToWorld(screen, screen, 10);
    EXPECT_FLOAT_EQ(topRight.y, -2 + 7.5f);
    EXPECT_FLOAT_EQ(topRight.x, 4 + 7.5f * camera.aspect);
}

TEST(Camera, TheMatrixPutsWhatTheCameraSeesInsideTheClipBox) {
    const auto camera = fieldCamera();
    const auto matrix = camera.viewProjection();
    struct Case {
        glm::vec3 world;
        glm::vec3 clip;
    };
    const float right = 4 + 7.5f * camera.aspect;
    for (const auto& [world, clip] : {
             // Depth runs from 0.3 to 1000 in front of the camera. The plane z = 0 lies 37.7 past
             // the near end, which makes its clip depth 2 * 37.7 / 999.7 - 1, about -0.925.
             Case{{4, -2, -38 + 0.3f}, {0, 0, -1}},
             Case{{right, 5.5f, -38 + 1000}, {1, 1, 1}},
             Case{{4 - 7.5f * camera.aspect, -9.5f, 0}, {-1, -1, 2 * (38 - 0.3f) / 999.7f - 1}},
         }) {
        const auto projected = matrix * glm::vec4(world, 1);
        EXPECT_NEAR(projected.x, clip.x, 1e-5f);
        EXPECT_NEAR(projected.y, clip.y, 1e-5f);
        EXPECT_NEAR(projected.z, clip.z, 1e-5f);
        // A parallel projection keeps w at 1, so x, y and z can be compared without a divide.
        EXPECT_FLOAT_EQ(projected.w, 1);
    }
}

TEST(Camera, ARayThroughAScreenPointHitsWhatShowsThere) {
    const auto camera = fieldCamera();
    const glm::vec2 pointer{90, 600};
    const auto ray = camera.ray(pointer, screen);
    EXPECT_EQ(ray.direction, glm::vec3(0, 0, 1));
    // Follow the ray to the plane z = 0 and look at where that point shows.
    const auto hit = ray.origin + ray.direction * (0 - ray.origin.z);
    const auto shown = camera.worldToScreen(hit, screen);
    EXPECT_NEAR(shown.x, pointer.x, 1e-3f);
    EXPECT_NEAR(shown.y, pointer.y, 1e-3f);
    EXPECT_FLOAT_EQ(ray.origin.z, -38 + 0.3f);
}

}  // namespace
}  // namespace felumora::render
