/*
 * Moves a character through standing, walking and a jump by stepping the engine, and checks which
 * character a reference resolves to.
 */
#include "platform/script/character.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

struct Host : Component {};

TEST(ScriptCharacter, StandsWalksAndHopsBackToItsFeet) {
    Engine engine;
    Object& cat = engine.scene().create("cat");
    auto& character = cat.add<ScriptCharacter>();
    auto& host = engine.scene().create("host").add<Host>();
    engine.frame(0.016f);
    EXPECT_EQ(character.motionState(), 0);
    character.velocity = {2, 0, 0};
    engine.frame(0.5f);
    EXPECT_EQ(character.motionState(), 1);
    EXPECT_NEAR(cat.local.position.x, 2.0f / 3, 0.01f);  // a frame counts for a third of a second at most
    character.velocity = {};
    bool landed = false;
    // The lambda captures nothing and takes its data as parameters, because a routine outlives the
    // lambda object that started it. Parameters are kept in the routine's own frame, and the
    // references point to locals that last until the test ends.
    host.startRoutine([](ScriptCharacter& c, bool& landed) -> FrameRoutine {
        co_await c.delayedJump(0, 10);
        landed = true;
    }(character, landed));
    int frames = 0;
    bool rose = false;
    // At 0.016 seconds a frame the limit allows 3.2 seconds, so a jump that never lands fails the
    // test instead of hanging it.
    while (!landed && frames < 200) {
        engine.frame(0.016f);
        rose = rose || character.height() > 1;
        ++frames;
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(landed);
    EXPECT_EQ(character.motionState(), 0);
    // The height has to be exactly 0, so landing must put the character on the ground and not just
    // close to it.
    EXPECT_EQ(character.height(), 0);
}

TEST(CharacterRef, FindsTheFixedTheInvokingOrThePlayersCharacter) {
    Engine engine;
    Object& fixed = engine.scene().create("fixed");
    auto& a = fixed.add<ScriptCharacter>();
    Object& player = engine.scene().create("player");
    player.setTag("Player");
    auto& b = player.add<ScriptCharacter>();
    // The extra parentheses keep the macro from taking the comma inside the braces as the end of
    // its first argument.
    EXPECT_EQ((CharacterRef{CharacterRef::Mode::Character, fixed.ref()}.resolve(engine)), &a);
    EXPECT_EQ(CharacterRef::invoker().resolve(engine, player.ref()), &b);
    // Without an invoker there is no fallback to the player: the result is null.
    EXPECT_EQ(CharacterRef::invoker().resolve(engine), nullptr);
    EXPECT_EQ((CharacterRef{CharacterRef::Mode::Player, {}}.resolve(engine)), &b);
}

}  // namespace
}  // namespace felumora
