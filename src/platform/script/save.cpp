/*
 * Turns variables, lists, volume and language into JSON text records and back, and holds such
 * records in memory for MemoryDataProvider. Values leave through encode and return through decode,
 * so the two must agree on each kind's name and shape. Save puts its writes between BeginSave and
 * CommitSave, while Load reads the records one by one and passes over what is absent or malformed.
 * Loading fills variables and lists that are already declared and creates none, so declarations
 * have to come first.
 */
#include "platform/script/save.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/log.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"

namespace felumora {

using Json = nlohmann::json;

namespace {

// Takes the text only when all of it is a number: 2.5 passes, while 2.5x stops early at the x and
// gives nothing, as does empty text.
std::optional<float> parseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Only plain values go into a save; objects and textures are rebuilt by the scene.
std::optional<Json> encode(const Value& value) {
    switch (kindOf(value)) {
        case ValueKind::number:
            return Json{{"number", asNumber(value)}};
        case ValueKind::boolean:
            return Json{{"bool", asBool(value)}};
        case ValueKind::text:
            return Json{{"text", asText(value)}};
        case ValueKind::color: {
            const Color c = asColor(value);
            return Json{{"color", {c.r, c.g, c.b, c.a}}};
        }
        case ValueKind::vector2: {
            const auto v = asVector2(value);
            return Json{{"vector2", {v.x, v.y}}};
        }
        case ValueKind::vector3: {
            const auto v = asVector3(value);
            return Json{{"vector3", {v.x, v.y, v.z}}};
        }
        // Values of kind none, object and texture end here, and the callers leave such an entry
        // out of the record.
        default:
            return std::nullopt;
    }
}

std::optional<Value> decode(const Json& json) {
    // encode writes one key per value, the kind's name, so an object with no key or several cannot
    // have come from it.
    if (!json.is_object() || json.size() != 1) return std::nullopt;
    const auto entry = json.begin();
    const std::string kind = entry.key();
    const Json& data = entry.value();
    // The length has to match exactly, which keeps the indexing below in range; one element that
    // is not a number rejects the whole array.
    auto floats = [&](std::size_t n) -> std::optional<std::vector<float>> {
        if (!data.is_array() || data.size() != n) return std::nullopt;
        std::vector<float> out;
        for (const auto& x : data) {
            if (!x.is_number()) return std::nullopt;
            out.push_back(x.get<float>());
        }
        return out;
    };
    if (kind == "number" && data.is_number()) return Value(data.get<float>());
    if (kind == "bool" && data.is_boolean()) return Value(data.get<bool>());
    if (kind == "text" && data.is_string()) return Value(data.get<std::string>());
    if (kind == "color")
        if (auto c = floats(4)) return Value(Color{(*c)[0], (*c)[1], (*c)[2], (*c)[3]});
    if (kind == "vector2")
        if (auto v = floats(2)) return Value(glm::vec2((*v)[0], (*v)[1]));
    if (kind == "vector3")
        if (auto v = floats(3)) return Value(glm::vec3((*v)[0], (*v)[1], (*v)[2]));
    return std::nullopt;
}

// Builds the record for the globals and for one object's variables alike. A saved variable named
// coins with the value 3 gives {"variables":[{"name":"coins","value":{"number":3.0}}]}, and with
// nothing to save the array is empty.
template <class Variables>
std::string variablesRecord(const Variables& variables) {
    Json list = Json::array();
    for (const auto& [name, variable] : variables)
        if (variable.saved)
            if (auto value = encode(variable.value())) list.push_back({{"name", name}, {"value", *value}});
    return Json{{"variables", list}}.dump();
}

std::string listRecord(const ListVariable& list) {
    Json items = Json::array();
    for (const auto& item : list.items())
        if (auto value = encode(item)) items.push_back(*value);
    // An emptied list is written too, or its old entries would come back on the next load.
    return Json{{"items", items}, {"cursor", list.cursor()}}.dump();
}

std::optional<Json> parse(const std::string& text, std::string_view key) {
    // Load asks for empty text when a record is not there, so that case raises no warning.
    if (text.empty()) return std::nullopt;
    auto json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        log::warning("save record {} cannot be read", key);
        return std::nullopt;
    }
    return json;
}

// Writes each readable entry into the variable that find returns for its name. find answers null
// for a name to skip, and a bad entry is passed over without stopping the others.
template <class Find>
void loadVariables(const Json& record, Find&& find) {
    // contains is false for anything but an object, and the const operator[] needs a key that is
    // present, so the test comes first.
    if (!record.contains("variables") || !record["variables"].is_array()) return;
    for (const auto& entry : record["variables"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("value"))
            continue;
        Variable* variable = find(entry["name"].get<std::string>());
        auto value = decode(entry["value"]);
        // write calls the watchers at once, while the entries further down still have their values
        // from before the load.
        if (variable && value) variable->write(std::move(*value));
    }
}

}  // namespace

