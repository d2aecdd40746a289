/*
 * Checks the game's text tables by laying their entries out in the game's fonts and listing what
 * does not fit. checkTexts loads the tables first, then gathers the English keys, texts and line
 * numbers, and then passes the entries of the loaded tables through one shared Checker, which
 * collects the problems in its report. The Checker picks a box from the entry's field and label,
 * measures the text with the widest player name filled in, and tests tags, glyphs, size and
 * leftover English. Missing keys are found last for a language, by comparing what it wrote with
 * the English keys.
 */
#include "tools/dev/texts.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "common/files.h"
#include "common/text.h"
#include "messages/glyph_icons.h"
#include "messages/line_text.h"
#include "messages/store_fields.h"
#include "messages/text_table.h"
#include "platform/assets/art_loader.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/ui/fonts.h"

namespace felumora::dev {

namespace {

// Positions in languageFiles: checkTexts uses the index of a file there as its language number, so
// a new order of that list must be matched here.
constexpr int japanese = 0, english = 1, portuguese = 4;
/// The name entry takes eight characters; full-width ones are the widest.
constexpr std::string_view widestName = "\uFF37\uFF37\uFF37\uFF37\uFF37\uFF37\uFF37\uFF37";
/// Japanese puts the player's name in front of its lines, so these pieces do not exist in it.
const std::set<std::string> japaneseLeavesOut{"vsNORA.0", "opening_hakase.13", "opening_sel.9"};

/// Where an entry is shown, in font pixels: the message window unless the field belongs to a label or a page.
struct Box {
    // The width is a limit in pixels and lines a limit in laid-out lines; a text must keep to
    // both.
    int width = 0, lines = 0;
};

/// The battle board writes its notices and its card panel in the small font; these boxes are in the message font's
/// pixels, a third wider than the small font's.
Box battleBoxOf(const std::string& label) {
    // This exact label comes before the general case, since it shares the battle_ prefix with the
    // notices that get two lines at the end.
    if (label == "battle_info_hint") return {370, 4};
    if (label.starts_with("passive_")) return {370, 2};
    return {464, 2};
}

/// The shop panel's words stand in its narrow right-hand column, its names in the header and on the rows.
Box shopBoxOf(const std::string& label) {
    // Labels are told apart by prefix where a family shares one box; a shop label that matches
    // nothing here gets a single line.
    if (label.starts_with("shop_about_")) return {114, 8};
    if (label == "shop_exit_words") return {114, 4};
    if (label == "shop_next_page") return {52, 1};
    if (label.starts_with("shop_title")) return {142, 1};
    return {114, 1};
}

// Chooses by field alone. Labels that have a box of their own are sorted out in Checker::check
// beforehand, so the "label" entry below serves the remaining ones.
Box boxOf(const std::string& field) {
    static const std::set<std::string> labels{"settings",
                                              "rewards",
                                              "item_name",
                                              "DIYitem_name_page0",
                                              "DIYitem_name_page1",
                                              "DIYitem_name_page2",
                                              "DIYitem_name_page3",
                                              "colortext",
                                              "help_skills",
                                              "help_pawos",
                                              "help_up_Ls",
                                              "label",
                                              "NPC",
                                              "neko",
                                              "PvPRanking_up_R",
                                              "PvPRanking_up_R2",
                                              "help_up_L",
                                              "help_up_R",
                                              "help_up_R2",
                                              "help_up_R3",
                                              "help_up_R4",
                                              "help_up_R5",
                                              "help_up_R6"};
    static const std::set<std::string> pages{"help_msgs",  "help_typeinfos", "help_msg_0", "help_msg_1",
                                             "help_msg_2", "help_msg_3",     "help_msg_4"};
    // A size of 6 means "help_" plus one character, so "help_a" is a one-line label while
    // "help_msgs" goes on to the page test.
    if (labels.contains(field) || (field.starts_with("help_") && field.size() == 6) || field.starts_with("help2_"))
        return {304, 1};
    if (pages.contains(field) || field.starts_with("help_types_")) return {304, 24};
    return {304, 3};
}

// Characters that the game draws itself or that shape the line rather than show.
bool drawnByTheGame(char32_t c, const text::SpecialGlyphs& specials) {
    // An icon is exempt only if it is registered in specials; a code without one still goes to the
    // font test and can be reported there.
    return c == U'\n' || c == U'|' || c == text::SpecialGlyphs::filler || c == text::SpecialGlyphs::spacer ||
           specials.icon(c);
}

// Returns the first fault found, or nothing for a balanced line. Depth counts open colours, so
// nested ones are allowed, and a '<' that starts neither form of the colour tag is passed over as
// plain text.
std::optional<std::string> tagFault(std::string_view line) {
    int depth = 0;
    for (std::size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
        const auto rest = line.substr(at);
        if (rest.starts_with("</color>")) {
            if (--depth < 0) return "a </color> closes no colour";
        } else if (rest.starts_with("<color=")) {
            const auto end = rest.find('>');
            // "<color=" is 7 characters long. In "<color=#ff0000>" the '>' stands at 14, so the
            // value is the 7 characters "#ff0000". Without a '>' the value is empty and fails the
            // test below.
            const auto value = rest.substr(7, end == std::string_view::npos ? 0 : end - 7);
            const bool hex = value.size() == 7 && value[0] == '#' &&
                             value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
            if (!hex)
                return fmt::format("the colour tag {} cannot be read",
                                   rest.substr(0, std::min<std::size_t>(end + 1, 24)));
            ++depth;
        }
    }
    // Closing tags in excess have already returned above, so what remains here is a colour still
    // open at the end of the line.
    if (depth > 0) return "a colour is never closed";
    return std::nullopt;
}

// Length of the longest run of words of two or more unaccented Latin letters. Spaces and , . ! ?
// keep a run going, while a one-letter word or another character ends it: "Pick a card now" gives
// 2, because "a" resets the count after "Pick". The apostrophe counts as a letter, so "don't" is
// one word.
int englishWordsInARow(std::string_view line) {
    int best = 0, run = 0;
    std::string word;
    auto endWord = [&] {
        // An empty word, as between a comma and the space after it, changes nothing, so
        // punctuation followed by a space does not break the run.
        if (word.size() >= 2)
            best = std::max(best, ++run);
        else if (!word.empty())
            run = 0;
        word.clear();
    };
    for (const auto& c : text::parseRichText(line, {})) {
        if ((c.code >= 'a' && c.code <= 'z') || (c.code >= 'A' && c.code <= 'Z') || c.code == '\'')
            word += static_cast<char>(c.code);
        else if (c.code == ' ' || c.code == ',' || c.code == '.' || c.code == '!' || c.code == '?')
            endWord();
        else
            endWord(), run = 0;
    }
    // The last word may have no separator after it and would otherwise go uncounted.
    endWord();
    return best;
}

// Built once per run, so the fonts and art are shared by the languages and the report adds up over
// them.
struct Checker {
    ui::Fonts fonts;
    SpriteLibrary sprites;
    TextReport report;

