/*
 * Checks the texts and pictures of the help screen: the pages written as a whole, the captions and
 * key hints, and the skill and card pictures. A Panel links a text store, the story flags and a
 * set of widgets, and fills the store with entries that spell out their own list and index, so a
 * widget's text tells which entry was picked. The tests set page, group or flag values, run one
 * action on the panel's list and compare the widgets. Widgets often start with a marker such as
 * "old" or "kept", which shows whether the action left them alone.
 */
#include "messages/help_settings.h"

#include <gtest/gtest.h>

#include "field/player_movement.h"
#include "messages/help_navigation.h"
#include "messages/mymessage.h"
#include "platform/device/data_folder.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora {
namespace {

/// A text store whose every entry names itself, its hubs, and the panel's widgets.
struct Panel {
    // Declared first, so it is destroyed last, after the references and pointers below that lead
    // into its scene.
    Engine engine;
    Mymessage* store = nullptr;
    GameButtonEvent* story = nullptr;
    ActionList* host = nullptr;
    ui::Text *body = nullptr, *caption = nullptr, *hint = nullptr;
    std::vector<ComponentRef<ui::Text>> rows;

    Panel() {
        Object& system = engine.scene().create("system");
        store = &system.add<Mymessage>();
        story = &system.add<GameButtonEvent>();
        auto& player = system.add<PlayerMovement>();
        // The actions receive only the store. They reach the story flags through plym and then
        // gbm, so both links must be set before a page that depends on those flags is run.
        store->plym = &player;
        player.gbm = story;
        host = &engine.scene().create("help panel").add<ActionList>();
        body = &text("body");
        caption = &text("caption");
        hint = &text("hint");
        // "old" marks a row that no page has written yet.
        for (int i = 0; i < 9; ++i) rows.push_back(&text("row" + std::to_string(i), "old"));
        // Entries become "settings0", "settings1" and so on, which lets an expected value such as
        // "settings17" state its index directly.
        name(store->settings, "settings");
        name(store->help_up_Ls, "caption");
        name(store->help_pawos, "pawo");
        name(store->help_skills, "skill");
        name(store->help_msgs, "msg");
        name(store->help_types_1, "type1-");
        // These texts are single fields and not lists, so they get distinct words by hand.
        store->help_up_L = "HELP", store->help_up_R = "R1", store->help_up_R2 = "R2", store->help_up_R3 = "R3";
        store->help_up_R4 = "R4", store->help_up_R6 = "R6";
        store->help_msg_0 = "body0", store->help_msg_4 = "body4", store->help_1 = "Rules";
        store->help2_1 = "Types", store->help2_6 = "DIY", store->help2_7 = "Rat", store->help2_8 = "Shiny";
        store->help2_9 = "Dog", store->help2_X = "locked";
        store->help_pawoAtype2 = "Mechanic", store->help_pawoStype2 = "SadFat", store->help_pawoRoBtype = "Mecha";
        engine.frame(0.02f);
    }
    ui::Text& text(const std::string& objectName, const char* shown = "") {
        auto& made = engine.scene().create(objectName).add<ui::Text>();
        made.text = shown;
        return made;
    }
    // Fills the entries that are there and adds none, so the store's lists must already have their
    // size.
    static void name(std::vector<std::string>& list, const std::string& prefix) {
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = prefix + std::to_string(i);
    }
    void declare(const std::string& variable, Value value) { engine.variables().declare(variable, std::move(value)); }
    // Gives an action that has every widget and language 4; a test then takes away or adds what
    // its case is about. The variables of the settings page are not set here.
    Localization_HELP& pages(float page) {
        auto& action = host->add<Localization_HELP>();
        action.Mymsg = store;
        action.helpGBvar = page;
        action.region = 4.0f;
        action.help_text_msg = body, action.help_text_up_L = caption, action.help_text_up_R = hint;
        action.help_texts = rows;
        return action;
    }
    std::string row(int i) const { return rows[static_cast<std::size_t>(i)]->text; }
};

// ---- The three written pages ----

TEST(HelpPages, TheTopPageWritesTheChosenRowsBodyAndLeavesItForAnotherRow) {
    // Row 5 has no body on this page, so the text that was there stays. Captions and rows are
    // written whichever row is chosen.
    for (const auto& [chosen, expected] : {std::pair{0.0f, "body0"}, {4.0f, "body4"}, {5.0f, "kept"}}) {
        Panel panel;
        panel.body->text = "kept";
        auto& action = panel.pages(0);
        action.helpGBsel = chosen;
        EXPECT_TRUE(action.RunInstant({}, *panel.host, 0));
        EXPECT_EQ(panel.body->text, expected);
        EXPECT_EQ(panel.caption->text, "HELP");
        EXPECT_EQ(panel.hint->text, "R1");
        EXPECT_EQ(panel.row(0), "Rules");
        // The top page does not reach row 5, so its marker survives.
        EXPECT_EQ(panel.row(5), "old");
        EXPECT_EQ(panel.store->MyRegion, 4);
    }
}

// The language is set before the page and the widgets are looked at, so it changes even when
// nothing is written. One missing widget holds back the whole page and not just its own text.
TEST(HelpPages, AnOtherPageOrAMissingWidgetOnlySetsTheLanguage) {
    Panel other;
    // Page 3 is not one of the pages this action writes.
    EXPECT_TRUE(other.pages(3).RunInstant({}, *other.host, 0));
    Panel missing;
    auto& action = missing.pages(0);
    action.help_text_up_R = nullptr;
    EXPECT_TRUE(action.RunInstant({}, *missing.host, 0));
    for (Panel* panel : {&other, &missing}) {
        EXPECT_EQ(panel->store->MyRegion, 4);
        EXPECT_EQ(panel->caption->text, "");
        EXPECT_EQ(panel->row(0), "old");
    }
}

// Rows 5 to 8 show their title or the shared "locked" text, each by its own flag. The mixed cases
// would fail if two flags were swapped.
TEST(HelpPages, TheFriendCardPageUnlocksEachRowByItsOwnFlag) {
    struct Case {
        // This flag is a number while the other three are booleans; 1 unlocks the row.
        float diy;
        bool rat, dog, shiny;
        const char* rows[4];
    };
    const Case cases[] = {
        {1, false, false, false, {"DIY", "locked", "locked", "locked"}},
        {0, false, true, false, {"locked", "locked", "Dog", "locked"}},
        {0, true, false, true, {"locked", "Rat", "locked", "Shiny"}},
    };
    for (const auto& c : cases) {
        Panel panel;
        panel.declare("diy", c.diy), panel.declare("rat", c.rat), panel.declare("dog", c.dog);
        panel.declare("shiny", c.shiny);
        // The flags live on the story component, which the action finds through the store.
        panel.story->hasDIY = VariableRef::global("diy");
        panel.story->helpCANseeRAT = VariableRef::global("rat");
        panel.story->helpCANseeDOG = VariableRef::global("dog");
        panel.story->helpCANseeKIRA = VariableRef::global("shiny");
        panel.pages(2).RunInstant({}, *panel.host, 0);
        EXPECT_EQ(panel.caption->text, "caption2");
        EXPECT_EQ(panel.hint->text, "R2");
        EXPECT_EQ(panel.row(0), "Types");
        // The expected texts start at row 5, so entry 2 of a case is row 7, the dog.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(panel.row(5 + i), c.rows[i]) << "row " << 5 + i;
    }
}

// Each setting picks one entry of the settings list for its row. A number that matches no listed
// value leaves the row as it was instead of falling back to a default.
TEST(HelpPages, TheSettingsRowsFollowTheirSettings) {
    struct Case {
        // The quality row depends on the device too: 1 gives "settings15" on a desktop but
        // "settings16" on a handheld, where 0.5 gives "settings15".
        float sound, language, quality;
        bool handheld, server;
        std::string sound_row, language_row, quality_row, server_row;
    };
    // Sound shows the exact matching at work: 1, 2.5 and -1 have entries 17, 3 and 2, while 1.5
    // has none and keeps "old".
    const Case cases[] = {
        {1, 4, 1, false, true, "settings17", "settings20", "settings15", "settings19"},
        {2.5f, 0, 0.5f, true, false, "settings3", "settings8", "settings15", "settings18"},
        {-1, 1, 1, true, false, "settings2", "settings9", "settings16", "settings18"},
        {1.5f, 7, 0.75f, true, false, "old", "old", "old", "old"},  // no listed value: rows kept; no server
    };
    for (const auto& c : cases) {
        Panel panel;
        // The desktop case provides no device flags at all, so their absence counts as not
        // handheld.
        if (c.handheld) panel.engine.provide(std::make_shared<device::DeviceFlags>(device::DeviceFlags{true, {}}));
        panel.declare("run", true), panel.declare("sound", c.sound), panel.declare("tips", false);
        panel.declare("deck", true), panel.declare("language", c.language), panel.declare("quality", c.quality);
        panel.declare("fxaa", true);
        auto& action = panel.pages(5);
        action.TriangleRUN = VariableRef::global("run"), action.BGMplay = VariableRef::global("sound");
        action.BbatlleCanSeeHelp = VariableRef::global("tips"), action.NORAbatlleP2deck = VariableRef::global("deck");
        action.my_Gengo = VariableRef::global("language"), action.my_resolution = VariableRef::global("quality");
        action.my_fxaa = VariableRef::global("fxaa");
        // The case without listed values also goes without a server variable, which must leave row
        // 7 untouched.
        if (c.sound_row != "old") {
            panel.declare("server", c.server);
            action.my_server = VariableRef::global("server");
        }
        action.RunInstant({}, *panel.host, 0);
        // The heading is not found by page number: page 5 takes caption 12, although page 2 takes
        // caption 2.
        EXPECT_EQ(panel.caption->text, "caption12");
        EXPECT_EQ(panel.hint->text, "R6");
        // The switches for these fixed rows are the same in every case, so their entries do not
        // vary.
        EXPECT_EQ(panel.row(0), "settings1");
        EXPECT_EQ(panel.row(1), c.sound_row);
        EXPECT_EQ(panel.row(2), "settings4");
        EXPECT_EQ(panel.row(3), "settings7");
        EXPECT_EQ(panel.row(4), c.quality_row);
        EXPECT_EQ(panel.row(5), "settings13");
        EXPECT_EQ(panel.row(6), c.language_row);
        EXPECT_EQ(panel.row(7), c.server_row);
    }
}

// ---- Captions ----

TEST(HelpCaptions, EachMemberWritesItsEntryAndKeepsTheCaptionForAnIndexOutside) {
    Panel panel;
    panel.caption->text = "kept";
    auto& skill = panel.host->add<ActionChangeHelpUpLtextSkill>();
    // Index 9 lies just past the skill names, so the caption stays.
    skill.Mymsgobj = panel.store, skill.selHelpUP_L_text = panel.caption, skill.HelpUP_L_check_Skill_int = 9.0f;
    EXPECT_TRUE(skill.RunInstant({}, *panel.host, 0));
    EXPECT_EQ(panel.caption->text, "kept");
    // The index is cut toward zero, so 3.7 reads entry 3.
    skill.HelpUP_L_check_Skill_int = 3.7f;
    skill.RunInstant({}, *panel.host, 0);
    EXPECT_EQ(panel.caption->text, "skill3");

    auto& page = panel.host->add<ActionChangeHelpUpLtext>();
    page.Mymsgobj = panel.store, page.selHelpUP_L_text = panel.caption, page.HelpUP_L_check_int = 12.0f;
    // After writing, this caption action returns false, unlike the skill one; without a text to
    // write to it returns true at once.
    EXPECT_FALSE(page.RunInstant({}, *panel.host, 0));  // costs its frame
    EXPECT_EQ(panel.caption->text, "caption12");
    page.selHelpUP_L_text = nullptr;
    EXPECT_TRUE(page.RunInstant({}, *panel.host, 0));

    panel.declare("icon", 0.0f);
    auto& hint = panel.host->add<ActionChangeHelpUPtext>();
    hint.Mymsgobj = panel.store, hint.selHelpUP_R_text = panel.hint,
    hint.HelpUP_R_icon_int = VariableRef::global("icon");
    // The number goes into the icon variable even when no hint text is shown for it.
    hint.HelpUP_R_text_int = 7;
    hint.RunInstant({}, *panel.host, 0);
    EXPECT_EQ(panel.hint->text, "");
    EXPECT_EQ(asNumber(*panel.engine.variables().read("icon")), 7);
}

// A group's early pages carry its own name, and later ones a second or third name. The second is
// found at 9 plus the group: group 0 ends with "pawo9", group 2 with "pawo11".
TEST(HelpCaptions, ATypePageIsHeadedByItsGroupsNameForThatPage) {
    struct Case {
        int group, page;
        const char* caption;
    };
    // Groups 0 and 2 show their special name before the 9-plus entry, group 7 after it: page 3
    // gives "pawo16" and page 4 "Mecha". A page below zero counts as an early one, and group 8 has
    // no heading here.
    const Case cases[] = {
        {7, 2, "pawo7"},  {7, 3, "pawo16"}, {7, 4, "Mecha"},  {0, 5, "Mechanic"}, {0, 6, "pawo9"},
        {0, -3, "pawo0"}, {2, 4, "pawo2"},  {2, 5, "SadFat"}, {2, 9, "pawo11"},   {1, 4, "pawo10"},
        {5, 3, "pawo5"},  {6, 4, "pawo15"}, {8, 0, "kept"},
    };
    for (const auto& c : cases) {
        Panel panel;
        panel.caption->text = "kept";
        panel.declare("page", static_cast<float>(c.page)), panel.declare("group", static_cast<float>(c.group));
        auto& action = panel.host->add<ActionChangeHelpUpLtextTypeNew>();
        action.Mymsgobj = panel.store, action.selHelpUP_L_text = panel.caption;
        action.HelpVarCheck = VariableRef::global("page"), action.seltypev = VariableRef::global("group");
        EXPECT_TRUE(action.RunInstant({}, *panel.host, 0));
        EXPECT_EQ(panel.caption->text, c.caption) << "group " << c.group << " page " << c.page;
    }
}

TEST(HelpCaptions, TheKeyHintOfTypePagesSaysNextWhilePagesFollow) {
    struct Case {
        int group, page;
        const char* hint;
        bool next;
    };
    // With five pages the last index is 4, so page 3 still has a follower and page 4 has none.
    // Group 9 has no pages and is treated like a last page.
    for (const auto& c : {Case{1, 3, "R3", true}, Case{1, 4, "R4", false}, Case{9, 0, "R4", false}}) {
        Panel panel;
        auto& types = panel.engine.scene().create("types").add<HelptextTypes>();
        for (int i = 0; i < 5; ++i) types.typesHelp_obj_1.push_back(panel.engine.scene().create("p").ref());
        const ObjectRef next = panel.engine.scene().create("next").ref();
        panel.declare("page", static_cast<float>(c.page)), panel.declare("group", static_cast<float>(c.group));
        panel.declare("icon", 0.0f);
        auto& action = panel.host->add<ActionChangeHelpUPtextTypes>();
        action.Mymsgobj = panel.store, action.selHelpUP_R_text = panel.hint, action.nextOBJ = next;
        action.HelpVarCheck = VariableRef::global("page"), action.seltypev = VariableRef::global("group");
        action.HelpUP_R_icon_int = VariableRef::global("icon"), action.helptextTypes = &types;
        action.RunInstant({}, *panel.host, 0);
        EXPECT_EQ(panel.hint->text, c.hint);
        // The next marker is shown or hidden together with the hint, so the two cannot disagree.
        EXPECT_EQ(next->activeSelf(), c.next);
        EXPECT_EQ(asNumber(*panel.engine.variables().read("icon")), c.next ? 3 : 4);
    }
}

// Smaller scroll values lie further down the text, so the names appear in page order as the value
// falls: group 7 goes from "pawo7" at 0.6 to "pawo16" at 0.5 and "Mecha" at 0.49.
TEST(HelpCaptions, AScrolledTextIsHeadedByTheBandItIsScrolledTo) {
    struct Case {
        int group;
        float scrolled;
        const char* caption;
    };
    // Neighbouring values pin the edges of a band: for group 8 the name changes between 0.33 and
    // 0.32. That group has a heading here, though the type pages give it none.
    const Case cases[] = {
        {0, 0.405f, "Mechanic"}, {0, 0.0725f, "pawo9"}, {0, 0.5f, "pawo0"},  {7, 0.6f, "pawo7"},
        {7, 0.5f, "pawo16"},     {7, 0.49f, "Mecha"},   {8, 0.33f, "pawo8"}, {8, 0.32f, "pawo17"},
    };
    for (const auto& c : cases) {
        Panel panel;
        Object& barObject = panel.engine.scene().create("bar");
        auto& bar = barObject.add<ui::Scrollbar>();
        bar.setValue(c.scrolled);
        auto& action = panel.host->add<ActionScrollbarValueChangeHelpUpLtext>();
        // The bar's own object also serves as the one that must be visible, so hiding it below
        // switches the action off.
        action.myScrollbar = &bar, action.checkUIcardUPisON = barObject.ref();
        action.selHelpUP_L_text = panel.caption, action.Mymsgobj = panel.store;
        action.HelpUP_L_check_type_int = static_cast<float>(c.group);
        EXPECT_TRUE(action.RunInstant({}, *panel.host, 0));
        EXPECT_EQ(panel.caption->text, c.caption) << "group " << c.group << " at " << c.scrolled;
        barObject.setActive(false);
        // While that object is hidden the action returns false, even with a valid group and scroll
        // value.
        EXPECT_FALSE(action.RunInstant({}, *panel.host, 0));
    }
}

TEST(HelpCaptions, BodiesComeFromTheHelpTextsOrFromAGroupsPages) {
    Panel panel;
    auto& action = panel.host->add<ActionChangeHelptextVar>();
    // With typehelp left at its default the page number is an index into the general help texts.
    action.Mymsgobj = panel.store, action.Helptext_all = panel.body, action.HelpVarCheck = 43.0f;
    action.RunInstant({}, *panel.host, 0);
    EXPECT_EQ(panel.body->text, "msg43");
    // The same variable now counts pages within a group: group 1 with page 2 reads entry 2 of
    // help_types_1.
    action.typehelp = true, action.HelpVarCheck = 2.0f, action.seltypev = 1.0f;
    action.RunInstant({}, *panel.host, 0);
    EXPECT_EQ(panel.body->text, "type1-2");
    // Group 8 has no text for this page, so the body from the previous run remains.
    action.seltypev = 8.0f;
    action.RunInstant({}, *panel.host, 0);
    EXPECT_EQ(panel.body->text, "type1-2");
}

TEST(HelpCaptions, TheRowUnderTheCursorGivesTheBodyAndTheChosenRow) {
    Panel panel;
    panel.declare("row", 0.0f);
    const ObjectRef row = panel.engine.scene().create("helpRow4").ref();
    // The cursor is created as a child of the row, and that parent's name supplies the 4 for both
    // the body and the variable.
    const ObjectRef cursor = panel.engine.scene().create("cursor", row).ref();
    auto& action = panel.host->add<ActionChangeHelpmsgText>();
    action.Mymsgobj = panel.store, action.selHelpmsg_text = panel.body, action.selHelpICON_obj = cursor;
    action.selHelp_Var = VariableRef::global("row");
    action.RunInstant({}, *panel.host, 0);
    EXPECT_EQ(panel.body->text, "body4");
    EXPECT_EQ(action.selHelp_obj, row);
    EXPECT_EQ(asNumber(*panel.engine.variables().read("row")), 4);
}

// ---- Pictures ----

TEST(HelpPictures, TheSkillListDimsSkillsNotOwnedAndHidesTheirNames) {
    Panel panel;
    std::vector<ComponentRef<ui::Image>> icons;
    // Seven icons stand for skills 2 to 8, so a skill's icon is its number minus 2.
    for (int i = 0; i < 7; ++i) icons.push_back(&panel.engine.scene().create("icon").add<ui::Image>());
    auto& picture = panel.engine.scene().create("picture").add<ui::Image>();
    std::vector<SpriteRef> pictures;
    // Indexes 1 to 8 belong to the skills; index 9 is the picture shown for a skill not owned.
    for (int i = 0; i < 10; ++i) pictures.push_back(std::make_shared<Sprite>());
    // Matatabi (skill 5, icon 3) is owned; Laser Pointer (skill 2, icon 0) is not.
    panel.declare("has2", true), panel.declare("has5", false);
    auto& action = panel.host->add<ActionVarChangeSkillCardImageSprite>();
    // These flags read the other way round from their names: true dims the skill, false shows it
    // as owned.
    action.Help_CheckPlayerHasSkill_2 = VariableRef::global("has2");
    action.Help_CheckPlayerHasSkill_5 = VariableRef::global("has5");
    action.VarchangecardimgMymsg = panel.store, action.Varchange_Skill_name = panel.caption;
    action.UI_Skillcard_img = &picture, action.UI_SkillIcon_img = icons, action.UI_Skillcard_imgs = pictures;
    for (const auto& [skill, shown, name] :
         {std::tuple{2, 9, "???"}, {5, 5, "skill5"}, {1, 1, "skill1"}, {8, 9, "???"}}) {
        action.changeUISkillcardIMGcheckVar = static_cast<float>(skill);
        EXPECT_TRUE(action.RunInstant({}, *panel.host, 0));
        EXPECT_EQ(picture.sprite, pictures[static_cast<std::size_t>(shown)]) << "skill " << skill;
        EXPECT_EQ(panel.caption->text, name) << "skill " << skill;
    }
    // Every run here colours the icons by their flags, whichever skill is chosen; the last one
    // chosen was skill 8.
    EXPECT_EQ(icons[0]->color, ActionVarChangeSkillCardImageSprite::unowned);
    EXPECT_EQ(icons[3]->color, Color::white());
}

// Each of the three pictures is looked up in its own list, so one that is too short leaves only
// its own image unchanged.
TEST(HelpPictures, TheSampleCardSkipsEachPictureItHasNoEntryFor) {
    Panel panel;
    auto& plate = panel.engine.scene().create("plate").add<ui::Image>();
    auto& badge = panel.engine.scene().create("badge").add<ui::Image>();
    auto& art = panel.engine.scene().create("art").add<ui::Image>();
    auto sprites = [](int count) {
        std::vector<SpriteRef> made;
        for (int i = 0; i < count; ++i) made.push_back(std::make_shared<Sprite>());
        return made;
    };
    auto& action = panel.host->add<ActionVarChangeCardImageSprite>();
    action.VarchangecardimgMymsg = panel.store, action.Varchangecard_type_name = panel.caption;
    action.UI_card_text = &plate, action.UI_card_type = &badge, action.UI_card_img = &art;
    // Index 5 fits the lists of nine but not the list of three, which is why the badge alone stays
    // empty.
    action.UI_card_texts = sprites(9), action.UI_card_types = sprites(3), action.UI_card_imgs = sprites(9);
    action.changeUIcardIMGcheckVar = 5.0f;
    EXPECT_TRUE(action.RunInstant({}, *panel.host, 0));
    EXPECT_EQ(plate.sprite, action.UI_card_texts[5]);
    EXPECT_EQ(badge.sprite, nullptr);
    EXPECT_EQ(art.sprite, action.UI_card_imgs[5]);
    EXPECT_EQ(panel.caption->text, "pawo5");
    // An empty list is not treated like a short one: the action refuses to run and returns false.
    action.UI_card_types.clear();
    EXPECT_FALSE(action.RunInstant({}, *panel.host, 0));
}

}  // namespace
}  // namespace felumora