// Pads the profile to two digits: profile 1 and volume give gamedata:01:volume. Saving and loading
// must build keys alike, or records are not found.
std::string SaveManager::key(int profile, std::string_view record) {
    return fmt::format("gamedata:{:02}:{}", profile, record);
}

bool SaveManager::Save(int profile) {
    provider_->BeginSave();
    std::vector<std::string> keys;
    const auto put = [&](std::string recordKey, const std::string& text) {
        provider_->SetString(recordKey, text);
        keys.push_back(std::move(recordKey));
    };
    auto& store = engine_.variables();
    put(key(profile, "variables:global"), variablesRecord(store.globals()));
    for (const auto& [name, list] : store.lists())
        if (list.saved) put(key(profile, "variables:list:" + name), listRecord(list));
    for (const auto& ref : engine_.scene().all()) {
        const auto* identity = ref->get<SaveIdentity>();
        if (!identity || identity->id.empty()) continue;
        for (auto* locals : ref->getAll<LocalVariables>())
            put(key(profile, "variables:local:" + identity->id), variablesRecord(locals->all()));
    }
    if (readVolumes) {
        Json volumes = readVolumes();
        put(key(profile, "volume"), Json{{"volumes", volumes}}.dump());
    }
    if (readLanguage) put(key(profile, "localization"), Json{{"language", readLanguage()}}.dump());
    // Taken after the last put, so that it names each record stored above; it is written with
    // SetString directly and so does not list itself.
    Json referenced = keys;
    provider_->SetString(key(profile, "key-references"), Json{{"keys", referenced}}.dump());
    provider_->SetString("gamedata:profiles", Json{{"profiles", {profile}}}.dump());
    return provider_->CommitSave();
}

void SaveManager::Load(int profile) {
    auto& store = engine_.variables();
    if (auto record = parse(provider_->GetString(key(profile, "variables:global"), ""), "variables:global"))
        loadVariables(*record, [&](const std::string& name) {
            // A name that is no longer declared, or no longer marked as saved, is skipped even
            // when the record has it.
            auto* variable = store.global(name);
            return variable && variable->saved ? variable : nullptr;
        });
    for (auto& [name, list] : store.lists()) {
        if (!list.saved) continue;
        auto record = parse(provider_->GetString(key(profile, "variables:list:" + name), ""), name);
        // Checked before the list is cleared, so a missing or unreadable record leaves the items
        // as they are.
        if (!record || !record->contains("items") || !(*record)["items"].is_array()) continue;
        auto* target = store.list(name);
        target->clearSilently();
        for (const auto& item : (*record)["items"])
            if (auto value = decode(item)) target->Insert(std::move(*value), ListPosition::Last);
        // The cursor comes after the inserts because its limit is the final count: with 3 items a
        // stored 7 becomes 2, and an empty list gets 0.
        if (record->contains("cursor") && (*record)["cursor"].is_number_integer())
            target->setCursorIndex(std::clamp((*record)["cursor"].get<int>(), 0, std::max(0, target->count() - 1)));
    }
    for (const auto& ref : engine_.scene().all()) {
        const auto* identity = ref->get<SaveIdentity>();
        if (!identity || identity->id.empty()) continue;
        auto record = parse(provider_->GetString(key(profile, "variables:local:" + identity->id), ""), identity->id);
        if (!record) continue;
        for (auto* locals : ref->getAll<LocalVariables>())
            loadVariables(*record, [&](const std::string& name) {
                auto* variable = locals->find(name);
                return variable && variable->saved ? variable : nullptr;
            });
    }
    // An unset std::function throws when called, so writeVolumes is tested first; the same holds
    // for writeLanguage below.
    if (auto record = parse(provider_->GetString(key(profile, "volume"), ""), "volume");
        record && writeVolumes && record->contains("volumes") && (*record)["volumes"].is_array()) {
        std::vector<float> volumes;
        for (const auto& v : (*record)["volumes"])
            if (v.is_number()) volumes.push_back(v.get<float>());
        writeVolumes(volumes);
    }
    if (auto record = parse(provider_->GetString(key(profile, "localization"), ""), "localization");
        record && writeLanguage && record->contains("language") && (*record)["language"].is_number_integer())
        writeLanguage((*record)["language"].get<int>());
}

