#pragma once

#include <string>
#include <string_view>

namespace felumora::device {

/// The system's copy buffer, through which players swap picture codes. Without a window there is no
/// system buffer to reach, so a headless game keeps its own in memory.
class Clipboard {
public:
    explicit Clipboard(bool hasWindow) : system_(hasWindow) {}

    /// "" when the buffer holds no text.
    std::string read() const;
    /// False, with a logged line, when the system refused the text.
    bool write(std::string_view text);

private:
    bool system_;
    std::string memory_;
};

}  // namespace felumora::device
