/*
 * Checks how a card's type pair, ability, number, mood and similar values choose the sprite,
 * colour or list shown for it. The first tests call the plain lookup functions; the others run
 * whole steps on a scene and read the renderers afterwards. The steps take their inputs from local
 * or global variables, so a test changes a variable, runs the step again and compares names.
 * Renderers keep their sprite between runs, which is how the tests see that a step left something
 * alone.
 */
#include "battle/card_faces.h"

#include "battle/slot_dispatch_scene.h"
#include "platform/draw/particles.h"
#include "platform/draw/renderers.h"

namespace felumora {
namespace {

using Ran = testing::DispatchScene::Ran;
using F = FaceFamily;

// An ability icon is a sprite family, an entry in that family's list and the number of sprites the
// list is asked to have. For ability 1 the pair {2, 10} gives entry 4 of five, while {2, 0} gives
// entry 1 of four. An empty optional means the pair has no such art.
TEST(CardFaceArt, EachKindHasItsBadgeAbilityIconAndSparkleColour) {
    struct Case {
        TypePair pair;
        std::optional<F> badge;
        std::optional<AbilityIcon> icon;  // for ability 1
        std::optional<F> sparkle;
    };
    const Case cases[]{
        {{1, 0}, F::E, AbilityIcon{F::E, 1, 4}, F::E},        // E
        {{2, 0}, F::A, AbilityIcon{F::A, 1, 4}, F::A},        // A
        {{2, 1}, F::A, AbilityIcon{F::A, 3, 4}, F::A},        // Ar: always entry 3
        {{2, 2}, F::STR, AbilityIcon{F::STR, 1, 2}, F::STR},  // STR
        {{2, 10}, {}, AbilityIcon{F::A, 4, 5}, F::A},         // MSTa: always entry 4
        {{2, 22}, {}, {}, F::STR},                            // Rob
        {{3, 0}, F::R, AbilityIcon{F::R, 1, 4}, F::R},        // R
        {{4, 0}, F::S, AbilityIcon{F::S, 1, 5}, F::S},        // S
        {{4, 5}, F::S, AbilityIcon{F::S, 1, 5}, F::S},        // Sfat
        {{5, 0}, F::F, AbilityIcon{F::F, 1, 2}, F::F},        // F
        {{5, 10}, {}, AbilityIcon{F::F, 1, 3}, F::F},         // MSTf
        {{6, 0}, F::D, AbilityIcon{F::D, 1, 3}, F::D},        // D
        {{6, 10}, {}, AbilityIcon{F::D, 1, 4}, F::D},         // MSTd
        {{7, 0}, F::ESP, AbilityIcon{F::ESP, 1, 3}, F::ESP},  // ESP
        {{7, 10}, {}, AbilityIcon{F::ESP, 1, 3}, F::ESP},     // MSTesp
        // Pairs of no kind: Sad and Psychic keep their lists and colours, the others only their colour.
        {{4, 3}, {}, AbilityIcon{F::S, 1, 5}, F::S},
        {{7, 22}, {}, AbilityIcon{F::ESP, 1, 3}, F::ESP},
        {{1, 10}, {}, {}, F::E},
        {{2, 7}, {}, {}, F::A},
        {{6, 22}, {}, {}, F::D},
        {{0, 0}, {}, {}, {}},
        {{8, 0}, {}, {}, {}},
        {{-1, -1}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pair.type << "," << c.pair.type2);
        EXPECT_EQ(typeBadge(c.pair), c.badge);
        EXPECT_EQ(abilityIcon(c.pair, 1), c.icon);
        EXPECT_EQ(sparkleFamily(c.pair), c.sparkle);
    }
}

TEST(CardFaceArt, TheSelectedCardAndTheCursedDogDifferInTheirIcons) {
    // The last argument marks the selected card. It raises the size asked of the A list from four
    // to five, but {2, 1} keeps its fixed entry 3 of four.
    EXPECT_EQ(abilityIcon({2, 0}, 0, true), (AbilityIcon{F::A, 0, 5}));
    EXPECT_EQ(abilityIcon({2, 1}, 0, true), (AbilityIcon{F::A, 3, 4}));
    // Ability 2 has no icon for this pair whatever the list holds, although ability 3 has one.
    EXPECT_EQ(abilityIcon({6, 10}, 2), std::nullopt);
    EXPECT_EQ(abilityIcon({6, 10}, 3), (AbilityIcon{F::D, 3, 4}));
    // Only whole numbers name a pair.
    EXPECT_EQ(facePair(2, 1), (TypePair{2, 1}));
    // A fraction or NaN becomes -1 instead of being rounded, so 2.5 cannot pass for type 2. The
    // table above shows that {-1, -1} has no badge, icon or colour.
    EXPECT_EQ(facePair(2.5f, 0).type, -1);
    EXPECT_EQ(facePair(4, NAN).type2, -1);
}

// Makes a new sprite on each call, so two sprites of one name are still different objects. Tests
// therefore compare names, except where two renderers must hold the very same sprite.
SpriteRef sprite(const std::string& name) {
    return std::make_shared<const Sprite>(Sprite{.name = name});
}
std::vector<SpriteRef> sprites(const std::string& prefix, int count) {
    std::vector<SpriteRef> made;
    for (int at = 0; at < count; ++at) made.push_back(sprite(prefix + std::to_string(at)));
    return made;
}
// An empty reference reads as "none", so a failed check prints a word instead of dereferencing
// null.
std::string nameOf(const SpriteRef& shown) {
    return shown ? shown->name : "none";
}

// Holds one card with its local variables, plus two renderers for the steps to fill. The members
// are initialised in the order they are declared, and stats and icon are taken from the members
// above them, so that order must stay.
struct Faces : testing::DispatchScene {
    Object& face = card("face");
    LocalVariables& stats = *face.get<LocalVariables>();
    SpriteRenderer& iconRenderer = engine.scene().create("icon").add<SpriteRenderer>();
    SpriteRenderer& copyRenderer = engine.scene().create("copy").add<SpriteRenderer>();
    Object& icon = iconRenderer.object();

