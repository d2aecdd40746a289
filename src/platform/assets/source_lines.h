#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace felumora::assets {

/// One line of a plain-text asset (a picture, a map, the palette), cut into words at blanks.
struct SourceLine {
    int number = 0;         // from 1
    int indent = 0;         // leading blanks
    std::string_view text;  // without the leading blanks and the trailing white space
    std::vector<std::string_view> words;

    bool blank() const { return text.empty(); }
    bool comment() const { return !text.empty() && text.front() == '#'; }
};

/// Every line of a text, empty ones included, so that line numbers stay right. Ends of line may be "\n" or "\r\n".
std::vector<SourceLine> sourceLines(std::string_view content);

/// The file that lines come from, for messages that point at "file:line".
class SourceFile {
public:
    explicit SourceFile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& path() const { return file_; }

    /// Throws StartError(file, line, what).
    [[noreturn]] void fail(int line, std::string_view what) const;
    /// Word `index` of the line as a whole number; fails naming `what` the word should be.
    int number(const SourceLine& line, std::size_t index, std::string_view what) const;
    /// The same, for numbers that may have a fraction.
    float decimal(const SourceLine& line, std::size_t index, std::string_view what) const;
    /// Fails with "a bad line", showing how the line is written.
    [[noreturn]] void badLine(const SourceLine& line, std::string_view form) const;
    /// Fails unless the line has exactly `count` words; `form` shows how the line is written.
    void expectWords(const SourceLine& line, std::size_t count, std::string_view form) const;

private:
    std::filesystem::path file_;
};

}  // namespace felumora::assets
