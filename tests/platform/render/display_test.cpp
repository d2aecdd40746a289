/*
 * Starts displays with and without a window while no display server can be found, by removing the
 * environment variables that name one.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/files.h"
#include "platform/render/fixture.h"

namespace felumora::render {
namespace {

TEST(Display, HeadlessNeedsNoDisplayServerAndDrawsIntoItsScreen) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    Display display(DisplayOptions{.headless = true, .size = {12, 20}});
    EXPECT_TRUE(display.headless());
    EXPECT_EQ(display.drawableSize(), glm::ivec2(12, 20));
    display.screen().clear({1, 0, 0, 1});
    display.present();
    EXPECT_EQ(display.screen().readPixels(), Image(12, 20, rgba(255, 0, 0)));

    display.setSize({6, 4});
    EXPECT_EQ(display.screen().readPixels().width(), 6);
    display.setFullScreen(true);
    EXPECT_TRUE(display.fullScreen());
}

TEST(Display, AWindowWithoutADisplayServerIsAStartError) {
    // The shared display is a function-local static, so this call makes sure it is built before
    // the x11 driver is forced on SDL.
    headlessDisplay();
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // ADD_FAILURE records the failure and carries on, so the driver override is removed again
    // whether or not the constructor throws a StartError.
    try {
        Display window(DisplayOptions{.title = "test"});
        ADD_FAILURE() << "a window opened with no display server";
    } catch (const StartError& error) {
        EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << "one line";
        EXPECT_NE(std::string(error.what()).find("window"), std::string::npos) << error.what();
    }
    ::unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace felumora::render