    Faces() {
        stats.declare("ability", Value(0.0f));
        // With this number and ownership set to true the icon is allowed to show, so a test that
        // sets only a pair sees the result of the table alone.
        stats.declare("number", Value(12.0f));
        stats.declare("has", Value(true));
        engine.wakeNew();
    }
    // Declaring a name again replaces its value, so this can be called once per case. Leaving out
    // the ability puts it back to 0 and carries nothing over from the case before.
    void pair(float type, float type2, float ability = 0) {
        stats.declare("type", Value(type));
        stats.declare("type2", Value(type2));
        stats.declare("ability", Value(ability));
    }
    template <class Step>
    void bindFace(Step& step) {
        // A template because different step types are bound through the same field names. The A
        // list gets four sprites, one fewer than {2, 10} and the selected card ask for; tests that
        // want those icons replace it with five.
        step.abicon_obj = icon.ref();
        step.Type = NumberSource::local("type");
        step.Type2 = NumberSource::local("type2");
        step.Ability = NumberSource::local("ability");
        step.spr_ab_E = sprites("E", 4);
        step.spr_ab_A = sprites("A", 4);
        step.spr_ab_R = sprites("R", 4);
        step.spr_ab_S = sprites("S", 5);
        step.spr_ab_F = sprites("F", 2);
        step.spr_ab_D = sprites("D", 4);
        step.spr_ab_ESP = sprites("ESP", 3);
        step.spr_ab_STR = sprites("STR", 2);
    }
    /// What the icon shows after the step ran on the card, or "hidden".
    std::string shown(ScriptAction& step) {
        // Zero frames means the step finished in the frame it started. The active flag is read
        // before the sprite, since a hidden icon may still hold the sprite of an earlier run.
        EXPECT_EQ(frames(step, face.ref()), 0);
        return icon.activeSelf() ? nameOf(iconRenderer.sprite) : "hidden";
    }
};

// Binds the second renderer, the ownership flag and the card number on top of the common face
// fields. All of them come from the card's own variables.
struct AbilityIcons : Faces {
    ActionVarChangeSpriteAB& ab = step<ActionVarChangeSpriteAB>();
    AbilityIcons() {
        bindFace(ab);
        ab.abiconS_obj = copyRenderer.objectRef();
        ab.has = BoolSource::local("has");
        ab.pawo = NumberSource::local("number");
    }
};

TEST_F(AbilityIcons, TheTableChoosesTheSpriteForBothRenderers) {
    const std::tuple<float, float, float, std::string> cases[]{
        {2, 1, 0, "A3"},      {2, 10, 0, "hidden"},  // MSTa needs five Kenka sprites
        {6, 10, 2, "hidden"}, {6, 10, 3, "D3"},     {2, 22, 0, "hidden"}, {4, 5, 4, "S4"},
        {1, 0, 1.9f, "E1"},   {1, 0, -0.5f, "E0"},  // the ability is truncated toward zero
        {1, 0, 4, "hidden"},  {1, 0, -1, "hidden"}, {5, 0, 1, "F1"},      {3, 0, 3, "R3"},
    };
    // The same step and renderers serve every case, so an icon hidden by one case must be shown
    // again by the next that has art, as "D3" is straight after a hidden one.
    for (const auto& [type, type2, ability, expected] : cases) {
        pair(type, type2, ability);
        EXPECT_EQ(shown(ab), expected) << type << "," << type2 << " ability " << ability;
        // The copy is compared only when the icon shows, because a hidden icon says nothing about
        // what the second renderer holds.
        if (expected != "hidden") {
            EXPECT_EQ(copyRenderer.sprite, iconRenderer.sprite);
        }
    }
    // With a fifth sprite the same pair that was hidden above now finds its fixed entry 4.
    ab.spr_ab_A = sprites("A", 5);
    pair(2, 10);
    EXPECT_EQ(shown(ab), "A4");
}

TEST_F(AbilityIcons, OwnershipAndTheCardNumberDecideWhetherAnyIconShows) {
    pair(3, 0, 2);
    EXPECT_EQ(shown(ab), "R2");
    stats.declare("has", Value(false));
    EXPECT_EQ(shown(ab), "hidden");
    // A repeated run must leave the hidden icon hidden, not switch it back on.
    EXPECT_EQ(shown(ab), "hidden");

    stats.declare("has", Value(true));
    // Each row is a card number, the diyCANsee flag and the result. 256 still shows and 257 does
    // not; 1005 needs the flag; 0 and 999 stay hidden even with it.
    const std::tuple<float, bool, std::string> numbers[]{
        {1005, false, "hidden"}, {1005, true, "R2"},  {256, false, "R2"},    {257, false, "hidden"},
        {0, false, "hidden"},    {0, true, "hidden"}, {999, true, "hidden"}, {NAN, false, "hidden"},
    };
    for (const auto& [number, diy, expected] : numbers) {
        stats.declare("number", Value(number));
        ab.diyCANsee = diy;
        EXPECT_EQ(shown(ab), expected) << number << " " << diy;
    }
}

TEST_F(AbilityIcons, WithoutTheSecondRendererTheIconStaysHidden) {
    pair(3, 0, 2);
    // The first renderer is still bound here, so the result shows that the step wants both targets
    // before it displays anything.
    ab.abiconS_obj = TargetObject{};
    EXPECT_EQ(shown(ab), "hidden");
    ab.abicon_obj = TargetObject{};
    EXPECT_EQ(frames(ab, face.ref()), 0);
}

TEST_F(Faces, TheSelectedCardAsksFiveKenkaSprites) {
    auto& selected = step<ActionSelCardABSprite>();
    bindFace(selected);
    pair(2, 0, 1);
    // Four A sprites would cover entry 1, yet the icon stays hidden: the length of the list is
    // checked, not just the entry wanted.
    EXPECT_EQ(shown(selected), "hidden");
    selected.spr_ab_A = sprites("A", 5);
    EXPECT_EQ(shown(selected), "A1");
    pair(4, 5, 2);
    EXPECT_EQ(shown(selected), "S2");
}

TEST_F(Faces, TheBadgeChangesOnlyForKindsWithABadgeAndWhenAllEightAreSet) {
    auto& badge = step<ActionVarChangeSprite>();
    badge.obj = icon.ref();
    badge.Type = NumberSource::local("type");
    badge.Type2 = NumberSource::local("type2");
    // This array and the names below it run in parallel. Keep their order equal, or the sprites
    // get the wrong letters and the expectations below no longer mean anything.
    SpriteRef* each[]{&badge.sprE, &badge.sprA, &badge.sprR,   &badge.sprS,
                      &badge.sprF, &badge.sprD, &badge.sprESP, &badge.sprSTR};
    const char* names[]{"E", "A", "R", "S", "F", "D", "ESP", "STR"};
    for (int at = 0; at < 8; ++at) *each[at] = sprite(names[at]);
    iconRenderer.sprite = sprite("before");

    // The order of the cases matters. {2, 22} and {2, 10} have no badge, so they keep the "S" that
    // {4, 5} put there, and {7, 10} keeps "STR" in the same way.
    const std::tuple<float, float, std::string> cases[]{{4, 5, "S"},   {2, 22, "S"},   {2, 10, "S"}, {2, 1, "A"},
                                                        {2, 2, "STR"}, {7, 10, "STR"}, {7, 0, "ESP"}};
    for (const auto& [type, type2, expected] : cases) {
        pair(type, type2);
        EXPECT_EQ(frames(badge, face.ref()), 0);
        EXPECT_EQ(nameOf(iconRenderer.sprite), expected) << type << "," << type2;
    }
    // The pair {1, 0} needs only sprE, which is set, but one missing sprite among the eight stops
    // the change and the earlier "ESP" remains.
    badge.sprD = nullptr;
    pair(1, 0);
    run(badge, face.ref());
    EXPECT_EQ(nameOf(iconRenderer.sprite), "ESP");
}

TEST_F(Faces, SparklesTakeTheirKindsColour) {
    auto& fx = step<ActionChangeFXColor>();
    auto& sparkles = icon.add<ParticleSystem>();
    fx.target = icon.ref();
    fx.type = NumberSource::local("type");
    fx.type2 = NumberSource::local("type2");
    fx.STR = ColorSource(Color{1, 0, 0, 1});
    fx.A = ColorSource(Color{0, 1, 0, 1});
    fx.S = ColorSource(Color{0, 0, 1, 1});
    // {0, 2} and {9, 0} expect the colour of the case just before them, as types 0 and 9 have no
    // family of their own. Moving a row changes what they should see.
    const std::tuple<float, float, Color> cases[]{
        {2, 22, {1, 0, 0, 1}}, {2, 10, {0, 1, 0, 1}}, {0, 2, {0, 1, 0, 1}},
        {4, 9, {0, 0, 1, 1}},  {9, 0, {0, 0, 1, 1}},  {5, 0, Color::white()},  // colours left unset are white
    };
    for (const auto& [type, type2, expected] : cases) {
        pair(type, type2);
        EXPECT_EQ(frames(fx, face.ref()), 0);
        EXPECT_EQ(sparkles.startColor, expected) << type << "," << type2;
    }
    // The step keeps the type it read last, here the 5 of the final case.
    EXPECT_EQ(fx.typ, 5.0f);
    fx.target = face.ref();  // no particle system there
    EXPECT_EQ(frames(fx, face.ref()), 0);
}

TEST_F(Faces, TheMoodIconFollowsTheMoodHeldBesideTheCard) {
    auto& moodIcon = step<ActionChangeIconSprite>();
    moodIcon.obj = icon.ref();
    moodIcon.cardT = TargetObject::invoker();
    const ObjectRef other = card("other").ref();
    global("card1", Value(other));
    global("card2", Value(face.ref()));
    // The two moods differ on purpose. The invoking card is card2, so mood2 must be used; reading
    // mood1 by mistake would show "4" for its 9.
    global("mood1", Value(9.0f));
    global("mood2", Value(0.0f));
    moodIcon.cards = {VariableRef::global("card1"), VariableRef::global("card2")};
    moodIcon.mood = {VariableRef::global("mood1"), VariableRef::global("mood2")};
    moodIcon.spr4 = sprite("4");
    moodIcon.spr3 = sprite("3");
    moodIcon.spr2 = sprite("2");
    moodIcon.spr1 = sprite("1");
    // Moods at or below 1 give the first sprite and 7 gives the fourth, so values off either end
    // still have an icon. 2.5 counts as 2.
    const std::pair<float, std::string> cases[]{{1, "1"}, {0, "1"}, {-3, "1"}, {7, "4"},
                                                {4, "4"}, {3, "3"}, {2, "2"},  {2.5f, "2"}};
    for (const auto& [mood, expected] : cases) {
        engine.variables().write("mood2", Value(mood));
        EXPECT_EQ(frames(moodIcon, face.ref()), 0);
        EXPECT_EQ(nameOf(iconRenderer.sprite), expected) << mood;
    }
    // A card that is none of the board's keeps the icon; so does one without its mood beside it.
    run(moodIcon, icon.ref());
    // Removing the last mood leaves the card at index 1 without a partner. The icon keeps the "2"
    // that the final mood of 2.5 gave it.
    moodIcon.mood.pop_back();
    run(moodIcon, face.ref());
    EXPECT_EQ(nameOf(iconRenderer.sprite), "2");
}

TEST_F(Faces, AValueKeyedIconTakesTheFirstSetSpriteFromTheFourthDown) {
    auto& keyed = step<ActionChangeIconBSprite>();
    keyed.obj = icon.ref();
    keyed.var = VariableRef::global("value");
    global("value", Value(5.0f));
    // Both the fourth and the third entry match the value 5. As spr4 is not set yet, the search
    // passes on to spr3; once spr4 is set it wins.
    keyed.GOspr4 = keyed.GOspr3 = 5;
    keyed.GOspr1 = 1;
    keyed.spr3 = sprite("3");
    keyed.spr1 = sprite("1");
    run(keyed);
    EXPECT_EQ(nameOf(iconRenderer.sprite), "3");
    keyed.spr4 = sprite("4");
    run(keyed);
    EXPECT_EQ(nameOf(iconRenderer.sprite), "4");
    // 2 equals none of the values set above, so the icon keeps its sprite and the step still ends
    // at once.
    engine.variables().write("value", Value(2.0f));
    EXPECT_EQ(frames(keyed), 0);
    EXPECT_EQ(nameOf(iconRenderer.sprite), "4");
}

TEST_F(Faces, CopyIconsGoByNumberSubtypeAndTheLengthOfADiyCode) {
    auto& copies = step<ActionCOPYIconsAction>();
    copies.GOcopy = noting("copy");
    copies.GOcopy2 = noting("copy2");
    // With an empty card list the step uses up a frame instead of finishing at once, as it does
    // below when the cards are there.
    EXPECT_EQ(frames(copies), 1);  // no cards yet

    struct Entry {
        float number, type, type2;
        std::size_t codeLength;
    };
    // deck3 and deck4 share their type pair and differ in code length: 1540 runs the first list
    // and 3076 the second. deck5 has the longer code but subtype 0, so it stays with the first
    // list. The last three entries run nothing: types 999 and 0, and number 1020.
    const Entry deck[]{{111, 3, 0, 0},     {50, 1, 0, 0},   {51, 6, 10, 0}, {1002, 2, 2, 1540}, {1003, 2, 2, 3076},
                       {1004, 2, 0, 3076}, {52, 999, 2, 0}, {53, 0, 0, 0},  {1020, 2, 2, 3076}};
    for (std::size_t at = 0; at < std::size(deck); ++at) {
        // The name serves both as the object's name and as the prefix of its globals, such as
        // "deck4type2".
        const std::string name = "deck" + std::to_string(at);
        copies.cards.push_back(card(name).ref());
        for (const auto& [field, value] :
             {std::pair{"pawo", deck[at].number}, std::pair{"type", deck[at].type}, std::pair{"type2", deck[at].type2}})
            global(name + field, Value(value));
        copies.pawo.push_back(VariableRef::global(name + "pawo"));
        copies.type.push_back(VariableRef::global(name + "type"));
        copies.type2.push_back(VariableRef::global(name + "type2"));
        // The text is the same character repeated, so length is what tells one code from another.
        copies.diycodes.push_back(TextSource(std::string(deck[at].codeLength, '0')));
    }
    EXPECT_EQ(frames(copies), 0);
    EXPECT_EQ(ran(), (Ran{"copy2@deck0", "copy@deck1", "copy2@deck2", "copy@deck3", "copy2@deck4", "copy@deck5"}));

    // Lists that run short of the cards leave the cards beyond them empty.
    copies.type.resize(2);
    copies.diycodes.clear();
    run(copies);
    EXPECT_EQ(ran(), (Ran{"copy2@deck0", "copy@deck1"}));
}

struct Pictures : Faces {
    ui::Image& text = engine.scene().create("text").add<ui::Image>();
    ui::Image& type = engine.scene().create("type").add<ui::Image>();
    ui::Image& picture = engine.scene().create("picture").add<ui::Image>();
};

TEST_F(Pictures, ACardPageShowsOneIndexOfEachList) {
    auto& page = step<ActionChangeUICardSprite>();
    page.UI_card_text = &text;
    page.UI_card_type = &type;
    page.UI_card_img = &picture;
    page.go_UI_card_texts = sprites("text", 3);
    page.go_UI_card_types = sprites("type", 3);
    page.go_UI_card_imgs = sprites("picture", 2);
    page.UI_card_pawo_go_int = 1;
    EXPECT_EQ(frames(page), 0);
    EXPECT_EQ(nameOf(text.sprite) + nameOf(type.sprite) + nameOf(picture.sprite), "text1type1picture1");
    // Index 2 exists in the texts and types but not in the two pictures, and no part of the page
    // may change. The next run has a valid index but no picture image. The one check at the end
    // covers both, since a partial update would leave "text2" or "text0".
    page.UI_card_pawo_go_int = 2;  // beyond the pictures
    run(page);
    page.UI_card_img = {};
    page.UI_card_pawo_go_int = 0;
    run(page);
    EXPECT_EQ(nameOf(text.sprite), "text1");
}

TEST_F(Pictures, AnImageStepsRoundTheEndsOfItsList) {
    auto& stepper = step<ActionVarChangeImageSprite>();
    stepper.image = &picture;
    // One global is both the index read and the place the new index is written, so each case sets
    // it again before running.
    stepper.spritesNumber = NumberSource::global("at");
    stepper.GOspritesNumber = VariableRef::global("at");
    global("at", Value(0.0f));
    EXPECT_EQ(frames(stepper), 1);  // no sprites yet
    stepper.mysprites = sprites("p", 5);

    struct Case {
        float at;
        bool next, justLook;
        std::string shown;
        float written;
    };
    // Stepping on from 4 gives 5, which wraps to 0, and stepping back from 0 wraps to 4. 2.7 is
    // cut to 2 before it steps back to 1. A look without a step shows the index as it is. -2 and 9
    // step to values past the ends and wrap too.
    const Case cases[]{
        {4, true, false, "p0", 0},     {0, false, false, "p4", 4}, {1, true, false, "p2", 2},
        {2.7f, false, false, "p1", 1}, {3, false, true, "p3", 3},  {-2, false, false, "p4", 4},
        {9, true, false, "p0", 0},
    };
    for (const auto& c : cases) {
        engine.variables().write("at", Value(c.at));
        stepper.img2next = c.next;
        stepper.justcheck = c.justLook;
        EXPECT_EQ(frames(stepper), 0);
        EXPECT_EQ(nameOf(picture.sprite), c.shown) << c.at;
        EXPECT_EQ(read("at"), Value(c.written)) << c.at;
    }
    // From an index outside the list that a step does not bring back, nothing changes.
    engine.variables().write("at", Value(9.0f));
    stepper.img2next = false;
    run(stepper);
    EXPECT_EQ(read("at"), Value(9.0f));
    EXPECT_EQ(nameOf(picture.sprite), "p0");
}

}  // namespace
}  // namespace felumora
