/*
 * Passes window and context calls on to the backend chosen at construction, and keeps a screen
 * target whose size is brought up to date each time screen() is called.
 */
#include "platform/render/display.h"

#include "platform/render/display_backend.h"

namespace felumora::render {

Display::Display(const DisplayOptions& options)
    : backend_(options.headless ? openHeadless(options) : openWindow(options)) {
    const auto size = backend_->drawableSize();
    screen_ = backend_->headless() ? std::make_unique<Target>(size.x, size.y) : Target::window(size.x, size.y);
}

Display::~Display() {
    // The screen goes while its own context is current, because GL names of another context are
    // forgotten without being deleted.
    backend_->makeCurrent();
    screen_.reset();
}

bool Display::headless() const {
    return backend_->headless();
}

glm::ivec2 Display::drawableSize() const {
    return backend_->drawableSize();
}

Target& Display::screen() {
    const auto size = backend_->drawableSize();
    if (!backend_->headless())
        screen_->resizeWindow(size.x, size.y);
    else if (screen_->width() != size.x || screen_->height() != size.y)
        screen_ = std::make_unique<Target>(size.x, size.y);
    return *screen_;
}

void Display::present() {
    backend_->present();
}

void Display::makeCurrent() {
    backend_->makeCurrent();
}

void Display::setFullScreen(bool on) {
    backend_->setFullScreen(on);
}

bool Display::fullScreen() const {
    return backend_->fullScreen();
}

void Display::setSize(glm::ivec2 size) {
    backend_->setSize(size);
}

void Display::setIcon(const Image& icon) {
    backend_->setIcon(icon);
}

}  // namespace felumora::render
