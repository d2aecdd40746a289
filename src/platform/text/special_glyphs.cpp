/*
 * Finds a character's registered icon, as a pointer into the map or null.
 */
#include "platform/text/special_glyphs.h"

namespace felumora::text {

const IconGlyph* SpecialGlyphs::icon(char32_t code) const {
    const auto found = icons_.find(code);
    return found == icons_.end() ? nullptr : &found->second;
}

}  // namespace felumora::text
