#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace felumora::picker {

/// What the player's device said when the game asked to look at their pictures.
enum class PermissionResult { Denied, Granted };
std::string_view permissionName(PermissionResult result);

/// One line of the chooser: a folder to go into, or a picture to take.
struct FileEntry {
    std::string name;
    std::filesystem::path path;
    bool folder = false;
    friend bool operator==(const FileEntry&, const FileEntry&) = default;
};

/// The logic of the in-game file chooser, with no window: it lists the folders and the pictures (.png, .jpg,
/// .jpeg, in any case) of one folder of the player's home, keeps a cursor on the list and walks into folders and
/// back out, never above the home it started in. Hidden entries (a name that starts with a dot) are left out.
/// A chosen file is only ever handed back as a path, to be opened and read.
class FileChooser {
public:
    explicit FileChooser(std::filesystem::path home);

    /// Granted when the home can be listed; a chooser without it shows nothing.
    PermissionResult permission() const { return permission_; }
    const std::filesystem::path& home() const { return home_; }
    const std::filesystem::path& folder() const { return folder_; }
    /// Folders first, then pictures, each by name.
    const std::vector<FileEntry>& entries() const { return entries_; }

    int cursor() const { return cursor_; }
    /// Moves the cursor by some lines, stopping at either end of the list.
    void moveCursor(int lines);
    void setCursor(int index);

    /// Takes the entry at the cursor: a folder is entered and nothing is chosen; a picture is chosen.
    std::optional<std::filesystem::path> confirm();
    /// Goes to the folder above; false, staying put, at the home.
    bool up();
    /// Lists the current folder again.
    void refresh();

    static bool isPicture(const std::filesystem::path& file);

private:
    void enter(std::filesystem::path folder);

    std::filesystem::path home_, folder_;
    std::vector<FileEntry> entries_;
    int cursor_ = 0;
    PermissionResult permission_ = PermissionResult::Denied;
};

}  // namespace felumora::picker
