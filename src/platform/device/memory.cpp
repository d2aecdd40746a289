/*
 * Finds the resident set in the text of /proc/self/status by scanning it line by line for one
 * label.
 */
#include "platform/device/memory.h"

#include <charconv>

#include "common/files.h"

namespace felumora::device {

std::optional<std::int64_t> residentMemoryFrom(std::string_view status) {
    constexpr std::string_view label = "VmRSS:";
    for (std::size_t start = 0; start < status.size();) {
        // A last line without a line end gives npos, which is cut to the text's size; start then
        // passes the size and the loop ends.
        const auto end = std::min(status.find('\n', start), status.size());
        auto line = status.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(label)) continue;
        line.remove_prefix(label.size());
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        std::int64_t kilobytes = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        // The unit must follow exactly: "VmRSS:  1234 kB" gives 1234 * 1024 = 1263616 bytes, while
        // any other ending gives nothing.
        if (error != std::errc{} || std::string_view(rest, line.data() + line.size()) != " kB") return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<std::int64_t> residentMemory() {
    const auto status = readFile("/proc/self/status");
    return status ? residentMemoryFrom(*status) : std::nullopt;
}

}  // namespace felumora::device
