/*
 * Finds the game's data folders and reads, writes, lists and deletes files on a POSIX system. Most
 * failures come back as a false, an empty optional or an empty list, with a logged line from the
 * functions that change the disk; only readAsset throws. Writing goes through a temporary file in
 * a fixed order: write, flush, close, rename, then flush the folder.
 */
#include "common/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "common/log.h"

namespace felumora {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder(const char* installedName, const char* inSourceTree) {
    std::error_code error;
    const auto program = fs::read_symlink("/proc/self/exe", error);
    // A program at /usr/bin/game looks in /usr/share/felumora; when no such folder exists, the
    // source tree is used.
    const auto installed = program.parent_path().parent_path() / "share" / "felumora" / installedName;
    return fs::is_directory(installed, error) ? installed : fs::path(FELUMORA_SOURCE_FOLDER) / inSourceTree;
}

}  // namespace

StartError::StartError(const fs::path& file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

const fs::path& assetFolder() {
    // Looked up on the first call only, so the returned reference stays valid and later calls do
    // not touch the disk.
    static const auto folder = dataFolder("assets", "assets");
    return folder;
}

const fs::path& textTableFolder() {
    static const auto folder = dataFolder("tables", "src/messages/tables");
    return folder;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    // A stream can open a folder on Linux without an error, so anything but a regular file is
    // turned away first.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit of `content` here, which is not checked: the result is an
    // empty string, not nothing.
    content << in.rdbuf();
    return std::move(content).str();
}

namespace {

bool writeAll(int handle, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(handle, content.data(), content.size());
        // A signal came before any byte was written, so the same piece is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // One write may take only part of the content; the loop goes on with the rest.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is a change to the folder, so the folder needs its own flush to make it last through a
// power cut. Failure is ignored, as the new file is already in place by then.
void syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

bool writeFileSafely(const fs::path& file, std::string_view content) {
    std::error_code error;
    // A bare file name has an empty parent path, which could not be opened for syncFolder.
    const auto folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The error is not looked at: if the folder is missing, opening the temporary file fails and
    // is logged.
    fs::create_directories(folder, error);
    // Added to the whole name, so "a.json" gives "a.json.new". It must be in the same folder,
    // since a rename cannot cross file systems.
    const auto temporary = fs::path(file).concat(".new");
    const int handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0) {
        log::error("{}: cannot be written: {}", temporary.string(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the new name on an
    // incomplete file.
    const bool whole = writeAll(handle, content) && ::fsync(handle) == 0;
    // Kept because close may overwrite errno; the message below uses it unless close itself was
    // what failed.
    const int saved = errno;
    const bool closed = ::close(handle) == 0;
    if (!whole || !closed) {
        log::error("{}: cannot be written: {}", temporary.string(), std::strerror(whole ? errno : saved));
        fs::remove(temporary, error);
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        log::error("{}: cannot replace it: {}", file.string(), std::strerror(errno));
        fs::remove(temporary, error);
        return false;
    }
    syncFolder(folder);
    return true;
}

bool fileExists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool folderExists(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

bool createFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The state of the disk decides, so a folder that was there already, or that another program
    // made meanwhile, counts as success.
    if (folderExists(folder)) return true;
    log::error("{}: cannot make the folder: {}", folder.string(), error ? error.message() : "a file is in its place");
    return false;
}

bool deleteAll(const fs::path& place) {
    std::error_code error;
    fs::remove_all(place, error);
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // being there.
    if (!error && !fs::exists(fs::symlink_status(place, error))) return true;
    log::error("{}: cannot be deleted: {}", place.string(), error ? error.message() : "it is still there");
    return false;
}

namespace {

/// Whether a name fits a pattern in which "*" is any run of characters. Greedy with one step back: the last
/// "*" seen takes one character more each time the rest fails to fit.
bool fits(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        // Tested before the literal match, so that a "*" in the name cannot use up the pattern's
        // "*" as a plain character.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p, ++n;
        } else if (star != std::string_view::npos) {
            // For "aab" against "*ab", the second "a" fails to match "b"; the star then takes the
            // first "a" and matching restarts at the second.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view pattern) {
    std::vector<fs::path> files;
    std::error_code error;
    // A missing folder gives the end iterator at once, and a failure on the way ends the loop with
    // the files found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && fits(entry->path().filename().string(), pattern))
            files.push_back(entry->path());
    }
    // The directory iterator promises no order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readAsset(const fs::path& file) {
    auto content = readFile(file);
    if (!content) throw StartError(fmt::format("{}: cannot be read", file.string()));
    return std::move(*content);
}

}  // namespace felumora
