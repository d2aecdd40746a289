#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/files.h"
#include "platform/animation/loader.h"
#include "platform/assets/art_loader.h"

// The player's two looks and every person of the town walk on pictures that exist, in the right size and facing,
// and every person has a message portrait.
namespace felumora::assets {
namespace {

SpriteLibrary& shippedSprites() {
    static SpriteLibrary library = [] {
        SpriteLibrary loaded;
        loadArt(assetFolder() / "art", loaded);
        return loaded;
    }();
    return library;
}

void expectPicture(const std::string& name, glm::vec2 size, char facing) {
    const auto sprite = shippedSprites().find(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->size, size) << name;
    if (facing) {
        EXPECT_EQ(sprite->facing(), facing) << name;
    }
}

TEST(ShippedPeople, EveryPlayerLookHasEveryPose) {
    // The boy and the girl, each in the everyday clothes, the warm ones and the costume.
    for (const char* look : {"boy", "girl", "boy2", "girl2", "boy3", "girl3"}) {
        for (const char facing : {'2', '4', '6', '8'}) {
            expectPicture(fmt::format("player/{}/stand_{}", look, facing), {16, 24}, facing);
            for (int frame = 0; frame < 4; ++frame)
                expectPicture(fmt::format("player/{}/walk{}_{}", look, frame, facing), {16, 24}, facing);
            for (int frame = 0; frame < 2; ++frame)
                expectPicture(fmt::format("player/{}/drink{}_{}", look, frame, facing), {16, 24}, facing);
        }
        expectPicture(fmt::format("player/{}/get_2", look), {16, 24}, '2');
    }
    // Loading with the library checks every frame that the player's clips name, in all four facings.
    EXPECT_EQ(loadAnimations(assetFolder() / "animation" / "player.animation", &shippedSprites()).size(), 6u);
}

TEST(ShippedPeople, EveryTownsPersonWalksInFourFacingsAndHasAPortrait) {
    const auto controllers = loadAnimations(assetFolder() / "animation" / "townsfolk.animation", &shippedSprites());
    ASSERT_GE(controllers.size(), 39u);
    for (const auto& [name, controller] : controllers) {
        for (const char facing : {'D', 'L', 'R', 'U'}) {
            expectPicture(fmt::format("people/{}/stand_{}", name, facing), {16, 24}, facing);
            expectPicture(fmt::format("people/{}/idle_{}", name, facing), {16, 24}, facing);
            for (int frame = 0; frame < 4; ++frame)
                expectPicture(fmt::format("people/{}/walk{}_{}", name, frame, facing), {16, 24}, facing);
        }
        expectPicture("portraits/" + name, {48, 48}, 0);
    }
    // The professor, the champions and the elite four are among them.
    for (const char* name : {"battle39", "battle22", "battle23", "battle18", "battle11", "battle20", "battle21"})
        EXPECT_TRUE(controllers.contains(name)) << name;
}

TEST(ShippedPeople, NoTwoPortraitsAreTheSamePicture) {
    // A person's look is its own: two equal portraits mean a copy where a new face was due.
    const auto art = readArt(assetFolder() / "art");
    std::vector<const PaintedSprite*> portraits;
    for (const auto& sprite : art)
        if (sprite.name.starts_with("portraits/")) portraits.push_back(&sprite);
    ASSERT_FALSE(portraits.empty());
    for (std::size_t a = 0; a < portraits.size(); ++a)
        for (std::size_t b = a + 1; b < portraits.size(); ++b)
            EXPECT_FALSE(portraits[a]->image == portraits[b]->image)
                << portraits[a]->name << " and " << portraits[b]->name;
}

}  // namespace
}  // namespace felumora::assets
