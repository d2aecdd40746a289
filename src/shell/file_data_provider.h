#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/script/condition.h"
#include "platform/script/save.h"
#include "platform/services/crypto.h"

namespace felumora {

/// The save's key and vector: settings with one default for every install, so that every copy of the game
/// reads every save. Never logged.
struct SaveCipher {
    crypto::AesKey key;
    crypto::AesIv iv;

    /// From `FELUMORA_SAVE_KEY` and `FELUMORA_SAVE_IV` (Base64 of 32 and 16 bytes), or the defaults.
    /// Throws StartError, without the value, when one is malformed.
    static SaveCipher fromSettings();
    static std::optional<SaveCipher> parse(std::string_view keyText, std::string_view ivText);
};

/// The save store: one file per save key in the "Save" folder, named after the key with every ":" made "_",
/// holding the Base64 text of the record encrypted with AES-256-CBC.
///
/// A save is several files, so a save is a transaction: its files are first written, each flushed to disk,
/// into a staging folder beside the save folder; a marker then says that the whole save is there, and the files
/// are moved into place one rename at a time. After a kill at any moment the next start finds either no marker
/// (the old save stands, the staging is thrown away) or the marker (the moves are finished): the old save or the
/// new one, whole, never a mix.
class FileDataProvider : public SaveDataProvider {
public:
    FileDataProvider(std::filesystem::path dataFolder, SaveCipher cipher);

    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    int GetInt(std::string_view key, int defaultValue) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;

    void BeginSave() override;
    bool CommitSave() override;

    /// The file of a key, or nothing for a key that would name a file outside the save folder.
    std::optional<std::filesystem::path> GetFilePath(std::string_view key) const;
    const std::filesystem::path& saveFolder() const { return folder_; }

    /// Finishes or throws away a save that a kill interrupted. Called on construction.
    void recover();

    /// Called before each file operation of a save; a test that throws from it stops the save there, as a
    /// kill would.
    std::function<void()> beforeFileOperation;

private:
    bool EnsureSaveDirectoryExists() const;
    std::optional<std::string> EncryptString(std::string_view text) const;
    std::optional<std::string> DecryptString(std::string_view base64) const;
    bool write(const std::filesystem::path& file, std::string_view value);
    void keepUnreadable(const std::filesystem::path& file) const;

    std::filesystem::path folder_, staging_;
    SaveCipher cipher_;
    bool inSave_ = false, saveFailed_ = false;
};

/// Whether profile 1's global variables have been saved: the start lists offer to continue then.
class ConditionHasFileSaveGame : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
};

}  // namespace felumora