    // The texts are laid out as the game lays them out, with its glyph pictures in their cells.
    Checker() {
        // The art has to be loaded before the icons are registered, because they are taken from
        // the sprites.
        assets::loadArt(assetFolder() / "art", sprites);
        registerGlyphIcons(fonts, sprites);
    }

    void problem(const TextTable& table, const TextEntry& entry, std::string_view what) {
        report.problems.push_back(fmt::format("{}:{}: {}: {}", table.file.string(), entry.line, entry.key, what));
    }

    // Runs the tests on one entry. They are independent, so one entry can add several problems.
    // inEnglish is the English text under the same key, or null if there is none.
    void check(int language, const TextTable& table, const TextEntry& entry, const std::string* inEnglish) {
        ++report.entries;
        if (const auto fault = tagFault(entry.text)) problem(table, entry, *fault);
        // The name goes in before the measuring, so that an entry is judged at its widest.
        const std::string shown = lines::withLineBreaks(text::replace(entry.text, "{name}", widestName));
        auto& font = fonts.font(language == japanese ? ui::TextFont::japanese : ui::TextFont::unifont);
        // A set, so a character that occurs several times in an entry is reported once.
        std::set<char32_t> missing;
        for (const auto& c : text::parseRichText(shown, {}))
            if (!drawnByTheGame(c.code, fonts.specials()) && font.glyph(c.code).missing) missing.insert(c.code);
        for (char32_t c : missing)
            problem(table, entry, fmt::format("the font has no U+{:04X}", static_cast<unsigned>(c)));
        const bool onBoard =
            entry.field == "label" && (entry.label.starts_with("battle_") || entry.label.starts_with("passive_"));
        const bool inShop = entry.field == "label" && entry.label.starts_with("shop_");
        // The workbench's notes fill the panel under its cards.
        const bool onBench = entry.field == "label" && (entry.label == "bench_hint" || entry.label == "bench_none");
        const bool onCopy = entry.field == "label" && entry.label == "deck_copy";
        // The deck editor's notes fill the panel at its foot in two lines.
        const bool onDeck =
            entry.field == "label" && (entry.label.starts_with("deck_copi") || entry.label == "deck_copy_hint" ||
                                       entry.label == "deck_limit" || entry.label == "deck_short");
        // "deck_copy" itself is a one-line label of 52 pixels, while "deck_copy_hint" is one of
        // the notes; that is why onDeck compares these names whole instead of testing for a common
        // "deck_copy" prefix.
        const Box box = onBoard   ? battleBoxOf(entry.label)
                        : inShop  ? shopBoxOf(entry.label)
                        : onBench ? Box{332, 4}
                        : onDeck  ? Box{336, 2}
                        : onCopy  ? Box{52, 1}
                                  : boxOf(entry.field);
        text::LayoutRequest request;
        request.width = box.width;
        // Far taller than the boxes above, since the line count is what gets compared with the
        // box.
        request.height = 10000;
        request.lineSpacing = language == japanese ? 1.0f : 0.8f;
        request.specials = &fonts.specials();
        const auto layout = text::layoutText(shown, font, request);
        // Excess width is reported with the same words, so a line count within the limit means the
        // text was too wide.
        if (layout.lineCount() > box.lines || layout.width > box.width)
            problem(table, entry, fmt::format("takes {} lines of its box's {}", layout.lineCount(), box.lines));
        if (language == english) return;
        // Portuguese uses Latin letters too, so a run of words proves nothing there: the entry
        // must also equal the English one and have a run of at least four, which lets short shared
        // words pass.
        if ((language != portuguese && englishWordsInARow(entry.text) >= 3) ||
            (language == portuguese && inEnglish && *inEnglish == entry.text && englishWordsInARow(entry.text) >= 4))
            problem(table, entry, "reads as English");
    }
};

// Keeps a variant's entry apart from the base entry of the same key. A variant of -1 stands for
// the base section and leaves the key bare, which is the form japaneseLeavesOut uses, so its
// exceptions do not cover variants.
std::string sectionKey(int variant, const std::string& key) {
    return variant < 0 ? key : fmt::format("variant.{}.{}", variantNames[variant], key);
}

}  // namespace

TextReport checkTexts(const std::filesystem::path& tableFolder) {
    Checker checker;
    std::array<std::optional<TextTable>, languageFiles.size()> tables;
    // A table that fails with StartError becomes a problem and leaves its slot empty; the other
    // languages are still checked.
    for (std::size_t language = 0; language < languageFiles.size(); ++language) {
        try {
            tables[language] = loadTextTable(tableFolder / (std::string(languageFiles[language]) + ".toml"));
            ++checker.report.languages;
        } catch (const StartError& error) {
            checker.report.problems.push_back(error.what());
        }
    }
    // The English table is the one every other language follows, section by section.
    std::map<std::string, std::string> englishTexts;
    std::map<std::string, int> englishLines;
    // Visits the base entries with -1 and then the variants with their index, the numbering that
    // sectionKey expects.
    auto sections = [](const TextTable& table, auto&& visit) {
        for (const auto& entry : table.entries) visit(-1, entry);
        for (std::size_t variant = 0; variant < table.variants.size(); ++variant)
            for (const auto& entry : table.variants[variant]) visit(static_cast<int>(variant), entry);
    };
    // Without an English table both maps stay empty: the other languages still have their entries
    // checked, but no missing keys are reported.
    if (tables[english])
        sections(*tables[english], [&](int variant, const TextEntry& entry) {
            englishTexts[sectionKey(variant, entry.key)] = entry.text;
            englishLines[sectionKey(variant, entry.key)] = entry.line;
        });
    // A single text has nothing to show until a table writes it, so English writes every one.
    if (tables[english])
        for (const auto& field : storeFields())
            if (field.single && !englishTexts.contains(std::string(field.name)))
                checker.report.problems.push_back(
                    fmt::format("{}: {} is missing", tables[english]->file.string(), field.name));
    for (std::size_t language = 0; language < tables.size(); ++language) {
        if (!tables[language]) continue;
        const auto& table = *tables[language];
        std::set<std::string> written;
        sections(table, [&](int variant, const TextEntry& entry) {
            const auto key = sectionKey(variant, entry.key);
            written.insert(key);
            const auto found = englishTexts.find(key);
            // The pointer leads into englishTexts, which is no longer changed at this point.
            checker.check(static_cast<int>(language), table, entry,
                          found == englishTexts.end() ? nullptr : &found->second);
        });
        if (language == english || !tables[english]) continue;
        // The map is sorted, so missing entries are listed by key and not by their place in the
        // English file.
        for (const auto& [key, line] : englishLines)
            if (!written.contains(key) && !(language == japanese && japaneseLeavesOut.contains(key)))
                checker.report.problems.push_back(
                    fmt::format("{}: {} is missing (English writes it on line {})", table.file.string(), key, line));
    }
    return checker.report;
}

}  // namespace felumora::dev
