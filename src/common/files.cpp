#include "common/files.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace felumora {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder(const char* installedName, const char* inSourceTree) {
    std::error_code error;
    const auto program = fs::read_symlink("/proc/self/exe", error);
    const auto installed = program.parent_path().parent_path() / "share" / "felumora" / installedName;
    return fs::is_directory(installed, error) ? installed : fs::path(FELUMORA_SOURCE_FOLDER) / inSourceTree;
}

}  // namespace

StartError::StartError(const fs::path& file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

const fs::path& assetFolder() {
    static const auto folder = dataFolder("assets", "assets");
    return folder;
}

const fs::path& textTableFolder() {
    static const auto folder = dataFolder("tables", "src/messages/tables");
    return folder;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

std::string readAsset(const fs::path& file) {
    auto content = readFile(file);
    if (!content) throw StartError(fmt::format("{}: cannot be read", file.string()));
    return std::move(*content);
}

}  // namespace felumora
