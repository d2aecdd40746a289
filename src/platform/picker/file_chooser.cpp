/*
 * Walks a folder tree below a fixed home and keeps a sorted list with a cursor. The constructor
 * settles home and permission, and enter is the one place that replaces folder, entries and cursor
 * together. Moving, confirming, going up and refreshing all build on enter or setCursor.
 */
#include "platform/picker/file_chooser.h"

#include <algorithm>
#include <system_error>

#include "common/log.h"
#include "common/text.h"

namespace felumora::picker {

namespace fs = std::filesystem;

std::string_view permissionName(PermissionResult result) {
    return result == PermissionResult::Granted ? "Granted" : "Denied";
}

FileChooser::FileChooser(fs::path home) {
    std::error_code error;
    // up compares folder_ with home_ as paths, so the home is put in a resolved form first; if
    // that fails, it is used as given.
    home_ = fs::weakly_canonical(home, error);
    if (error) home_ = std::move(home);
    permission_ = fs::is_directory(home_, error) ? PermissionResult::Granted : PermissionResult::Denied;
    if (permission_ == PermissionResult::Granted) enter(home_);
}

// Only the extension is judged, not the content: "Photo.JPG" passes.
bool FileChooser::isPicture(const fs::path& file) {
    const std::string extension = text::toLower(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// The list is built in locals, so a folder that cannot be opened leaves the old folder, entries
// and cursor in place.
void FileChooser::enter(fs::path folder) {
    std::vector<FileEntry> folders, pictures;
    std::error_code error;
    fs::directory_iterator listing(folder, fs::directory_options::skip_permission_denied, error);
    if (error) {
        log::warning("The folder {} cannot be listed: {}", folder.string(), error.message());
        return;
    }
    for (const fs::directory_entry& entry : listing) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // An entry whose kind cannot be read counts as neither folder nor file and is left out.
        std::error_code kind;
        if (entry.is_directory(kind))
            folders.push_back({name, entry.path(), true});
        else if (entry.is_regular_file(kind) && isPicture(entry.path()))
            pictures.push_back({name, entry.path(), false});
    }
    // Plain string order puts capitals first: "Zoo" comes before "apple".
    const auto byName = [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(pictures.begin(), pictures.end(), byName);
    folders.insert(folders.end(), pictures.begin(), pictures.end());
    folder_ = std::move(folder);
    entries_ = std::move(folders);
    cursor_ = 0;
}

void FileChooser::moveCursor(int lines) {
    setCursor(cursor_ + lines);
}

void FileChooser::setCursor(int index) {
    const int last = static_cast<int>(entries_.size()) - 1;
    // With 5 entries, index 7 becomes 4. An empty list has a last of -1, which is raised to 0 to
    // keep the clamp's bounds in order.
    cursor_ = std::clamp(index, 0, std::max(last, 0));
}

std::optional<fs::path> FileChooser::confirm() {
    // The cursor is 0 on an empty list too, so this check guards the access below.
    if (cursor_ < 0 || cursor_ >= static_cast<int>(entries_.size())) return std::nullopt;
    const FileEntry chosen = entries_[cursor_];
    if (!chosen.folder) return chosen.path;
    enter(chosen.path);
    return std::nullopt;
}

bool FileChooser::up() {
    if (permission_ != PermissionResult::Granted || folder_ == home_) return false;
    const fs::path from = folder_.filename();
    // enter puts the cursor at 0, so the name has to be saved before it and looked up after it.
    enter(folder_.parent_path());
    // The cursor comes back to the folder that was left, as a player expects.
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        if (entries_[i].folder && entries_[i].path.filename() == from) cursor_ = i;
    return true;
}

void FileChooser::refresh() {
    if (permission_ == PermissionResult::Granted) enter(folder_);
}

}  // namespace felumora::picker
