/*
 * Checks what the town manager shows beside the person or object a player stands near: which of
 * three speech bubbles appears, where it sits, and which reward caption and star count go with it.
 * A test sets progress through named engine variables and owned cards through a list variable,
 * makes one call on the manager, then reads back which scene objects are active and what text they
 * hold. The reward tables are checked from the other end too, through friendToWin, which gives the
 * card a win would bring. Progress, cards and facing must be in place before the manager is
 * called, because the calls judge the state they find.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "messages/mymessage.h"
#include "town_fixture.h"

namespace felumora {
namespace {

using testing::Town;

/// A town whose manager has its bubbles, its preview bar with captions in a test language, an owned-friends
/// list, and a player whose picture gives its facing code.
struct Bubbles : Town {
    // Held here as well as by the player, so a test can swap the captions later, as a language
    // change does.
    Mymessage* texts = nullptr;
    SpriteRenderer* playerPicture = nullptr;

    // Wires the manager, player and story by hand. The names given to bind, such as "round" and
    // "skill5", are the ones the test tables pass to set, so renaming one here breaks those rows.
    Bubbles() {
        texts = &engine.scene().create("texts").add<Mymessage>();
        player->mymsg = texts;
        player->npcm = town;
        texts->rewards = captions("");
        playerPicture = &player->object().add<SpriteRenderer>();
        player->Psprite = playerPicture;
        face('2');
        town->DialogueFX = place("talk bubble", {0, 0, 0}, false);
        town->DialogueFX_B = place("battle bubble", {0, 0, 0}, false);
        // Placed away from the origin so that a test can tell a bubble that stayed put from one
        // that was moved.
        town->DialogueFX_O = place("other bubble", {7, 7, 0}, false);
        town->rewards_text_bar = place("bar", {0, 0, 0}, false);
        town->rewards_lv = place("stars", {0, 0, 0}, false);
        town->rewards_text = &town->rewards_text_bar->add<ui::Text>();
        town->rewards_text_lv = &town->rewards_lv->add<ui::Text>();
        // The list has to exist before own looks it up through hasnekoBango; it holds numbers
        // because cards are inserted as float values.
        engine.variables().declareList("owned", ValueKind::number);
        town->hasnekoBango = ListVariableRef::global("owned");
        story->syuume = bind("round", number(1));
        story->canBUY = bind("orders", Value(false));
        story->hasSkill_3 = bind("skill3", number(0));
        story->hasSkill_5 = bind("skill5", number(0));
        story->hasSkill_8 = bind("skill8", number(0));
        // The sizes match the tables below, which use holders up to index 8 and givers up to index
        // 10.
        town->NPC_rewards_badge = roster("badge holder", 9);
        town->NPC_rewards_skill = roster("reward giver", 11);
    }

    // Builds nine captions carrying a language prefix. Index 7 is replaced by the level label, so
    // captions("xx-") holds "xx-caption0" at 0 and "xx-Lv" at 7.
    static std::vector<std::string> captions(const std::string& language) {
        std::vector<std::string> made;
        for (int i = 0; i < 9; ++i) made.push_back(language + "caption" + std::to_string(i));
        made[7] = language + "Lv";
        return made;
    }
    // The manager gets the facing from the last character of the sprite's name: face('8') names it
    // "player_8". A new sprite replaces the old one on the same renderer.
    void face(char code) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string("player_") + code;
        playerPicture->sprite = sprite;
    }
    // Appends without looking for duplicates, so owning 13 twice leaves two entries, which one of
    // the cases below depends on.
    void own(std::initializer_list<float> cards) {
        ListVariable* list = town->hasnekoBango.find(engine);
        for (float card : cards) list->Insert(Value(card), ListPosition::Last);
    }
    bool shown(ObjectRef object) const { return object->activeSelf(); }
    // A hidden bar may still hold text from an earlier preview, so visibility is tested before the
    // text is read.
    std::string caption() const { return shown(town->rewards_text_bar) ? town->rewards_text->text : "no bar"; }
    // Counts bytes, not characters: "Lv" with three stars is 2 + 9 = 11 bytes, and (11 - 2) / 3 =
    // 3. This holds for unprefixed captions; an "xx-" in front would add three bytes and count as
    // one star more.
    int stars() const {
        if (!shown(town->rewards_lv)) return 0;
        const std::string& text = town->rewards_text_lv->text;
        return static_cast<int>((text.size() - 2) / 3);  // "Lv" then one three-byte star each
    }
};

// The preview moves from the badge (caption0) to the missing friends (caption6) and then to
// nothing. The badge string has one character per badge: holders 4 and 6 look at the characters
// with their own index, while holder 8 depends on index 5.
TEST(RewardPreview, BadgeHoldersPreviewTheirBadgeThenTheFriendsStillToWin) {
    struct Case {
        int holder;
        std::string badges;
        std::vector<float> owned;
        std::string caption;
        int stars;
    };
    // The complete set for holder 4. Leaving out 133 is enough to bring caption6 back.
    const std::vector<float> allF{128, 129, 130, 131, 132, 133};
    // Bar and stars are separate objects, so a finished table gives "no bar" with its stars still
    // up, as in the second row, while a holder about whom nothing is known shows neither.
    const Case cases[] = {
        {4, "00000000", {}, "caption0", 3},
        {4, "00001000", allF, "no bar", 3},
        {4, "00001000", {128, 129, 130, 131, 132}, "caption6", 3},
        {6, "00000000", {}, "caption0", 4},
        {6, "00000010", {}, "caption6", 3},  // the ESP holder asks less once beaten
        {8, "00000000", {}, "no bar", 0},    // the second D holder has no badge of its own to show
        {8, "00000100", {144, 146, 149, 154}, "caption6", 2},
        {8, "00000100", {144, 146, 149, 154, 156}, "no bar", 2},
        {2, "", {}, "no bar", 0},  // no badge code: nothing is known
    };
    for (const Case& c : cases) {
        Bubbles t;
        t.set("badges", Value(c.badges));
        // own takes an initializer list, which cannot be made from a vector, so the cards go in
        // one by one.
        for (float card : c.owned) t.own({card});
        t.town->CheckNPCReward_bdg(t.town->NPC_rewards_badge[c.holder]);
        // The battle bubble is expected in every row, including those without a preview: having
        // nothing to win does not hide it.
        EXPECT_TRUE(t.shown(t.town->DialogueFX_B));
        EXPECT_EQ(t.caption(), c.caption) << c.holder << " " << c.badges;
        EXPECT_EQ(t.stars(), c.stars) << c.holder << " " << c.badges;
    }
}

// What a win gives is what the preview promised: a friend of the table that the player lacks, and none before
// the badge or the skill that opens the table, or once the table is complete.
TEST(RewardPreview, AWinGivesAFriendTheTableStillHolds) {
    {
        Bubbles t;
        const ObjectRef fat = t.town->NPC_rewards_badge[4];
        EXPECT_EQ(t.town->friendToWin(fat), 0) << "the badge comes first";
        t.set("badges", Value(std::string("00001000")));
        // Five of the six friends are owned, so 132 is the one possible answer however the manager
        // picks among those missing.
        t.own({128, 129, 130, 131, 133});
        EXPECT_EQ(t.town->friendToWin(fat), 132) << "the one Fat friend still to win";
        t.own({132});
        EXPECT_EQ(t.town->friendToWin(fat), 0);
    }
    {
        Bubbles t;
        // This giver's table is opened by a skill instead of a badge, and the value of "skill5"
        // decides it.
        const ObjectRef mechanic = t.town->NPC_rewards_skill[2];
        EXPECT_EQ(t.town->friendToWin(mechanic), 0) << "his skill comes first";
        t.set("skill5", number(1));
        // The table holds 13 and 14, so owning 13 forces the answer 14.
        t.own({13});
        EXPECT_EQ(t.town->friendToWin(mechanic), 14);
        EXPECT_EQ(t.town->friendToWin(t.town->NPC_rewards_skill[6]), 0) << "a sticker giver gives no friend";
        // An empty reference must give 0, the same answer as having no friend to give.
        EXPECT_EQ(t.town->friendToWin(ObjectRef{}), 0);
    }
}

// A giver can have several rewards open at once, and the preview names the first in a fixed order.
// Giver 2 goes through skill (caption1), friends (caption6) and stickers (caption2) before its bar
// disappears.
TEST(RewardPreview, OtherRewardGiversFollowTheirFirstRuleThatApplies) {
    struct Case {
        const char* what;
        int giver;
        std::vector<std::pair<const char*, Value>> progress;
        std::vector<float> owned;
        std::string caption;
        int stars;
    };
    // For giver 2, "skill5" with card 13 alone still lacks a friend. With {13, 13} the two entries
    // count as a full pair, so the next rule applies and the sticker caption appears. Raising
    // "sticker13" to 9 closes that rule as well.
    const Case cases[] = {
        {"first skill, first round", 0, {}, {}, "caption1", 2},
        {"first skill, later round", 0, {{"round", number(2)}}, {}, "caption1", 3},
        {"skill owned, band incomplete", 0, {{"skill2", number(1)}}, {}, "caption6", 3},
        {"skill owned, band complete", 0, {{"skill2", number(1)}}, {68, 106, 107, 108, 186}, "no bar", 3},
        {"skill 5 still to win", 2, {}, {}, "caption1", 4},
        {"Ar friends missing", 2, {{"skill5", number(1)}}, {13}, "caption6", 4},
        {"a repeat counts", 2, {{"skill5", number(1)}, {"diy", number(1)}}, {13, 13}, "caption2", 4},
        {"all done", 2, {{"skill5", number(1)}, {"diy", number(1)}, {"sticker13", number(9)}}, {13, 14}, "no bar", 0},
        {"sticker 9 done, 13 open",
         5,
         {{"skill5", number(1)}, {"sticker9", number(9)}},
         {13, 14, 15, 16},
         "caption2",
         6},
        {"without skill 5", 5, {}, {}, "no bar", 0},
        {"studio stickers", 6, {{"diy", number(1)}}, {}, "caption2", 3},
        {"boy without the rat", 9, {}, {}, "caption5", 5},
        {"girl with the dog", 9, {{"look", number(1)}, {"dog", number(16)}}, {}, "no bar", 0},
        {"no studio yet", 10, {}, {}, "caption3", 3},
        {"studio open", 10, {{"diy", number(1)}}, {}, "no bar", 0},
    };
    for (const Case& c : cases) {
        Bubbles t;
        // Progress and cards go in before the check, which works out the preview from the values
        // it finds at that moment.
        for (const auto& [name, value] : c.progress) t.set(name, value);
        for (float card : c.owned) t.own({card});
        t.town->CheckNPCReward_bdg(t.town->NPC_rewards_skill[c.giver]);
        EXPECT_EQ(t.caption(), c.caption) << c.what;
        EXPECT_EQ(t.stars(), c.stars) << c.what;
    }
}

// Bubble choice depends on the kind of target, on progress and, for some targets, on the side the
// player faces it from. The rows come in pairs that change one of these at a time.
TEST(SpeechBubbles, TheBubbleFollowsWhoTheObjectIsAndHowThePlayerFacesIt) {
    // The order of these names is the index into the targets array below, so the two must be
    // changed together.
    enum Who { talker, orderTalker, professor, lateHolder, resting, member, studio, event };
    struct Case {
        const char* what;
        Who who;
        char facing;
        std::vector<std::pair<const char*, Value>> progress;
        const char* bubble;
        std::string caption;
    };
    // The late holder changes from talk to battle by either of two ways: three badges in the code,
    // or a later round with no badges set.
    const Case cases[] = {
        {"a talker", talker, '2', {}, "talk", "no bar"},
        {"order service from the front", orderTalker, '2', {}, "battle", "caption4"},
        {"order service from behind the counter", orderTalker, '8', {}, "talk", "no bar"},
        {"order service already allowed", orderTalker, '4', {{"orders", Value(true)}}, "battle", "no bar"},
        {"the professor", professor, '2', {}, "talk", "no bar"},
        {"a late badge holder too early", lateHolder, '2', {}, "talk", "no bar"},
        {"a late badge holder after three badges",
         lateHolder,
         '2',
         {{"badges", Value(std::string("11100000"))}},
         "battle",
         "no bar"},
        {"a late badge holder in a later round", lateHolder, '2', {{"round", number(2)}}, "battle", "no bar"},
        {"a battler at rest", resting, '2', {}, "talk", "no bar"},
        {"an elite member faced from below", member, '2', {}, "battle", "caption8"},
        {"an elite member from the side", member, '4', {}, "talk", "no bar"},
        {"the studio NPC from the side", studio, '6', {{"diy", number(1)}}, "battle", "no bar"},
        {"the studio NPC from below", studio, '8', {{"diy", number(1)}}, "talk", "no bar"},
        {"an event object", event, '2', {}, "other", "no bar"},
    };
    for (const Case& c : cases) {
        Bubbles t;
        for (const auto& [name, value] : c.progress) t.set(name, value);
        // Must come before DialogueFX_GO, which reads the picture and leaves the code in PdirCODE.
        t.face(c.facing);
        const ObjectRef restingOne = t.town->battle[12];
        // Registers the battler as resting, which turns its battle bubble into a talk bubble.
        t.town->AddxBNPC(restingOne, 60);
        // An elite member battles from the hall's own flow, so it stands outside the battle roster here.
        t.town->shitennou = {t.town->npc[7]};
        // The same object is listed as an elite member and as NPC_4t_F; its bubble then depends on
        // being faced from below.
        t.town->NPC_4t_F = t.town->npc[7];
        t.town->NPC_DIY = t.town->npc[5];
        const ObjectRef sign = t.place("sign", {3, 3, 0});
        t.town->map_eventOBJ = {sign};
        // Indexed by Who. Plain NPCs, battlers and the event sign share one array so that a single
        // call serves all rows.
        const ObjectRef targets[] = {t.town->npc[4], t.town->npc[1], t.town->battle[39], t.town->battle[6],
                                     restingOne,     t.town->npc[7], t.town->NPC_DIY,    sign};
        t.town->DialogueFX_GO(targets[c.who]);
        const std::pair<const char*, ObjectRef> bubbles[] = {
            {"talk", t.town->DialogueFX}, {"battle", t.town->DialogueFX_B}, {"other", t.town->DialogueFX_O}};
        // Compares all three bubbles, so a row fails if a second bubble is left on beside the
        // expected one.
        for (const auto& [name, bubble] : bubbles) EXPECT_EQ(t.shown(bubble), name == std::string(c.bubble)) << c.what;
        EXPECT_EQ(t.caption(), c.caption) << c.what;
        EXPECT_EQ(t.town->PdirCODE, std::string(1, c.facing)) << c.what;
    }
}

// The bubble is placed at the target's position plus an offset that depends on who it is, and for
// the rat on the player's look as well.
TEST(SpeechBubbles, BubblesSitAtTheHeightOfTheirNPCAndEventBubblesStayPut) {
    Bubbles t;
    // Fourteen entries, because the table reaches index 13. Entries of this list have offsets of
    // their own: index 3 also shifts sideways by -0.06.
    t.town->Dfx_y_tall = t.roster("tall", 14);
    t.town->machineko = {t.place("town cat", {0, 0, 0})};
    t.town->NPC_Rat = t.place("rat", {0, 0, 0});
    struct Case {
        ObjectRef who;
        int look;
        glm::vec3 offset;
    };
    const Case cases[] = {{t.town->npc[3], 0, {0, 1.25f, 0}},
                          {t.town->machineko[0], 0, {0, 1.05f, 0}},
                          {t.town->Dfx_y_tall[3], 0, {-0.06f, 1.05f, 0}},
                          {t.town->Dfx_y_tall[5], 0, {0, 1.74f, 0}},
                          {t.town->Dfx_y_tall[13], 0, {0, 1.35f, 0}},
                          {t.town->NPC_Rat, 0, {0, 1.25f, 0}},
                          {t.town->NPC_Rat, 1, {0, 1.35f, 0}}};
    for (const Case& c : cases) {
        t.set("look", number(c.look));
        // A position away from the origin shows that the offset is added to the target's place.
        // For npc[3] the bubble must end at (2, 6.25).
        c.who->local.position = {2, 5, 0};
        t.town->DialogueFX_GO(c.who);
        const glm::vec3 at = t.town->DialogueFX->position() - glm::vec3(2, 5, 0);
        EXPECT_NEAR(at.x, c.offset.x, 1e-5f) << c.who->name();
        EXPECT_NEAR(at.y, c.offset.y, 1e-5f) << c.who->name();
    }
    const ObjectRef sign = t.place("sign", {-4, 2, 0});
    t.town->map_eventOBJ = {sign};
    t.town->DialogueFX_GO(sign);
    // The sign stands at (-4, 2), yet the bubble keeps the place the fixture gave it.
    EXPECT_EQ(t.town->DialogueFX_O->position(), glm::vec3(7, 7, 0));
}

// Follows one encounter from approach to leaving and back after a conversation, on a single
// fixture, so each step relies on the state left by the one before.
TEST(SpeechBubbles, TheProximityCallsShowAndHideEverythingAndALanguageChangeRewritesThePreview) {
    Bubbles t;
    // Makes a battler from the roster a badge holder too, so the call for a nearby object finds
    // both a battle bubble and a preview.
    t.town->NPC_rewards_badge[2] = t.town->battle[15];
    t.town->DialogueFX_ON();  // nobody near: nothing
    EXPECT_FALSE(t.shown(t.town->DialogueFX) || t.shown(t.town->DialogueFX_B));

    t.town->nearP_obj = t.town->NPC_rewards_badge[2];
    t.town->DialogueFX_ON();
    EXPECT_EQ(t.caption(), "caption0");
    EXPECT_EQ(t.stars(), 5);
    // Replacing the captions alone leaves the shown text as it was; the next call writes the
    // current preview again in the new language.
    t.texts->rewards = Bubbles::captions("xx-");
    t.town->NPCRewardsTEXT_temp();
    EXPECT_EQ(t.town->rewards_text->text, "xx-caption0");
    // Compared as a whole string because stars() expects a label without a prefix.
    EXPECT_EQ(t.town->rewards_text_lv->text, "xx-Lv\u2605\u2605\u2605\u2605\u2605");

    t.town->DialogueFX_OFF();
    for (ObjectRef hidden : {t.town->DialogueFX_B, t.town->rewards_text_bar, t.town->rewards_lv})
        EXPECT_FALSE(t.shown(hidden));

    // After a conversation the opponent's bubble comes back as it was.
    t.town->Dnpc_obj = t.town->NPC_rewards_badge[2];
    // Works from Dnpc_obj, set just above, and must restore the bubble together with its preview,
    // now in the changed language.
    t.town->DialogueFX_REdisplay();
    EXPECT_TRUE(t.shown(t.town->DialogueFX_B));
    EXPECT_EQ(t.caption(), "xx-caption0");
}

}  // namespace
}  // namespace felumora
