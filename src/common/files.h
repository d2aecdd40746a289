#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace felumora {

/// Something without which the game cannot start. The message is the one line that the player reads.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
    /// A fault in a data file: "file:line: what".
    StartError(const std::filesystem::path& file, int line, std::string_view what);
};

/// The folder of art, maps, tunes and tables: beside the installed program, or in the source tree.
const std::filesystem::path& assetFolder();

/// The folder of the five languages' text tables.
const std::filesystem::path& textTableFolder();

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file's content so that a crash or a full disk in the middle leaves the old file whole:
/// writes a temporary file beside it, flushes it to disk and renames it over the old one. Creates the folder.
/// False, with a logged line, when anything fails; the old file is then untouched.
bool writeFileSafely(const std::filesystem::path& file, std::string_view content);

bool fileExists(const std::filesystem::path& file);
bool folderExists(const std::filesystem::path& folder);

/// Makes the folder and those above it that are missing. True when it exists afterwards; false, with a logged
/// line, when it cannot be made.
bool createFolders(const std::filesystem::path& folder);

/// Deletes a file, or a folder with everything in it. A link is deleted, never what it points to.
/// True when nothing is left there, also when nothing was; false, with a logged line, when something stays.
bool deleteAll(const std::filesystem::path& place);

/// The files directly in a folder whose names match `pattern`, in which "*" stands for any run of characters
/// (the empty one included) and every other character for itself: "*.json", "save_*", "*". Sorted by name;
/// sub-folders and their files are left out. Empty when the folder does not exist.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view pattern);

/// The whole of a file that ships with the game. Throws StartError when it cannot be read.
std::string readAsset(const std::filesystem::path& file);

}  // namespace felumora
