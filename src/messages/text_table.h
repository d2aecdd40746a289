#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace felumora {

class Mymessage;

/// The conditions under which a variant's entries replace the plain ones.
enum class Variant { boy, girl, desktop, handheld, diy };
constexpr auto variantNames = std::to_array<std::string_view>({"boy", "girl", "desktop", "handheld", "diy"});

/// The groups that a table's writers sort their entries into; the game sees one set of keys.
constexpr auto textGroups = std::to_array<std::string_view>(
    {"store", "battle", "abilities", "deck", "town", "story", "menu", "help", "studio", "online"});

/// The file of each language by language index: Japanese, English, the two Chinese, Brazilian Portuguese.
constexpr auto languageFiles = std::to_array<std::string_view>({"ja", "en", "zh-TW", "zh-CN", "pt-BR"});

/// One text of a table and the place in the text store that it fills: a field, and for a list an index
/// (-1 for a single text). A screen's label has the field "label" and its name as the key's rest.
struct TextEntry {
    std::string key;
    std::string field;
    int index = -1;
    std::string label;
    std::string text;
    int line = 0;
};

/// One language's texts as read from its file, checked.
struct TextTable {
    std::filesystem::path file;
    std::vector<TextEntry> entries;
    std::array<std::vector<TextEntry>, variantNames.size()> variants;
};

/// Reads and checks a table. A fault throws a StartError that names the file and the line.
TextTable loadTextTable(const std::filesystem::path& file);
TextTable parseTextTable(std::string_view source, const std::filesystem::path& file);

/// What the variants and the name are at the moment the texts are written.
struct FillConditions {
    bool girl = false;
    bool handheld = false;
    bool diy = false;
    std::string name;  // as typed: it is joined in as plain text
};

/// Writes a table into the store: the plain entries, then those of every variant whose condition holds. What the
/// table does not write keeps its text.
void fillStore(Mymessage& store, const TextTable& table, const FillConditions& conditions);

}  // namespace felumora
