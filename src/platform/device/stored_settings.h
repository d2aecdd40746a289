#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace felumora::device {

/// Small values that the game keeps between runs outside the saves: each key holds one text, float or
/// whole number. Every change goes to disk at once, in one file that a crash cannot leave half written.
/// A value is read back only as the kind it was stored as; asked for as another kind, it gives the fallback.
class StoredSettings {
public:
    /// The file's name in the data folder.
    static constexpr std::string_view fileName = "settings.txt";

    /// Reads the file; a missing file is an empty store, and so is a damaged one, which is logged.
    explicit StoredSettings(std::filesystem::path file);

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    float getFloat(std::string_view key, float fallback = 0) const;
    int getInt(std::string_view key, int fallback = 0) const;

    void setString(std::string_view key, std::string_view value);
    void setFloat(std::string_view key, float value);
    void setInt(std::string_view key, int value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    using Value = std::variant<std::string, float, int>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;
    void save() const;

    std::filesystem::path file_;
    Values values_;
};

}  // namespace felumora::device
