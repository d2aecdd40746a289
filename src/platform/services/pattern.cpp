/*
 * Runs regular expressions over UTF-8 text with PCRE2, converting pattern and text to UTF-16
 * first. Each call compiles its own search object, checks that it is valid, and then searches
 * under fixed limits. A failed compilation and an error during matching both end in an empty
 * optional, while finding no match is an ordinary answer.
 */
#include "platform/services/pattern.h"

// Must stand before the include: it makes the unsuffixed PCRE2 names mean the 16-bit library.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/text.h"

namespace felumora::pattern {
namespace {

/// The memory that the backtracking of one search may hold, in KiB.
constexpr std::uint32_t heapLimit = 8192;

// One deleter for four kinds of PCRE2 object; the pointer's type picks the matching free function.
struct Free {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
    void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

PCRE2_SPTR unitsOf(const std::u16string& units) {
    return reinterpret_cast<PCRE2_SPTR>(units.data());
}

/// One compiled pattern with its bounds, ready to search a text.
class Search {
public:
    // Ends either with code, limits and match data all in place or with no code at all. Callers
    // must ask valid() before find(), which uses all three unchecked.
    explicit Search(std::string_view pattern) {
        const auto units = text::toUtf16(pattern);
        if (units.size() > maxLength) return;
        const Owned<pcre2_compile_context> compiling(pcre2_compile_context_create(nullptr));
        if (!compiling) return;
        pcre2_set_max_pattern_length(compiling.get(), maxLength);
        int error = 0;
        PCRE2_SIZE where = 0;
        // \C could step into the middle of a character, which no text of ours has.
        code_.reset(pcre2_compile(unitsOf(units), units.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C, &error,
                                  &where, compiling.get()));
        if (!code_) return;
        bounds_.reset(pcre2_match_context_create(nullptr));
        data_.reset(pcre2_match_data_create_from_pattern(code_.get(), nullptr));
        // Without the match context the limits would not apply, so the compiled code is given up
        // and the search counts as invalid.
        if (!bounds_ || !data_) {
            code_.reset();
            return;
        }
        pcre2_set_match_limit(bounds_.get(), matchLimit);
        pcre2_set_depth_limit(bounds_.get(), depthLimit);
        pcre2_set_heap_limit(bounds_.get(), heapLimit);
    }

    bool valid() const { return code_ != nullptr; }

    /// The result of pcre2_match: a match (at least 1), PCRE2_ERROR_NOMATCH, or another error.
    int find(const std::u16string& subject, std::size_t from, std::uint32_t options = 0) {
        return pcre2_match(code_.get(), unitsOf(subject), subject.size(), from, options, data_.get(), bounds_.get());
    }

    /// Where the last match started and ended.
    std::pair<std::size_t, std::size_t> span() const {
        // Offsets in UTF-16 units, overwritten by the next find(); read them only after a
        // successful one.
        const PCRE2_SIZE* found = pcre2_get_ovector_pointer(data_.get());
        return {found[0], found[1]};
    }

private:
    Owned<pcre2_code> code_;
    Owned<pcre2_match_context> bounds_;
    Owned<pcre2_match_data> data_;
};

/// The position after the character at `at`, a surrogate pair being one character.
std::size_t nextCharacter(const std::u16string& units, std::size_t at) {
    // A lone surrogate or the last unit counts as one, which keeps the second lookup inside the
    // text.
    const bool pair = at + 1 < units.size() && units[at] >= 0xD800 && units[at] <= 0xDBFF && units[at + 1] >= 0xDC00 &&
                      units[at + 1] <= 0xDFFF;
    return at + (pair ? 2 : 1);
}

}  // namespace

std::optional<int> countMatches(std::string_view text, std::string_view pattern) {
    Search search(pattern);
    if (!search.valid()) return std::nullopt;
    const auto subject = text::toUtf16(text);
    int count = 0;
    // The end itself is a valid start, since an empty match can stand there. "a*" in "baac"
    // matches empty at 0, "aa" at 1, empty at 3 and empty at 4, so the count is 4.
    for (std::size_t from = 0; from <= subject.size();) {
        const int result = search.find(subject, from);
        if (result == PCRE2_ERROR_NOMATCH) break;
        // A limit was hit or the search failed: the count so far would be incomplete, so it is
        // dropped.
        if (result < 0) return std::nullopt;
        ++count;
        const auto [start, end] = search.span();
        if (end > start) {
            from = std::max(end, from + 1);
        } else if (end < subject.size()) {
            // An empty match would be found again at the same place. Stepping over a whole
            // surrogate pair matters because PCRE2 refuses a start inside one.
            from = nextCharacter(subject, std::max(end, from));
        } else {
            break;
        }
    }
    return count;
}

std::optional<bool> matchesWhole(std::string_view text, std::string_view pattern) {
    Search search(pattern);
    if (!search.valid()) return std::nullopt;
    // Anchoring both ends makes the search backtrack until the whole text fits: "a|ab" matches
    // "ab" through its second alternative.
    const int result = search.find(text::toUtf16(text), 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    if (result == PCRE2_ERROR_NOMATCH) return false;
    if (result < 0) return std::nullopt;
    return true;
}

}  // namespace felumora::pattern
