/*
 * Stores each save record as one encrypted file and makes a save of several files take effect as a
 * whole. Between BeginSave and CommitSave, SetString writes to the staging folder while reads
 * still see the save folder; outside a save it writes to the save folder directly. One failed
 * write fails the whole save. CommitSave writes the marker last and leaves the moves to recover,
 * the same code that runs at construction.
 */
#include "shell/file_data_provider.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "common/files.h"
#include "common/log.h"
#include "common/number_text.h"
#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace fs = std::filesystem;

namespace {

// One key and one vector for every install, so that a save moves between machines.
constexpr const char* defaultKey = "fWdLPDWq7sD0jcklnvOZtXat+8s4HFNKZzORMpb0vso=";
constexpr const char* defaultIv = "sE/vajpTSxsXWmGAGzaurQ==";
// Without the .json ending the marker is not moved along with the records, and no key's file can
// take its name.
constexpr const char* completeMarker = "complete";

// SetString ignores these values, so an empty record does not overwrite a stored one.
bool isEmptyRecord(std::string_view value) {
    return value.empty() || value == "{}" || value == R"({"variables":[]})";
}

}  // namespace

std::optional<SaveCipher> SaveCipher::parse(std::string_view keyText, std::string_view ivText) {
    const auto key = crypto::base64Decode(keyText);
    const auto iv = crypto::base64Decode(ivText);
    // The sizes must be checked before the copies below, which would otherwise run past the
    // fixed-size arrays.
    if (!key || !iv || key->size() != 32 || iv->size() != 16) return std::nullopt;
    SaveCipher cipher;
    std::copy(key->begin(), key->end(), cipher.key.begin());
    std::copy(iv->begin(), iv->end(), cipher.iv.begin());
    return cipher;
}

SaveCipher SaveCipher::fromSettings() {
    const char* key = std::getenv("FELUMORA_SAVE_KEY");
    const char* iv = std::getenv("FELUMORA_SAVE_IV");
    const auto holds = [](const char* text, std::size_t bytes) {
        const auto decoded = crypto::base64Decode(text);
        return decoded && decoded->size() == bytes;
    };
    // The message names the setting, never its value.
    if (key && !holds(key, 32)) throw StartError("FELUMORA_SAVE_KEY must be the Base64 text of 32 bytes");
    if (iv && !holds(iv, 16)) throw StartError("FELUMORA_SAVE_IV must be the Base64 text of 16 bytes");
    // The result is dereferenced unchecked: the settings were tested above, and the defaults must
    // keep decoding to 32 and 16 bytes. A variable set to empty text counts as malformed, not as
    // unset.
    return *parse(key ? key : defaultKey, iv ? iv : defaultIv);
}

FileDataProvider::FileDataProvider(fs::path dataFolder, SaveCipher cipher)
    : folder_(dataFolder / "Save"), staging_(dataFolder / "Save.saving"), cipher_(cipher) {
    // Must come before the first read, so that no record is read from a half-moved save.
    recover();
}

