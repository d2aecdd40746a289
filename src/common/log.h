#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// Plain lines for developers, on standard error. Information shows only with FELUMORA_LOG=info.
namespace felumora::log {

enum class Level { info, warning, error };

void write(Level level, std::string_view line);

/// Shows every line of at least this level from now on.
void showFrom(Level level);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects this thread's lines, in place of showing them, for as long as it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool contains(std::string_view part) const { return text.find(part) != std::string::npos; }

    std::string text;

private:
    Capture* outer_;
};

}  // namespace felumora::log
