#pragma once

#include <gtest/gtest.h>

#include "platform/render/display.h"

namespace felumora::render {

/// One off-screen display for every drawing test of the program.
inline Display& headlessDisplay() {
    static Display display(DisplayOptions{.headless = true, .size = {32, 32}});
    display.makeCurrent();
    return display;
}

inline Pixel rgba(int r, int g, int b, int a = 255) {
    return Pixel{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                 static_cast<std::uint8_t>(a)};
}

}  // namespace felumora::render