std::optional<fs::path> FileDataProvider::GetFilePath(std::string_view key) const {
    // A key names one file directly in the save folder, and nothing else.
    if (key.empty() || key.front() == '.' || key.find_first_of("/\\") != std::string_view::npos ||
        key.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string name(key);
    std::replace(name.begin(), name.end(), ':', '_');
    return folder_ / (name + ".json");
}

bool FileDataProvider::EnsureSaveDirectoryExists() const {
    return createFolders(folder_);
}

std::optional<std::string> FileDataProvider::EncryptString(std::string_view text) const {
    const auto cipher = crypto::aesEncrypt(text, cipher_.key, cipher_.iv);
    if (!cipher) return std::nullopt;
    return crypto::base64Encode(*cipher);
}

// Text that is not Base64, fails to decrypt, or does not come back unchanged from UTF-16 gives
// nothing; the caller cannot tell which.
std::optional<std::string> FileDataProvider::DecryptString(std::string_view base64) const {
    const auto bytes = crypto::base64Decode(base64);
    if (!bytes) return std::nullopt;
    auto plain = crypto::aesDecrypt(*bytes, cipher_.key, cipher_.iv);
    // A wrong key now and then gives sound padding over garbage; a record is always valid UTF-8 text.
    if (!plain || text::toUtf8(text::toUtf16(*plain)) != *plain) return std::nullopt;
    return plain;
}

// The copy outlives the next write of the same key, which replaces the original. It takes the
// first free number from 1 to 99; with all taken, nothing more is copied. Its ending keeps it out
// of the *.json listings, so DeleteAll leaves it.
void FileDataProvider::keepUnreadable(const fs::path& file) const {
    std::error_code error;
    for (int copy = 1; copy <= 99; ++copy) {
        const fs::path kept = fs::path(file).concat(fmt::format(".unreadable-{}", copy));
        if (fs::exists(kept, error)) continue;
        if (fs::copy_file(file, kept, error)) {
            log::warning("save file {} cannot be read (damaged, or written with another key); it is kept as {}",
                         file.filename().string(), kept.filename().string());
        } else {
            log::error("save file {} cannot be read, and no copy of it could be kept: {}", file.filename().string(),
                       error.message());
        }
        return;
    }
}

std::string FileDataProvider::GetString(std::string_view key, std::string_view defaultValue) {
    const auto file = GetFilePath(key);
    if (!file) return std::string(defaultValue);
    const auto content = readFile(*file);
    if (!content) return std::string(defaultValue);
    auto plain = DecryptString(*content);
    if (!plain) {
        keepUnreadable(*file);
        return std::string(defaultValue);
    }
    return std::move(*plain);
}

bool FileDataProvider::write(const fs::path& file, std::string_view value) {
    const auto text = EncryptString(value);
    if (!text) {
        log::error("{}: the record cannot be encrypted", file.filename().string());
        return false;
    }
    return writeFileSafely(file, *text);
}

void FileDataProvider::SetString(std::string_view key, std::string_view value) {
    if (isEmptyRecord(value)) return;
    const auto file = GetFilePath(key);
    if (!file) {
        log::error("save key \"{}\" would name a file outside the save folder", key);
        // Inside a save a refused key fails the save as a whole; outside one the flag stays down.
        saveFailed_ = inSave_;
        return;
    }
    if (beforeFileOperation) beforeFileOperation();
    const bool stored =
        inSave_ ? write(staging_ / file->filename(), value) : EnsureSaveDirectoryExists() && write(*file, value);
    if (!stored && inSave_) saveFailed_ = true;
}

void FileDataProvider::BeginSave() {
    std::error_code error;
    // Leftovers of an earlier attempt would otherwise be committed with the new files.
    fs::remove_all(staging_, error);
    inSave_ = true;
    saveFailed_ = !createFolders(staging_);
}

bool FileDataProvider::CommitSave() {
    // Cleared before anything can fail, so that later SetString calls write straight to the save
    // folder again.
    inSave_ = false;
    std::error_code error;
    if (beforeFileOperation) beforeFileOperation();
    // Writing the marker decides the save: a failure up to here throws the staging away. True
    // therefore means that the marker was written, even if a move is left for a later recover.
    if (saveFailed_ || !EnsureSaveDirectoryExists() || !writeFileSafely(staging_ / completeMarker, "")) {
        log::error("the game could not be saved; the last save stays as it was");
        fs::remove_all(staging_, error);
        return false;
    }
    recover();
    return true;
}

void FileDataProvider::recover() {
    std::error_code error;
    if (!fs::exists(staging_, error)) return;
    if (!fs::exists(staging_ / completeMarker, error)) {
        // A save that never finished: the old one stands.
        fs::remove_all(staging_, error);
        return;
    }
    // The whole new save is there; move what is left of it into place.
    createFolders(folder_);
    // A rename replaces the old file and removes the staged one, so a repeated run goes on with
    // the rest: stopped after 2 of 5 files, it finds 3. Records this save did not write stay as
    // they were.
    for (const auto& staged : listFiles(staging_, "*.json")) {
        if (beforeFileOperation) beforeFileOperation();
        fs::rename(staged, folder_ / staged.filename(), error);
        if (error) {
            log::error("save file {} cannot be moved into place: {}", staged.filename().string(), error.message());
            return;  // tried again at the next start
        }
    }
    if (beforeFileOperation) beforeFileOperation();
    // Comes after the last move, since the marker must stand while files remain to be moved. A
    // kill just before this leaves a marker without records, and the next run merely clears the
    // folder.
    fs::remove_all(staging_, error);
}

void FileDataProvider::DeleteAll() {
    for (const auto& file : listFiles(folder_, "*.json")) {
        std::error_code error;
        fs::remove(file, error);
    }
}

void FileDataProvider::DeleteKey(std::string_view key) {
    if (const auto file = GetFilePath(key)) {
        std::error_code error;
        fs::remove(*file, error);
    }
}

// Tests only that the file is there: a record that cannot be decrypted counts as present, though
// GetString gives the default for it.
bool FileDataProvider::HasKey(std::string_view key) {
    const auto file = GetFilePath(key);
    return file && fileExists(*file);
}

// Numbers are stored as encrypted text like other records; text that does not parse gives the
// default.
float FileDataProvider::GetFloat(std::string_view key, float defaultValue) {
    return parseFloat(GetString(key, "")).value_or(defaultValue);
}

int FileDataProvider::GetInt(std::string_view key, int defaultValue) {
    return parseInt(GetString(key, "")).value_or(defaultValue);
}

void FileDataProvider::SetFloat(std::string_view key, float value) {
    SetString(key, formatFloat(value));
}

void FileDataProvider::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

// The name must match what GetFilePath makes of the key, with ":" already turned into "_". The
// file's presence is enough; it is not decrypted.
bool ConditionHasFileSaveGame::Test(ObjectRef) {
    const auto* provider = engine().service<FileDataProvider>();
    return provider && fileExists(provider->saveFolder() / "gamedata_01_variables_global.json");
}

}  // namespace felumora
