/*
 * Passes text to and from SDL's clipboard when there is a window, and otherwise keeps it in a
 * member string.
 */
#include "platform/device/clipboard.h"

#include <SDL.h>

#include "common/log.h"

namespace felumora::device {

std::string Clipboard::read() const {
    if (!system_) return memory_;
    char* text = SDL_GetClipboardText();
    // Copied before SDL_free, because the buffer that SDL hands out belongs to the caller.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

bool Clipboard::write(std::string_view text) {
    if (!system_) {
        memory_ = text;
        return true;
    }
    if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
    log::warning("The clipboard could not be written: {}", SDL_GetError());
    return false;
}

}  // namespace felumora::device
