/*
 * Draws without a window, through an EGL context on Mesa's surfaceless platform. Headless displays
 * hold the same SharedContext by shared pointer, so the context ends with the last of them. Each
 * display keeps its own size and full-screen flag, which are plain values here. With no surface
 * behind the context, drawing has to go to framebuffers.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <glm/common.hpp>

#include "common/files.h"
#include "platform/render/display_backend.h"
#include "platform/render/gl.h"

namespace felumora::render {
namespace {

// Matches whole names only: a plain search for EGL_KHR_surfaceless would also hit
// EGL_KHR_surfaceless_context. EGL gives a null list when it cannot answer the query, which counts
// as not having the extension.
bool hasExtension(const char* list, const char* wanted) {
    if (!list) return false;
    const std::string_view all(list), name(wanted);
    for (std::size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
        const bool starts = at == 0 || all[at - 1] == ' ';
        const bool ends = at + name.size() == all.size() || all[at + name.size()] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

// Mesa unloads its driver when the process ends, before the leak checker of a sanitizer build looks. What
// the driver keeps for ever would then show as leaks of an unknown place; pinned, they are the driver's,
// and the build's leak suppressions name it.
void pinDriversForLeakChecks() {
#if defined(__SANITIZE_ADDRESS__)
    // With an error code, a missing directory gives an empty loop instead of an exception.
    // RTLD_NOLOAD touches only drivers that are already loaded, and RTLD_NODELETE keeps those in
    // memory.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/x86_64-linux-gnu/dri", error))
        if (entry.path().extension() == ".so") dlopen(entry.path().c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

[[noreturn]] void missing(const std::string& what) {
    throw StartError("Cannot draw without a window: " + what);
}

/// The one off-screen context of the process. Every headless display draws with it, so that textures
/// and programs made for one game serve another in the same process.
class SharedContext {
public:
    static std::shared_ptr<SharedContext> get() {
        // A weak pointer, so that this static does not keep the context alive itself. Once the
        // last display has gone, the next call builds a new context with a new number.
        static std::weak_ptr<SharedContext> shared;
        auto context = shared.lock();
        if (!context) shared = context = std::make_shared<SharedContext>();
        return context;
    }

    SharedContext() {
        // Asked without a display, EGL lists its client extensions, which tell whether the
        // platform can be opened at all.
        const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!hasExtension(client, "EGL_EXT_platform_base") || !hasExtension(client, "EGL_MESA_platform_surfaceless"))
            missing("EGL has no surfaceless platform (Mesa's EGL is needed)");
        const auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getDisplay) missing("EGL cannot open a platform display");
        display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr))
            missing("EGL's surfaceless display does not start (no GPU driver, not even a software one)");
        // Comes after eglInitialize(), which is what loads the driver.
        pinDriversForLeakChecks();
        if (!hasExtension(eglQueryString(display_, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
            // The destructor does not run when a constructor throws, so each failure after
            // eglInitialize() ends the display itself.
            eglTerminate(display_);
            missing("EGL cannot make a context without a surface");
        }
        context_ = makeContext();
        if (context_ == EGL_NO_CONTEXT) {
            eglTerminate(display_);
            missing("EGL has no OpenGL ES 2 context to give");
        }
        // number_ is still 0 here, so this call only binds the context; contextMade() then numbers
        // it and notes it as current.
        makeCurrent();
        number_ = gl::contextMade();
    }

    ~SharedContext() {
        // From here on the names made in this context are invalid, so objects that outlive it do
        // not pass them to GL.
        gl::contextLost(number_);
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglTerminate(display_);
    }

    void makeCurrent() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
        if (number_) gl::contextCurrent(number_);
    }

private:
    EGLContext makeContext() {
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return EGL_NO_CONTEXT;
        // The surface type is 0 because EGL otherwise asks for configurations that can draw to
        // windows.
        const EGLint wanted[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,     8, EGL_GREEN_SIZE,      8,
                                 EGL_BLUE_SIZE,    8, EGL_ALPHA_SIZE,      8,
                                 EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // Finding no match still counts as success in EGL, hence the check on the count.
        if (!eglChooseConfig(display_, wanted, &config, 1, &found) || found == 0) return EGL_NO_CONTEXT;
        // Without this attribute EGL would make an OpenGL ES 1 context.
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        return eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::uint64_t number_ = 0;
};

class Headless final : public Display::Backend {
public:
    // Each side is at least 1 pixel: a size of 0x780 becomes 1x780.
    explicit Headless(glm::ivec2 size) : context_(SharedContext::get()), size_(glm::max(size, glm::ivec2(1))) {
        // The shared context may already exist while another display's context is current.
        context_->makeCurrent();
    }

    bool headless() const override { return true; }
    glm::ivec2 drawableSize() const override { return size_; }
    void present() override { glFinish(); }
    void makeCurrent() override { context_->makeCurrent(); }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    void setSize(glm::ivec2 size) override { size_ = glm::max(size, glm::ivec2(1)); }
    void setIcon(const Image&) override {}

private:
    std::shared_ptr<SharedContext> context_;
    glm::ivec2 size_;
    bool fullScreen_ = false;
};

}  // namespace

std::unique_ptr<Display::Backend> openHeadless(const DisplayOptions& options) {
    return std::make_unique<Headless>(options.size);
}

}  // namespace felumora::render
