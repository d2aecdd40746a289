#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "common/image.h"
#include "platform/render/target.h"

namespace felumora::render {

struct DisplayOptions {
    /// Without a window nothing shows: the screen is a picture in memory, read back on request.
    bool headless = false;
    std::string title = "Felumora";
    glm::ivec2 size{360, 780};
    bool resizable = true;
    bool fullScreen = false;
    std::optional<Image> icon;
};

/// Where the game's pictures end up, and the GL context that draws them: a window with an OpenGL ES 2
/// context, or, with no window at all, a context of its own that draws only into framebuffers. The
/// headless kind needs no display server, which is how the tests and the developer tools run.
/// Throws StartError, with one line on what is missing, when neither can be had.
/// Everything drawn belongs to the context; drop textures and targets before the display, or they
/// are simply forgotten with it.
class Display {
public:
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool headless() const;
    /// The size in pixels of what is drawn on, which on a dense screen is more than the window's size.
    glm::ivec2 drawableSize() const;
    /// The picture that present() shows; its size follows the window's.
    Target& screen();
    /// Shows the frame. Headless, it only finishes the GPU's work.
    void present();
    /// Makes this display's context the one that draws, when a process has more than one.
    void makeCurrent();

    void setFullScreen(bool on);
    bool fullScreen() const;
    void setSize(glm::ivec2 size);
    void setIcon(const Image& icon);

    struct Backend;

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Target> screen_;
};

}  // namespace felumora::render
