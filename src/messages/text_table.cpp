// Reading a language's table: every key names a place in the text store, and every fault names its line.
#include "messages/text_table.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "common/files.h"
#include "common/number_text.h"
#include "common/text.h"
#include "messages/line_text.h"
#include "messages/mymessage.h"
#include "messages/store_fields.h"

namespace felumora {

namespace {

// The settings rows of the languages themselves: the game writes them, the same for every language.
constexpr std::array fixedSettingsRows{8, 9, 10, 11, 20};
// Shared by entry() and write(), so a label key is split off and stored by the same name.
constexpr std::string_view labelField = "label";

int lineOf(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

// Serves for one read: read() moves the finished table out, and plainKeys_ keeps the keys of the
// groups already seen.
class TableReader {
public:
    explicit TableReader(std::filesystem::path file) { table_.file = std::move(file); }

    TextTable read(const toml::table& root) {
        // toml++ walks a table in key order, not in file order, which is why the entries are
        // sorted by line further down.
        for (const auto& [name, node] : root) {
            const std::string group(name.str());
            if (group == "variant") {
                readVariants(node);
                continue;
            }
            if (std::find(textGroups.begin(), textGroups.end(), group) == textGroups.end())
                fail(node, fmt::format("[{}] is not a group; the groups are {} and [variant.*]", group,
                                       fmt::join(textGroups, ", ")));
            const auto* entries = node.as_table();
            if (!entries) fail(node, fmt::format("{} must be a group of texts, [{}]", group, group));
            // All plain groups share plainKeys_, so a key in both [town] and [story] is a fault
            // although TOML itself allows it.
            readGroup(*entries, "", group, table_.entries, plainKeys_);
        }
        auto byLine = [](const TextEntry& a, const TextEntry& b) { return a.line < b.line; };
        // Back in file order, so fillStore writes the entries as they stand in the file.
        std::sort(table_.entries.begin(), table_.entries.end(), byLine);
        for (auto& variant : table_.variants) std::sort(variant.begin(), variant.end(), byLine);
        return std::move(table_);
    }

private:
    // Both forms always throw. The callers rely on this: they use the pointer or iterator they
    // have just tested without returning first.
    [[noreturn]] void fail(const toml::node& node, std::string_view what) const { fail(lineOf(node), what); }
    [[noreturn]] void fail(int line, std::string_view what) const { throw StartError(table_.file, line, what); }

    void readVariants(const toml::node& node) {
        const auto* variants = node.as_table();
        if (!variants) fail(node, "variant must hold tables such as [variant.girl]");
        for (const auto& [name, inner] : *variants) {
            const auto found = std::find(variantNames.begin(), variantNames.end(), name.str());
            if (found == variantNames.end())
                fail(inner, fmt::format("[variant.{}] is not a variant; the variants are {}", name.str(),
                                        fmt::join(variantNames, ", ")));
            const auto* entries = inner.as_table();
            if (!entries) fail(inner, fmt::format("variant.{} must be a table of texts", name.str()));
            // The map is fresh for each variant. A variant may therefore repeat a plain key, which
            // is how it replaces the text, and the same key may stand in both girl and handheld;
            // only a repeat within one variant is refused.
            std::map<std::string, int> keys;
            // The position of the name in variantNames picks the list, so that order must match
            // the conditions in fillStore.
            readGroup(*entries, "", "variant." + std::string(name.str()), table_.variants[found - variantNames.begin()],
                      keys);
        }
    }

    // A key written without quotes ("other.30" as other.30) reads as nested tables, so their names join again.
    void readGroup(const toml::table& entries, const std::string& prefix, const std::string& group,
                   std::vector<TextEntry>& into, std::map<std::string, int>& seen) {
        for (const auto& [name, node] : entries) {
            const std::string key = prefix + std::string(name.str());
            if (const auto* nested = node.as_table()) {
                // With the prefix "other." the inner name 30 becomes "other.30" again. It goes
                // into the same map, so the quoted and the unquoted spelling of one key count as a
                // repeat.
                readGroup(*nested, key + ".", group, into, seen);
                continue;
            }
            const auto* text = node.as_string();
            if (!text) fail(node, fmt::format("{}: a text must be written in quotes", key));
            // The groups are read in name order, so the later line of the two is the one at fault.
            if (const auto before = seen.find(key); before != seen.end())
                fail(std::max(before->second, lineOf(node)),
                     fmt::format("{} stands in two groups; it is already written on line {}", key,
                                 std::min(before->second, lineOf(node))));
            seen[key] = lineOf(node);
            into.push_back(entry(key, text->get(), node));
        }
    }

    // Splits the key at its first dot: "other.30" gives field "other" and index 30,
    // "label.shop.title" gives label "shop.title", and a key without a dot keeps index -1 as a
    // single text.
    TextEntry entry(const std::string& key, const std::string& text, const toml::node& node) const {
        TextEntry made{key, key, -1, {}, text, lineOf(node)};
        const auto dot = key.find('.');
        if (dot != std::string::npos) {
            made.field = key.substr(0, dot);
            if (made.field == labelField) {
                made.label = key.substr(dot + 1);
                if (made.label.empty()) fail(node, "a label needs a name: \"label.name\"");
                // Labels skip check(): they go into a map by name, with no store field and no size
                // to hold them against.
                return made;
            }
            const auto index = parseInt(std::string_view(key).substr(dot + 1));
            // Digits alone may follow the dot, so a sign, a blank or a second dot as in
            // "other.3.1" is refused.
            if (!index || *index < 0 || key.find_first_not_of("0123456789", dot + 1) != std::string::npos)
                fail(node, fmt::format("{}: the part after the dot must be an index, as in \"other.30\"", key));
            made.index = *index;
        }
        check(made, node);
        return made;
    }

    // The order matters: the field must exist before its kind is tested, and a negative index is
    // refused before it is compared as an unsigned size.
    void check(const TextEntry& made, const toml::node& node) const {
        const auto* field = findStoreField(made.field);
        if (!field)
            fail(node, fmt::format("{}: the text store has no field {} that a table writes", made.key, made.field));
        if (field->single && made.index >= 0)
            fail(node, fmt::format("{} is a single text and takes no index", made.field));
        if (field->list && made.index < 0)
            fail(node, fmt::format("{} is a list: write its entries as \"{}.index\"", made.field, made.field));
        if (!field->list) return;
        // Measured on a store as it is built, before any table fills it. A list of 40 entries
        // takes the indexes 0 to 39.
        const auto size = (reference_.*(field->list)).size();
        if (static_cast<std::size_t>(made.index) >= size)
            fail(node, fmt::format("{}: {} holds entries 0 to {}", made.key, made.field, size - 1));
        if (made.field == "settings" &&
            std::find(fixedSettingsRows.begin(), fixedSettingsRows.end(), made.index) != fixedSettingsRows.end())
            fail(node, fmt::format("{} is a language row, which the game writes the same in every language", made.key));
    }

    TextTable table_;
    std::map<std::string, int> plainKeys_;
    const Mymessage reference_;  // the sizes every store has at least
};

// The name is joined in at the moment of writing, so the store holds finished texts and a new name
// shows only after the table is written again.
void write(Mymessage& store, const TextEntry& entry, const std::string& name) {
    const std::string text = text::replace(entry.text, "{name}", name);
    if (entry.field == labelField) {
        // Adds the label if the store does not have it yet, otherwise replaces its text.
        store.labels[entry.label] = text;
        return;
    }
    const auto* field = findStoreField(entry.field);
    if (!field) return;
    if (field->single) {
        store.*(field->single) = text;
        return;
    }
    auto& list = store.*(field->list);
    // The list never grows here: an index past the end of this store's list is passed over without
    // a fault.
    if (static_cast<std::size_t>(entry.index) < list.size()) list[entry.index] = text;
}

}  // namespace

// The file serves only to name the place of a fault; the text comes from source alone. Syntax
// errors of toml++ are turned into StartError, so callers meet one kind of fault for bad syntax
// and bad keys.
TextTable parseTextTable(std::string_view source, const std::filesystem::path& file) {
    toml::table root;
    try {
        root = toml::parse(source, file.string());
    } catch (const toml::parse_error& error) {
        throw StartError(file, static_cast<int>(error.source().begin.line), error.description());
    }
    return TableReader(file).read(root);
}

TextTable loadTextTable(const std::filesystem::path& file) {
    const auto source = readFile(file);
    // No line is given, since nothing was read.
    if (!source) throw StartError(file.string() + ": the text table cannot be read");
    return parseTextTable(*source, file);
}

void fillStore(Mymessage& store, const TextTable& table, const FillConditions& conditions) {
    const std::string name = lines::plainText(conditions.name);
    for (const auto& entry : table.entries) write(store, entry, name);
    // In the order of Variant. A girl on a desktop with diy gives false, true, true, false, true,
    // so girl, desktop and diy are written in that order. A key in both girl and diy ends with the
    // diy text.
    const bool holds[] = {!conditions.girl, conditions.girl, !conditions.handheld, conditions.handheld, conditions.diy};
    for (std::size_t variant = 0; variant < table.variants.size(); ++variant)
        if (holds[variant])
            for (const auto& entry : table.variants[variant]) write(store, entry, name);
}

}  // namespace felumora
