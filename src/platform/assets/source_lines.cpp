/*
 * Cuts asset text into numbered, trimmed lines of words, and gives the readers of those lines
 * shared checks that throw with the file and line. The lines hold views into the text passed in,
 * so that text must outlive them.
 */
#include "platform/assets/source_lines.h"

#include <fmt/core.h>

#include "common/files.h"
#include "common/number_text.h"

namespace felumora::assets {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A word is kept only when it has characters, so runs of blanks or blanks at the end yield no
// empty words.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isBlank(text[at])) ++at;
        const auto start = at;
        while (at < text.size() && !isBlank(text[at])) ++at;
        if (at > start) found.push_back(text.substr(start, at - start));
    }
    return found;
}

}  // namespace

std::vector<SourceLine> sourceLines(std::string_view content) {
    std::vector<SourceLine> lines;
    int number = 0;
    // Empty content still gives one blank line, number 1. A line break at the very end adds no
    // further line: "a\n" is one line.
    while (!content.empty() || number == 0) {
        const auto end = content.find('\n');
        std::string_view text = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        SourceLine line;
        line.number = ++number;
        while (line.indent < static_cast<int>(text.size()) && text[line.indent] == ' ') ++line.indent;
        // Only spaces count as indent; a leading tab stays in the text. "    ab \r" ends up with
        // indent 4 and text "ab".
        text.remove_prefix(line.indent);
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
        line.text = text;
        line.words = words(text);
        lines.push_back(std::move(line));
    }
    return lines;
}

void SourceFile::fail(int line, std::string_view what) const {
    throw StartError(file_, line, what);
}

// A missing word and one that does not parse end in the same failure, so callers need not check
// the word count first.
int SourceFile::number(const SourceLine& line, std::size_t index, std::string_view what) const {
    if (index < line.words.size())
        if (const auto value = parseInt(line.words[index])) return *value;
    fail(line.number, fmt::format("{} should be a whole number", what));
}

float SourceFile::decimal(const SourceLine& line, std::size_t index, std::string_view what) const {
    if (index < line.words.size())
        if (const auto value = parseFloat(line.words[index])) return *value;
    fail(line.number, fmt::format("{} should be a number", what));
}

void SourceFile::badLine(const SourceLine& line, std::string_view form) const {
    fail(line.number, fmt::format("a bad line: it is written \"{}\"", form));
}

void SourceFile::expectWords(const SourceLine& line, std::size_t count, std::string_view form) const {
    if (line.words.size() != count) badLine(line, form);
}

}  // namespace felumora::assets
