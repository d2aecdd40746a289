// The director's steps around a conversation: the portraits, closing a talk, the shops' greetings with their
// voice blips and the price list after them, and the professor's own box.

#include "story/story_scene.h"

namespace felumora::testing {
namespace {

struct Conversation : StoryScene {
    ui::Image& portrait = engine.scene().create("portrait").add<ui::Image>();
    // 441000 samples for each of two channels at 44100 Hz make ten seconds of silence. The shop
    // test runs 60 frames for each of its three cases, about three seconds, so its blips are still
    // there to be counted.
    audio::ClipRef voice = std::make_shared<audio::Clip>(std::vector<std::int16_t>(2 * 441000), 44100, 2);
    std::vector<SpriteRef> sprites;  // every picture in the arrays below is one of these

    Conversation() {
        director.MessageIMG = &portrait;
        player.msg_SoundClip_list = {voice, voice};
        // Sixty distinct pictures let a test tell by pointer which array entry was shown: sprites
        // 0 to 40 are NPCimgs, and 41 to 59 are NPCimgs_other 0 to 18, so sprites[44] is
        // NPCimgs_other[3]. Pimgs shares its two pictures with NPCimgs 0 and 1.
        for (int i = 0; i < 60; ++i) sprites.push_back(std::make_shared<Sprite>());
        director.NPCimgs.assign(sprites.begin(), sprites.begin() + 41);
        director.NPCimgs_other.assign(sprites.begin() + 41, sprites.begin() + 60);
        director.Pimgs = {sprites[0], sprites[1]};
        player.SHOP_SelOBJ = hidden("row cursor");
        bind(director.tutorial_nora, "stray-cat tour", false);
        bind(director.tutorial_v, "professor line", 0.0f);
    }
    bool pictureShown() const { return director.msgIMG->activeSelf() && director.msgIMGobj->activeSelf(); }
    /// How many voice blips are playing: the voice is long, so none has ended yet.
    int blips() const {
        int count = 0;
        for (int i = 0; i < audio::AudioService::effectPlayers; ++i)
            if (audio->effect(i).voice(1).intro == voice) ++count;
        return count;
    }
    std::string windowText() const { return player.message_TextOBJ->text; }
    /// Puts the picture up or down before a case, so that the case must change it to pass.
    void showPicture(bool shown) {
        director.msgIMG->setActive(shown);
        director.msgIMGobj->setActive(shown);
    }
};

TEST_F(Conversation, TheOpponentPortraitFollowsTheStory) {
    struct Case {
        int code;
        bool beaten7;
        bool resting24;
        SpriteRef picture;  // nothing: hidden
    };
    // Code 41 is one past the last entry of NPCimgs, so there is nothing to show. Opponent 7 once
    // beaten moves to NPCimgs_other[0], and opponent 24 borrows picture 13 while resting.
    for (const Case& c :
         {Case{41, false, false, nullptr}, Case{7, false, false, sprites[7]}, Case{7, true, false, sprites[41]},
          Case{24, false, true, sprites[13]}, Case{24, false, false, sprites[24]}, Case{3, false, false, sprites[3]}}) {
        SCOPED_TRACE(c.code);
        showPicture(!c.picture);
        portrait.sprite = nullptr;
        town.bNPC = c.code;
        director.NPCloseChange[0] = c.beaten7;
        town.battle_X = c.resting24 ? std::vector<ObjectRef>{town.battle[24]} : std::vector<ObjectRef>{};
        director.bMSG_IMG();
        EXPECT_EQ(pictureShown(), c.picture != nullptr);
        if (c.picture) {
            EXPECT_EQ(portrait.sprite, c.picture);
        }
    }
}

TEST_F(Conversation, TheTalkerPortraitByWhoIsTalking) {
    town.npc_O = {town.npc[0], town.npc[1], town.npc[2], town.npc[3], town.npc[4], town.npc[5]};
    struct Case {
        ObjectRef near;
        int code;
        SpriteRef picture;
    };
    // The portrait holds this picture before each case. The case of npc[11] expects the box to
    // open with it untouched, where the others expect a new picture or a hidden box.
    const SpriteRef kept = sprites[59];
    // With npc[13] in front, bNPC decides: 8 shows NPCimgs_other[2], 1 shows picture 1, and 2
    // hides the box.
    for (const Case& c :
         {Case{town.npc[5], 0, nullptr}, Case{town.npc[2], 0, sprites[0]}, Case{town.map_eventOBJ[10], 0, nullptr},
          Case{town.npc[11], 11, kept}, Case{town.npc[12], 12, sprites[44]}, Case{town.npc[13], 8, sprites[43]},
          Case{town.npc[13], 1, sprites[1]}, Case{town.npc[13], 2, nullptr}}) {
        SCOPED_TRACE(c.code);
        showPicture(!c.picture);
        portrait.sprite = kept;
        face(c.near);
        town.bNPC = c.code;
        director.MSG_IMG();
        EXPECT_EQ(pictureShown(), c.picture != nullptr);
        if (c.picture) {
            EXPECT_EQ(portrait.sprite, c.picture);
        }
    }
}

TEST_F(Conversation, BeatingOpponent7EndsItsBusFace) {
    auto& busface = engine.scene().create("bus face").add<ActionList>();
    auto& runs = busface.add<CountRuns>();
    director.busface_act = &busface;
    director.busface();
    frames(1);
    town.bNPC = 7;
    town.Dnpc_obj = town.battle[7];
    setNumber(director.battle_result, 1);
    director.vsNPC_over_check();
    director.busface();
    frames(1);
    // One run in total: the first call ran the list, and the win over 7, settled by
    // vsNPC_over_check(), made the second call do nothing.
    EXPECT_EQ(runs.runs, 1);
}

TEST_F(Conversation, ClosingATalkWithTheChoiceBoxShownCancelsOnceAndGivesControlBackLater) {
    town.Dnpc_obj = town.npc[3];
    player.msgOBJ->setActive(true);
    player.msgSelObj->setActive(true);
    player.message_TextOBJ->text = "a line";
    director.overMSG();
    EXPECT_EQ(soundsPlayed(), std::vector<int>{1});
    EXPECT_EQ(windowText(), "");
    EXPECT_EQ(town.nearP_obj, town.npc[3]);
    EXPECT_FALSE(player.canO || player.canmove);
    // Control comes back after a delay that ends between frame 6 and frame 12, that is between 0.1
    // and 0.2 s. Until then neither confirm nor movement is allowed.
    frames(6);  // 0.1 s
    EXPECT_FALSE(player.canO);
    frames(6);
    EXPECT_TRUE(player.canO && player.canmove);
    const auto before = soundsPlayed();
    director.overMSG();
    EXPECT_EQ(soundsPlayed(), before);  // no choice box this time
}

TEST_F(Conversation, TheDIYShopGreetsWithItsFirstLineOnceThenByTheRoll) {
    texts.NPC_ll[34] = "ll";
    texts.NPC_vs[34] = "vs";
    for (int visit = 0; visit < 25; ++visit) {
        SCOPED_TRACE(visit);
        director.startSHOP_DIY();
        EXPECT_EQ(director.nanievent, -3);
        frames(60);
        const int roll = director.msgRandom;
        // The first visit gets other[10] whatever the roll. Later, rolls 1 to 3 give it again, 5,
        // 7 and 9 give NPC_ll, and 4, 6, 8 and 10 give NPC_vs. The roll is random, so it is read
        // from the director after the greeting.
        const std::string expected = visit == 0 || roll < 4 ? "other[10]" : roll % 2 == 1 ? "ll" : "vs";
        EXPECT_EQ(windowText(), expected);
        // The range is checked from the second visit on, since the first greeting does not depend
        // on a roll.
        if (visit > 0) {
            EXPECT_TRUE(roll >= 1 && roll <= 10);
        }
    }
    EXPECT_TRUE(director.diyshopmsg);
    EXPECT_EQ(portrait.sprite, sprites[34]);
}

TEST_F(Conversation, TheShopGreetingBlipsEveryOtherCharacterInEnglishAndEveryOneInJapanese) {
    struct Case {
        float language;
        std::string line;
        int blips;
    };
    // "a b.c\xEF\xBF\xAD": the filler glyph is an ordinary character here; the space counts but is silent.
    for (const Case& c :
         {Case{1, "a b.c\xEF\xBF\xAD", 3}, Case{0, "a b.c\xEF\xBF\xAD", 5}, Case{0, "\xE2\x98\xBA\xE2\x98\xBA|x", 2}}) {
        SCOPED_TRACE(c.line);
        // Blips of earlier cases still play, so a case counts the difference. In the six-character
        // line, English sounds characters 1, 3 and 5, which are a, b and c; Japanese sounds all
        // but the space, five.
        const int before = blips();
        texts.MyRegion = c.language;
        texts.shopON = c.line;
        director.startSHOP();
        frames(60);
        EXPECT_EQ(blips() - before, c.blips);
        std::string shownLine = c.line;
        std::ranges::replace(shownLine, '|', '\n');
        EXPECT_EQ(windowText(), shownLine);
        EXPECT_TRUE(player.SHOP_SelOBJ->activeSelf());  // the price list opened after the greeting
        EXPECT_TRUE(player.canO);
        // Down again, so that the next case must open the list itself.
        player.SHOP_SelOBJ->setActive(false);
    }
}

TEST_F(Conversation, TheProfessorsBoxColoursKeywordsSkipsBlanksAndKeepsItsLineWhenThereIsNone) {
    auto& box = engine.scene().create("professor text").add<ui::Text>();
    director.tutorial_Text = &box;
    director.tutorial_msgOBJ = hidden("professor box");
    director.tutorial_msgOK_OBJ = engine.scene().create("professor marker").ref();
    texts.colortext[0] = "<red>";
    texts.colortext[19] = "<blue>";
    texts.help_pawos[2] = "Tama";
    // Step 2 picks both the line, tutorial[2], and the name, help_pawos[2]. '@' becomes the first
    // colour tag, the two signs after the space become the blue tag and the name, and '|' becomes
    // a line break.
    texts.tutorial[2] = "@\xEF\xBF\xAD \xE2\x95\xB3>|!";
    auto& done = engine.scene().create("marker list").add<ActionList>();
    auto& marker = done.add<CountRuns>();
    director.tutorial_msgOK_act = &done;

    setNumber(director.tutorial_v, 2);
    director.VShakase_msg();
    EXPECT_FALSE(director.tutorial_msgOK_OBJ->activeSelf());
    EXPECT_TRUE(director.tutorial_msgOBJ->activeSelf());
    frames(20);
    EXPECT_EQ(box.text, "<red>\xEF\xBF\xAD <blue>Tama\n!");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{7, 7}));  // the 2nd and 4th character that takes time
    EXPECT_EQ(marker.runs, 1);

    director.tutorial_msgOK_OBJ->setActive(true);
    // Step 60 has no line here: the box keeps the old text, yet the marker is hidden just as it is
    // for a new line.
    setNumber(director.tutorial_v, 60);
    director.VShakase_msg();
    EXPECT_FALSE(director.tutorial_msgOK_OBJ->activeSelf());
    EXPECT_EQ(box.text, "<red>\xEF\xBF\xAD <blue>Tama\n!");
}

}  // namespace
}  // namespace felumora::testing
