/*
 * Sends each line either to the innermost Capture of the calling thread or, when there is none, to
 * one shared spdlog logger on standard error.
 */
#include "common/log.h"

#include <cstdlib>
#include <utility>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace felumora::log {
namespace {

// Per thread, so a Capture does not take lines that other threads write.
thread_local Capture* capture = nullptr;

spdlog::level::level_enum severity(Level level) {
    return level == Level::info      ? spdlog::level::info
           : level == Level::warning ? spdlog::level::warn
                                     : spdlog::level::err;
}

spdlog::logger& logger() {
    // Built once, on first use; spdlog refuses a second logger of the same name.
    static const auto instance = [] {
        auto made = spdlog::stderr_logger_mt("felumora");
        const char* wanted = std::getenv("FELUMORA_LOG");
        made->set_level(wanted ? spdlog::level::from_str(wanted) : spdlog::level::warn);
        made->set_pattern("%T %l: %v");
        return made;
    }();
    return *instance;
}

}  // namespace

void write(Level level, std::string_view line) {
    // Captured lines skip the level filter, so information is collected even when it would not be
    // shown.
    if (capture)
        capture->text.append(line).push_back('\n');
    else
        logger().log(severity(level), line);
}

void showFrom(Level level) {
    logger().set_level(severity(level));
}

// Remembers the Capture it replaces, and the destructor puts that one back. Nested ones must
// therefore end in reverse order, on the thread that made them.
Capture::Capture() : outer_(std::exchange(capture, this)) {}

Capture::~Capture() {
    capture = outer_;
}

}  // namespace felumora::log
