/*
 * Picks the folder for the game's data from the command line and the environment, falling back to
 * the account database for the home folder, and creates it on first use.
 */
#include "platform/device/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "common/log.h"

namespace felumora::device {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so an empty HOME still falls through to the
    // account's home.
    if (!value || !*value) return std::nullopt;
    return value;
}

std::optional<std::string> accountHome() {
    const passwd* account = ::getpwuid(::getuid());
    if (!account || !account->pw_dir || !*account->pw_dir) return std::nullopt;
    return account->pw_dir;
}

}  // namespace

FolderEnvironment FolderEnvironment::ofProcess() {
    auto home = variable("HOME");
    return {variable("XDG_DATA_HOME"), home ? home : accountHome()};
}

fs::path chooseDataFolder(const DeviceFlags& flags, const FolderEnvironment& environment) {
    if (!flags.dataDir.empty()) return flags.dataDir;
    if (environment.dataHome && fs::path(*environment.dataHome).is_absolute())
        return fs::path(*environment.dataHome) / "felumora";
    // Without any home the folder lands beside wherever the game was started.
    const fs::path home = environment.home ? fs::path(*environment.home) : fs::path(".");
    return home / ".local" / "share" / "felumora";
}

const fs::path& DataFolder::path() {
    if (!tried_) {
        // Set before the attempt, so that a failure is logged once and not retried on each call.
        tried_ = true;
        std::error_code error;
        // With an error code this reports failure without throwing, and a folder that already
        // exists is no error.
        fs::create_directories(path_, error);
        if (error) log::error("{}: the data folder cannot be made: {}", path_.string(), error.message());
    }
    return path_;
}

}  // namespace felumora::device
