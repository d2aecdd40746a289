/*
 * Opens an SDL window with an OpenGL ES 2 context and carries out the display's calls on it. The
 * constructor takes the video subsystem, the window and the context in that order, and the
 * destructor gives them back in reverse. The context's number from gl ties GL names to this
 * window, so it is reported when the context is made, made current again and lost.
 */
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/files.h"
#include "platform/render/display_backend.h"
#include "platform/render/gl.h"

namespace felumora::render {
namespace {

[[noreturn]] void missing(const std::string& what) {
    throw StartError(what + " (" + SDL_GetError() + ")");
}

// An SDL surface over the icon's pixels, top row first as SDL wants it.
void showIcon(SDL_Window* window, const Image& icon) {
    if (icon.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    for (int y = 0; y < icon.height(); ++y) {
        // SDL counts rows from the top: for an icon 32 high, y = 0 goes to row 31. The step is the
        // pitch, since SDL may pad its rows.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + (icon.height() - 1 - y) * surface->pitch;
        std::memcpy(row, &icon.at(0, y), icon.width() * sizeof(Pixel));
    }
    SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(surface);
}

class Window final : public Display::Backend {
public:
    explicit Window(const DisplayOptions& options) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) missing("Cannot open a window: there is no display to show it on");
        // Without a display, the window system falls back to drivers that show nothing; a player would see
        // nothing at all, so that counts as no display unless someone asked for such a driver by name.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; with the variable unset the
        // same driver ends in the error below.
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
            // A throwing constructor gets no destructor call, so each failure from here on undoes
            // by hand the steps already taken.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw StartError(
                "Cannot open a window: there is no display to show it on (set DISPLAY or WAYLAND_DISPLAY)");
        }
        // SDL picks the window's pixel format when it creates the window, so the attributes have
        // to be set before that.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags);
        if (!window_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            missing("Cannot open a window");
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            missing("Cannot draw in the window: it has no OpenGL ES 2 context");
        }
        // SDL leaves a newly created context current, which is what contextMade() expects.
        number_ = gl::contextMade();
        // The game paces its own frames.
        SDL_GL_SetSwapInterval(0);
        if (options.icon) showIcon(window_, *options.icon);
    }

    ~Window() override {
        // Marks the context's names invalid before the context goes, so that objects destroyed
        // later leave GL alone.
        gl::contextLost(number_);
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool headless() const override { return false; }

    glm::ivec2 drawableSize() const override {
        glm::ivec2 size;
        // Counted in pixels: on a dense screen a window of 360x780 can have a drawable of
        // 720x1560.
        SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
        return size;
    }

    void present() override { SDL_GL_SwapWindow(window_); }

    void makeCurrent() override {
        SDL_GL_MakeCurrent(window_, context_);
        // Both steps belong together: if gl kept another number, valid names of this context would
        // be taken for foreign ones.
        gl::contextCurrent(number_);
    }

    // The desktop kind of full screen keeps the monitor's resolution and stretches the window over
    // it.
    void setFullScreen(bool on) override { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

    // The desktop flag contains SDL's plain full-screen bit, so either kind counts as full screen.
    bool fullScreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

    void setSize(glm::ivec2 size) override { SDL_SetWindowSize(window_, size.x, size.y); }

    void setIcon(const Image& icon) override { showIcon(window_, icon); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::uint64_t number_ = 0;
};

}  // namespace

std::unique_ptr<Display::Backend> openWindow(const DisplayOptions& options) {
    return std::make_unique<Window>(options);
}

}  // namespace felumora::render