// The globals' record stands for the whole save, since Save puts it whether or not the other parts
// have something to store.
bool SaveManager::HasSave(int profile) {
    return provider_->HasKey(key(profile, "variables:global"));
}

// Reads the stored record, not the live variable. The loop runs to the end, so with a repeated
// name the last entry decides.
std::optional<Value> SaveManager::SavedGlobal(std::string_view name, int profile) {
    std::optional<Value> found;
    if (auto record = parse(provider_->GetString(key(profile, "variables:global"), ""), "variables:global"))
        if (record->contains("variables") && (*record)["variables"].is_array())
            for (const auto& entry : (*record)["variables"])
                if (entry.is_object() && entry.contains("name") && entry["name"] == name && entry.contains("value"))
                    found = decode(entry["value"]);
    return found;
}

std::string MemoryDataProvider::GetString(std::string_view key, std::string_view defaultValue) {
    for (const auto& [known, value] : records)
        if (known == key) return value;
    return std::string(defaultValue);
}

void MemoryDataProvider::SetString(std::string_view key, std::string_view value) {
    // Matches the exact text that variablesRecord dumps for no variables. An emptied list still
    // passes, as its record carries a cursor as well.
    if (value.empty() || value == "{}" || value == R"({"variables":[]})") return;
    for (auto& [known, stored] : records)
        if (known == key) {
            stored = value;
            return;
        }
    records.emplace_back(key, value);
}

void MemoryDataProvider::DeleteKey(std::string_view key) {
    std::erase_if(records, [&](const auto& record) { return record.first == key; });
}

bool MemoryDataProvider::HasKey(std::string_view key) {
    return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.first == key; });
}

float MemoryDataProvider::GetFloat(std::string_view key, float defaultValue) {
    return parseNumber(GetString(key, "")).value_or(defaultValue);
}

int MemoryDataProvider::GetInt(std::string_view key, int defaultValue) {
    const std::string text = GetString(key, "");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A stored 1.5 stops at the point and a number too big for int sets an error; both give the
    // default.
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

void MemoryDataProvider::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

void MemoryDataProvider::SetInt(std::string_view key, int value) {
    SetString(key, fmt::format("{}", value));
}

bool ActionSave::RunInstant(ObjectRef, ActionList&, int) {
    auto* manager = engine().service<SaveManager>();
    // False covers both a missing manager and a failed save.
    const bool ok = manager && manager->Save(profile);
    if (!manager) log::error("there is no save manager to save with");
    saved.Write(engine(), Value(ok));
    return true;
}

bool ActionLoad::RunInstant(ObjectRef, ActionList&, int) {
    if (auto* manager = engine().service<SaveManager>(); manager && manager->HasSave(profile)) manager->Load(profile);
    return true;
}

}  // namespace felumora
