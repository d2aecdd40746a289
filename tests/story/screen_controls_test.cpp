/*
 * Checks the director's small screen controls: the game speed and its button, the title picture,
 * the name label's colour and the event lock. ControlsScene adds the renderers and variables these
 * need to the StoryScene world, then each test calls a director method and reads the result from
 * the engine clock, the stored variable or the picture. Pictures are told apart by name or by
 * pointer. The title tests also follow lastSprite and secondLastSprite, the director's memory of
 * what it showed before.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/device/data_folder.h"
#include "story/story_scene.h"

namespace felumora::testing {
namespace {

// Makes a new object on each call, so two pictures compare equal only if they are the same one,
// even when their names match.
SpriteRef picture(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

/// The speed button with its two pictures, the title's friend picture and the name label.
struct ControlsScene : StoryScene {
    SpriteRenderer& speedButton = engine.scene().create("speed").add<SpriteRenderer>();
    ui::Image& title = engine.scene().create("title friend").add<ui::Image>();
    ui::Text& nameLabel = engine.scene().create("name").add<ui::Text>();
    // The base world is complete by now, so engine and director can be used. mytimeScaleV and WHO
    // are bound here because StoryWorld does not bind them and the tests write to both.
    ControlsScene() {
        bind(director.mytimeScaleV, "timeScale", 1.0f);
        bind(player.WHO, "WHO", 0.0f);
        director.GAME_Time_Scale_img = &speedButton;
        director.GAME_Time_Scale_img_sprite_0 = picture("normal");
        director.GAME_Time_Scale_img_sprite_1 = picture("fast");
        director.Title_pawo_image = &title;
        director.nameText_obj = &nameLabel;
        director.nameText_colors = {Color{1, 1, 1, 1}, Color{0, 0, 1, 1}, Color{1, 0, 1, 1}};
    }
    float speed() { return engine.clock().timeScale(); }
    // Replaces the list but not the director's memory of earlier pictures, so a test can change
    // the list size halfway.
    void titleList(int count) {
        director.Title_pawo_sprites.clear();
        for (int i = 0; i < count; ++i) director.Title_pawo_sprites.push_back(picture("friend" + std::to_string(i)));
    }
};

// The toggle asks whether the speed is exactly 1: then it goes to 1.4, and from anything else back
// to 1, so 1.2 becomes 1 and not 1.4. The clock, GAME_Time_Scale and the stored variable must
// agree afterwards.
TEST_F(ControlsScene, TheSpeedToggleGoesToTheFasterSpeedOnlyFromExactlyOne) {
    struct Case {
        float from, to;
        std::string picture;
    };
    for (const Case& c :
         {Case{1, 1.4f, "fast"}, Case{1.4f, 1, "normal"}, Case{1.2f, 1, "normal"}, Case{0.5f, 1, "normal"}}) {
        engine.clock().setTimeScale(c.from);
        director.ToggleSpeed();
        EXPECT_FLOAT_EQ(speed(), c.to) << c.from;
        EXPECT_FLOAT_EQ(director.GAME_Time_Scale, c.to);
        EXPECT_FLOAT_EQ(numberOf(director.mytimeScaleV), c.to);
        EXPECT_EQ(speedButton.sprite->name, c.picture);
    }
    // The last case ended at 1, so these two calls go to 1.4 and back.
    director.ToggleSpeed();
    director.ToggleSpeed();
    EXPECT_FLOAT_EQ(speed(), 1);
}

// ToggleSpeedGO reads the store into the clock and sets the button's picture. ToggleSpeed_default
// changes only the clock, so the store and the picture still say 1.4 and the chosen speed can be
// applied again later.
TEST_F(ControlsScene, TheStoredSpeedIsAppliedAndTheDefaultLeavesTheStoreAlone) {
    setNumber(director.mytimeScaleV, 1.4f);
    director.ToggleSpeedGO();
    EXPECT_FLOAT_EQ(speed(), 1.4f);
    EXPECT_EQ(speedButton.sprite->name, "fast");
    director.ToggleSpeed_default();
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_FLOAT_EQ(numberOf(director.mytimeScaleV), 1.4f);
    EXPECT_EQ(speedButton.sprite->name, "fast");
    // A stored speed that cannot be read does not stop the game.
    director.mytimeScaleV = VariableRef::global("no such variable");
    director.ToggleSpeedGO();
    // The clock stood at 1 before the call, so 1.4 shows that the failed read still led to a
    // running speed.
    EXPECT_FLOAT_EQ(speed(), 1.4f);
}

// One missing picture is enough to leave the button as it is, but the speed still changes.
TEST_F(ControlsScene, WithoutItsPicturesTheSpeedButtonIsLeftAlone) {
    director.GAME_Time_Scale_img_sprite_1 = nullptr;
    speedButton.sprite = picture("as it was");
    director.ToggleSpeed();
    EXPECT_FLOAT_EQ(speed(), 1.4f);
    EXPECT_EQ(speedButton.sprite->name, "as it was");
}

TEST_F(ControlsScene, HoverBringsTheSpeedButtonForwardAndLeavingFadesItByDevice) {
    speedButton.color = {0.2f, 0.3f, 0.4f, 1};
    director.OnMouseEnter_GAME_Time_Scale_img();
    EXPECT_FLOAT_EQ(speedButton.color.a, 0.8f);
    director.OnMouseExit_GAME_Time_Scale_img();
    EXPECT_FLOAT_EQ(speedButton.color.a, 0.15f);
    // Provided between two equal exit calls, so the different fade comes from the device flags
    // alone.
    engine.provide(std::make_shared<device::DeviceFlags>(device::DeviceFlags{true, {}}));
    director.OnMouseExit_GAME_Time_Scale_img();
    EXPECT_FLOAT_EQ(speedButton.color.a, 0.25f);
    // Only the alpha may change; the button keeps its own colour.
    EXPECT_FLOAT_EQ(speedButton.color.g, 0.3f);
}

TEST_F(ControlsScene, WithThreeTitlePicturesEachChangeAvoidsTheTwoBefore) {
    titleList(3);
    std::vector<SpriteRef> shown;
    for (int i = 0; i < 9; ++i) {
        director.Change_Title_pawo_image();
        shown.push_back(title.sprite);
    }
    // Starts at 2 because each check needs two earlier pictures. Three different ones in each
    // window means the order repeats, as in A, B, C, A, B, C.
    for (std::size_t i = 2; i < shown.size(); ++i)
        EXPECT_EQ(std::set<SpriteRef>({shown[i - 2], shown[i - 1], shown[i]}).size(), 3u) << i;
}

// Once both pictures are remembered, none is left to choose. That change keeps the picture and
// clears secondLastSprite, so the next one has to avoid only lastSprite and switches to the other
// picture. The loop runs this pair of changes three times.
TEST_F(ControlsScene, WithTwoTitlePicturesEveryOtherChangeKeepsThePicture) {
    titleList(2);
    director.Change_Title_pawo_image();
    director.Change_Title_pawo_image();
    EXPECT_NE(director.lastSprite, director.secondLastSprite);
    for (int round = 0; round < 3; ++round) {
        const SpriteRef before = title.sprite;
        director.Change_Title_pawo_image();
        EXPECT_EQ(title.sprite, before);
        EXPECT_EQ(director.lastSprite, before);
        EXPECT_EQ(director.secondLastSprite, nullptr);
        director.Change_Title_pawo_image();
        EXPECT_NE(title.sprite, before);
    }
    // With an empty list the title still has a picture after a change.
    titleList(0);
    director.Change_Title_pawo_image();
    EXPECT_NE(title.sprite, nullptr);
}

TEST_F(ControlsScene, TheOpeningTitlePictureIsMostlyThePlayersOwnFriend) {
    titleList(5);
    int own = 0;
    for (int look : {0, 1}) {
        setNumber(player.WHO, static_cast<float>(look));
        for (int round = 0; round < 40; ++round) {
            // A copy of the order before the call, needed to see whether the list was shuffled.
            const auto before = director.Title_pawo_sprites;
            director.go_Title_pawo_image();
            // The own friend comes from the list as it stands; any other pick is entry 3 after a shuffle.
            if (director.Title_pawo_sprites == before && title.sprite == before[look])
                ++own;
            else
                EXPECT_EQ(title.sprite, director.Title_pawo_sprites[3]);
            // The opening picture is not remembered, so it does not limit the first later change.
            EXPECT_EQ(director.lastSprite, nullptr);
        }
    }
    // Out of 80 rounds, more than half must show the own friend and at least one must not.
    EXPECT_GT(own, 40);
    EXPECT_LT(own, 80);
}

// Without the ring the colour is entry 0 whatever the look. With it, looks 0 and 2 take entry 1
// and looks 1 and 3 take entry 2.
TEST_F(ControlsScene, TheNameLabelTakesTheRingsColourOfTheLook) {
    struct Case {
        bool ring;
        float look;
        int colour;
    };
    for (Case c : {Case{false, 0, 0}, Case{false, 1, 0}, Case{true, 0, 1}, Case{true, 2, 1}, Case{true, 1, 2},
                   Case{true, 3, 2}}) {
        setFlag(director.ChampionshipRing, c.ring);
        setNumber(player.WHO, c.look);
        director.Change_name_color();
        EXPECT_EQ(nameLabel.color, director.nameText_colors[c.colour]) << c.ring << c.look;
    }
}

TEST_F(ControlsScene, TheEventLockSwitches) {
    director.XButtonEvent_ON();
    EXPECT_TRUE(director.X_GameButtonEvent);
    director.XButtonEvent_OFF();
    EXPECT_FALSE(director.X_GameButtonEvent);
}

TEST_F(ControlsScene, ScenesReachTheControlsByName) {
    // Registers the names before they are used by call. The speed check then shows that the method
    // really ran and was not merely found.
    director.nameMusicAndControls();
    EXPECT_TRUE(director.call("ToggleSpeed"));
    EXPECT_FLOAT_EQ(speed(), 1.4f);
    EXPECT_TRUE(director.call("XButtonEvent_ON"));
    EXPECT_TRUE(director.X_GameButtonEvent);
}

}  // namespace
}  // namespace felumora::testing
