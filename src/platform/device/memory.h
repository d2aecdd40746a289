#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace felumora::device {

/// How much of the machine's memory the game holds now (its resident set), in bytes; nothing when the
/// system does not tell.
std::optional<std::int64_t> residentMemory();

/// The resident set as /proc/self/status gives it, from that file's text.
std::optional<std::int64_t> residentMemoryFrom(std::string_view status);

}  // namespace felumora::device
