#pragma once

#include <string>
#include <vector>

namespace felumora {

/// Entry i of a list of lines, or an empty line when the list is too short, so that a scene with fewer lines
/// than the story asks for shows nothing rather than failing.
inline const std::string& lineAt(const std::vector<std::string>& lines, int i) {
    static const std::string none;
    return i >= 0 && i < static_cast<int>(lines.size()) ? lines[i] : none;
}

}  // namespace felumora
