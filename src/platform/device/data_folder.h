#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace felumora::device {

enum class DeviceKind { desktop, handheld };

/// What the command line says about the device: `--handheld` plays as a phone, `--data-dir` moves the
/// data folder.
struct DeviceFlags {
    bool handheld = false;
    std::filesystem::path dataDir;  // empty when not given
};

inline DeviceKind deviceKind(const DeviceFlags& flags) {
    return flags.handheld ? DeviceKind::handheld : DeviceKind::desktop;
}

/// The variables that choose the folder, read from the process's environment.
struct FolderEnvironment {
    std::optional<std::string> dataHome;  // XDG_DATA_HOME
    std::optional<std::string> home;      // HOME, else the account's home folder

    static FolderEnvironment ofProcess();
};

/// Where saves and stored settings live: the `--data-dir` folder when given, else "felumora" in
/// $XDG_DATA_HOME, else ~/.local/share/felumora. A relative $XDG_DATA_HOME does not count, as its
/// convention says.
std::filesystem::path chooseDataFolder(const DeviceFlags& flags, const FolderEnvironment& environment);

/// The chosen folder, made the first time that anyone asks for it, so that a game that never saves
/// leaves nothing behind. It is tried once; when it fails, the writes into it say so themselves.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path();

private:
    std::filesystem::path path_;
    bool tried_ = false;
};

}  // namespace felumora::device
