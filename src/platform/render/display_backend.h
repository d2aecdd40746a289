/*
 * Sets out the interface through which Display drives either a window or an off-screen context,
 * with one function to open each kind.
 */
#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "common/image.h"
#include "platform/render/display.h"

namespace felumora::render {

/// What a window and a headless context each do for the display.
struct Display::Backend {
    // Display owns its backend through a pointer to this base, so the destructor must be virtual
    // for the context to be released.
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    virtual glm::ivec2 drawableSize() const = 0;
    virtual void present() = 0;
    virtual void makeCurrent() = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setSize(glm::ivec2 size) = 0;
    virtual void setIcon(const Image& icon) = 0;
};

std::unique_ptr<Display::Backend> openWindow(const DisplayOptions& options);
std::unique_ptr<Display::Backend> openHeadless(const DisplayOptions& options);

}  // namespace felumora::render
