/*
 * Runs the action that fills the text store, labels, pictures and script variables for one
 * language, and checks the parser that reads its tables. Tables extends MessageWindow with the
 * objects the action writes to; a test sets variables, calls fill with a language number, then
 * looks at the results. The store is not emptied between fills, so several tests depend on the
 * order in which languages are run. The parser tests at the end need no window and work on short
 * table sources, apart from the last, which loads the game's real tables.
 */
#include "messages/localization.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "message_window.h"
#include "messages/text_table.h"
#include "platform/device/data_folder.h"

namespace felumora {
namespace {

/// The message window with the text tables' action bound as the scene binds it, reading the test tables.
struct Tables : testing::MessageWindow {
    Localization* tables = nullptr;
    ui::Text *yesLabel = nullptr, *quit = nullptr, *preview = nullptr, *level = nullptr;
    ui::Image* idCard = nullptr;
    // Two separate sprites are needed because the tests compare references: which picture is shown
    // is told by identity, not by content.
    SpriteRef japanesePicture = std::make_shared<Sprite>(), englishPicture = std::make_shared<Sprite>();
    ActionList* list = nullptr;

    // The base class has already built the engine, hubs and store when this body runs, so they can
    // be handed to the action here.
    Tables() {
        auto& holder = engine.scene().create("tables");
        list = &holder.add<ActionList>();
        tables = &list->add<Localization>();
        tables->Mymsg = store;
        tables->gbm = story;
        // The tests run in the source tree, where the game's tables sit in src/messages/tables.
        tables->tableFolder = textTableFolder().parent_path().parent_path().parent_path() / "tests/messages/tables";
        tables->msg_text = text;
        yesLabel = &engine.scene().create("yes").add<ui::Text>();
        tables->msgsel_text = yesLabel;
        idCard = &engine.scene().create("id card").add<ui::Image>();
        tables->IDCardimg = idCard;
        tables->IDCardtext_jp = japanesePicture;
        tables->IDCardtext_en = englishPicture;
        tables->msgtext_OBJ = object("message text");
        tables->msgtextjp_xyz = {1, 2, 0};
        tables->msgtext_xyz = {3, 4, 0};
        auto& variables = engine.variables();
        for (const char* name : {"yes", "no", "leave"}) variables.declare(name, Value(std::string()));
        variables.declare("diy", Value(0.0f));
        tables->Pname = VariableRef::global("name");
        tables->SEL_YES = VariableRef::global("yes");
        tables->SEL_NO = VariableRef::global("no");
        store->shopquit = VariableRef::global("leave");
        story->hasDIY = VariableRef::global("diy");
        preview = &engine.scene().create("preview").add<ui::Text>();
        level = &engine.scene().create("level").add<ui::Text>();
        town->rewards_text = preview;
        town->rewards_text_lv = level;
        // Entry 5 of the rewards is the one on screen, so the preview label must match rewards[5]
        // after a fill. The level label joins the language's own word with the "**" set below.
        town->rewards_msg_text = 5;
        town->temp_npc_lv = "**";
    }
    // The language is a float because the action takes its region as a number source, which lets a
    // test pass 0.5. ASSERT_TRUE needs a void function and leaves only this helper when it fails;
    // the calling test goes on.
    void fill(float language) {
        tables->region = NumberSource(language);
        ASSERT_TRUE(tables->RunInstant({}, *list, 0));
    }
    // The name must be a declared variable, since the result of the read is dereferenced without a
    // check.
    std::string variable(const char* name) { return asText(*engine.variables().read(name)); }
};

TEST(Localization, SwitchesTheWindowAndTheWordsWithTheLanguage) {
    Tables t;
    t.fill(0);
    EXPECT_EQ(t.text->font, ui::TextFont::japanese);
    EXPECT_FLOAT_EQ(t.text->lineSpacing, 1.0f);
    EXPECT_EQ(t.idCard->sprite, t.japanesePicture);
    EXPECT_EQ(t.variable("yes"), "\u306F\u3044");
    EXPECT_EQ(t.level->text, "\u30EC\u30D9\u30EB\uFF1A**");

    // Filling language 1 after 0 shows that the second run replaces what the first one set: font,
    // line spacing, picture and words all change on the same objects.
    t.fill(1);
    EXPECT_FLOAT_EQ(t.store->MyRegion, 1);
    EXPECT_EQ(t.text->font, ui::TextFont::unifont);
    EXPECT_EQ(t.yesLabel->font, ui::TextFont::unifont);
    EXPECT_FLOAT_EQ(t.text->lineSpacing, 0.8f);
    EXPECT_EQ(t.tables->msgtext_OBJ->local.position, glm::vec3(3, 4, 0));
    EXPECT_EQ(t.idCard->sprite, t.englishPicture);
    EXPECT_EQ(t.variable("yes"), "YES");
    EXPECT_EQ(t.variable("no"), "NO");
    EXPECT_EQ(t.variable("leave"), "Leave");
    EXPECT_EQ(t.store->Quit, "Are you sure you want to quit?");
    EXPECT_EQ(t.store->label("endTurn"), "END");
    // The reward preview on screen follows the language.
    EXPECT_EQ(t.preview->text, "Reward\uFF1ARat Pawo");
    EXPECT_EQ(t.level->text, "\uFF2C\uFF56\uFF1A**");
}

TEST(Localization, LeavesWhatALanguageDoesNotWrite) {
    Tables t;
    t.fill(2);
    // This fill has no text for gotBadge[16], so the entry written by language 2 stays. Likewise
    // opening_hakase[13] keeps its English text after the switch to 0, while Save_2, which
    // language 0 does write, is replaced.
    t.fill(1);
    EXPECT_EQ(t.store->gotBadge[16], "\u53EF\u4EE5\u5728\uFF24\uFF29\uFF39\u4E2D\u4F7F\u7528\u8001\u9F20\u4E86\uFF01");
    t.fill(0);
    EXPECT_EQ(t.store->opening_hakase[13], "For new adventurers, I've added a help function inside!");
    EXPECT_EQ(t.store->Save_2, "\u306F \u30B2\u30FC\u30E0\u3092 \u30BB\u30FC\u30D6\u3057\u305F\uFF01");
    // The rows every language shares are the same whichever filled last.
    EXPECT_EQ(t.store->settings[9], "Language\u263A\u263A\u263A\u263A\u263A\u263A English");
    EXPECT_EQ(t.store->PnameB[1], "Gen");
    EXPECT_EQ(t.store->PnameG[2], "\u54AA\u4F0A");
}

TEST(Localization, ChoosesTheVariantsOfTheMoment) {
    struct Case {
        int look;
        bool handheld;
        float diy;
        const char* reward;
        const char* gait;
        bool graphicsRow;
        const char* shiny;
    };
    // All three inputs change together from the first row to the second: look 2 to 3, handheld off
    // to on, and diy 0 to 1.
    const Case cases[] = {
        {2, false, 0, "Reward\uFF1ARat Pawo", "When Outside\u263A\u263A\u263A\u263A\u263A Walk", false, "Shiny Pawo."},
        {3, true, 1, "Reward\uFF1ADog Pawo", "Holding Button\u263A\u263A\u263A\u263A Run", true,
         "Shiny Pawo. And DIY Shiny Pawo."},
    };
    for (const auto& c : cases) {
        Tables t;
        t.engine.variables().write("look", number(c.look));
        t.engine.variables().write("diy", Value(c.diy));
        // The variables and device flags must be in place before the fill, because the variants
        // are chosen while it runs.
        t.engine.provide(std::make_shared<device::DeviceFlags>(device::DeviceFlags{c.handheld, {}}));
        // The marker shows that row 14 is left untouched, not cleared, when the graphics row does
        // not apply.
        t.store->settings[14] = "before";
        t.fill(1);
        EXPECT_EQ(t.store->rewards[5], c.reward);
        EXPECT_EQ(t.store->settings[0], c.gait);
        EXPECT_EQ(t.store->settings[14], c.graphicsRow ? "Graphics Quality\u263A\u263A\u263A\u263ALow" : "before");
        EXPECT_EQ(t.store->help_msgs[43], c.shiny);
    }
}

TEST(Localization, JoinsTheNameAsPlainTextAndKeepsItUntilTheNextRun) {
    Tables t;
    t.engine.variables().write("name", Value(std::string("<color=red>Mii")));
    t.fill(1);
    const std::string first = t.store->Badge[14];
    // An empty colour tag is slipped in after the typed "<", which splits "<color=red>" so that it
    // no longer reads as a tag. The rest of the name is unchanged.
    EXPECT_EQ(first, "<<color=#FFFFFF></color>color=red>Mii realized how to make DIY cards!");
    t.engine.variables().write("name", Value(std::string("Gen")));
    // The badge holds the name as it was joined during the fill, so writing the variable later has
    // no effect on it until the action runs again.
    EXPECT_EQ(t.store->Badge[14], first);
    t.fill(1);
    EXPECT_EQ(t.store->Badge[14], "Gen realized how to make DIY cards!");
    // Running it again with nothing changed changes nothing.
    const auto before = t.store->rewards;
    // A run must overwrite and not append: with the same inputs, the whole rewards list has to
    // compare equal.
    t.fill(1);
    EXPECT_EQ(t.store->rewards, before);
}

TEST(Localization, ALanguageOutsideTheFiveWritesOnlyTheSharedRows) {
    // One value lies past the last language, 4, and the other between two of them. 0.5 must not be
    // rounded to 0 or 1, or the "kept" word would be overwritten.
    for (float language : {5.0f, 0.5f}) {
        Tables t;
        t.fill(1);
        // Clearing a shared row and the preview shows that both are written again. The preview
        // returns in English because the rewards from the earlier fill are still in the store.
        t.store->settings[8].clear();
        t.preview->text.clear();
        t.engine.variables().write("yes", Value(std::string("kept")));
        t.fill(language);
        EXPECT_FLOAT_EQ(t.store->MyRegion, language);
        EXPECT_EQ(t.store->Quit, "Are you sure you want to quit?");
        EXPECT_EQ(t.store->Save_2, " saved the game!");
        EXPECT_FALSE(t.store->settings[8].empty());
        EXPECT_EQ(t.variable("yes"), "kept");
        EXPECT_EQ(t.text->font, ui::TextFont::unifont);
        EXPECT_EQ(t.preview->text, "Reward\uFF1ARat Pawo");
    }
}

TEST(TextTables, AFaultNamesItsFileAndLine) {
    struct Case {
        const char* source;
        const char* fault;
    };
    // Every fault starts with file and line, and the line is that of the offending key or heading;
    // a field repeated in two groups is reported at its second place and also names the first.
    // Being a member of the store is not enough to be writable: Quit exists there, yet a table
    // that names it is refused.
    const Case cases[] = {
        {"[store]\nSave_2 = \"x\n", "t.toml:2:"},
        {"[store]\n\n[sounds]\nQuit = \"x\"\n", "t.toml:3: [sounds] is not a group"},
        {"[store]\nNoSuchField = \"x\"\n", "t.toml:2: NoSuchField: the text store has no field"},
        {"[store]\n\"other.84\" = \"x\"\n", "t.toml:2: other.84: other holds entries 0 to 83"},
        {"[store]\n\"other.x\" = \"x\"\n", "t.toml:2: other.x: the part after the dot must be an index"},
        {"[store]\nother = \"x\"\n", "t.toml:2: other is a list"},
        {"[store]\n\"Save_1.2\" = \"x\"\n", "t.toml:2: Save_1 is a single text"},
        {"[store]\nSave_1 = 3\n", "t.toml:2: Save_1: a text must be written in quotes"},
        {"[store]\nSave_1 = \"x\"\n[help]\nSave_1 = \"y\"\n",
         "t.toml:4: Save_1 stands in two groups; it is already written on line 2"},
        {"[store]\n\"settings.9\" = \"x\"\n", "t.toml:2: settings.9 is a language row"},
        {"[store]\nQuit = \"x\"\n", "t.toml:2: Quit: the text store has no field"},
        {"[variant.boys]\nSave_1 = \"x\"\n", "t.toml:1: [variant.boys] is not a variant"},
    };
    for (const auto& c : cases) {
        try {
            parseTextTable(c.source, "t.toml");
            // Reached only if the parser accepted the source. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no fault in " << c.source;
        } catch (const StartError& error) {
            // Only the beginning is compared, so the wording after the position can vary, as for
            // the unclosed quote in the first case.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.fault)) << error.what();
        }
    }
    // A key written without quotes reads the same as one with them.
    const auto table = parseTextTable("[town]\nother.30 = \"Hey, kid!\"\n", "t.toml");
    // In TOML an unquoted other.30 is a dotted key, meaning a table inside a table, so the parser
    // has to bring it back to field "other" and index 30. The size is asserted first because the
    // next lines index the entry.
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries[0].field, "other");
    EXPECT_EQ(table.entries[0].index, 30);
    EXPECT_EQ(table.entries[0].line, 2);
}

TEST(TextTables, TheGamesOwnTablesLoad) {
    // This reads the folder the game uses, not the test tables. It checks only that each
    // language's file parses without a fault, not what the texts say.
    for (auto language : languageFiles)
        EXPECT_NO_THROW(loadTextTable(textTableFolder() / (std::string(language) + ".toml")));
}

}  // namespace
}  // namespace felumora
