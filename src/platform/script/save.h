#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora {

class Engine;

/// Where saved records go. The game's own store encrypts each record into a file of its own.
class SaveDataProvider {
public:
    virtual ~SaveDataProvider() = default;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    /// One save is several records: a provider that can keeps them together, so that a save is stored whole
    /// or not at all. CommitSave says whether every record of the save was stored.
    virtual void BeginSave() {}
    virtual bool CommitSave() { return true; }
};

/// A save provider that keeps records in memory, for tests and for a game that must not touch the disk.
class MemoryDataProvider : public SaveDataProvider {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override { records.clear(); }
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    int GetInt(std::string_view key, int defaultValue) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;

    std::vector<std::pair<std::string, std::string>> records;
};

/// Marks an object whose own variables are saved, under an identifier that stays the same between runs.
class SaveIdentity : public Component {
public:
    explicit SaveIdentity(std::string id = {}) : id(std::move(id)) {}
    FELUMORA_COPYABLE(SaveIdentity)
    std::string id;
};

/// Saves and loads the game's variables through a provider, one JSON record per part under the keys
/// "gamedata:{profile:02}:{record}": "variables:global", "variables:local:{id}", "variables:list:{name}",
/// "volume" and "localization", with the profile list "gamedata:profiles" and each profile's
/// "key-references". Only variables marked as saved go in; an empty record is never written.
class SaveManager {
public:
    SaveManager(Engine& engine, std::shared_ptr<SaveDataProvider> provider)
        : engine_(engine), provider_(std::move(provider)) {}

    /// False, with the old save left whole, when a record could not be stored.
    bool Save(int profile = 1);
    /// Loads what the profile holds; variables that it does not hold keep their values. Every loaded
    /// variable tells its watchers.
    void Load(int profile = 1);
    bool HasSave(int profile = 1);
    /// The value that a save holds for one global variable, without loading anything.
    std::optional<Value> SavedGlobal(std::string_view name, int profile = 1);
    SaveDataProvider& provider() { return *provider_; }

    static std::string key(int profile, std::string_view record);

    /// The language and the volume live outside the variables; the game tells the manager how to reach them.
    std::function<int()> readLanguage;
    std::function<void(int)> writeLanguage;
    std::function<std::vector<float>()> readVolumes;
    std::function<void(const std::vector<float>&)> writeVolumes;

private:
    Engine& engine_;
    std::shared_ptr<SaveDataProvider> provider_;
};

/// The save step of scene lists: saves the game through the engine's save manager. A save that fails leaves
/// the old one whole and is logged; the list goes on either way, and `saved` tells a later step which it was.
class ActionSave : public ScriptAction {
public:
    int profile = 1;
    VariableRef saved;  // set true or false after each save, when bound
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The load step: loads the profile's save, when there is one.
class ActionLoad : public ScriptAction {
public:
    int profile = 1;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora
