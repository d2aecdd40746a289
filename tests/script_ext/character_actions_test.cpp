/*
 * Tests script steps and a condition that work on a ScriptCharacter. The character is reached
 * either through a target set on the step or through the invoker passed to run(), and the cases
 * without a character show that a step ends without writing anything and that a condition fails.
 */
#include "script_ext/character_actions.h"

#include "script_ext/object_scene.h"

namespace felumora {
namespace {

struct Characters : testing::ObjectScene {
    Object& walker = make("walker");
    ScriptCharacter& character = walker.add<ScriptCharacter>();
};

TEST_F(Characters, AJumpGoesOnWhenTheFeetAreDown) {
    engine.wakeNew();
    auto& jump = step<ActionCharacterJump>();
    jump.target.character = walker.ref();
    character.jumpForce = 4;  // 40 units a second of gravity: about a fifth of a second in the air
    auto& list = *jump.object().get<ActionList>();
    list.Run();
    int own = 0;
    // The cap of 200 frames keeps a jump that never lands from hanging the test.
    for (; list.running() && own < 200; ++own) engine.frame(0.02f);
    jump.overrideJumpForce = true;
    jump.jumpForce = 8.0f;
    list.Run();
    engine.frame(0.02f);
    EXPECT_GT(character.height(), 0);
    // Starts at one because the frame that checked the height in mid-air has already run.
    int forced = 1;
    for (; list.running() && forced < 200; ++forced) engine.frame(0.02f);
    EXPECT_FALSE(character.airborne());
    // Force 4 against a gravity of 40 lasts 2 x 4 / 40 = 0.2 seconds, about 10 frames of 0.02;
    // force 8 lasts about 20. Both bounds leave a few frames of slack.
    EXPECT_GT(own, 5);
    EXPECT_GT(forced, own + 5) << "the stronger force keeps it up longer";

    jump.target.character = ObjectRef{};
    EXPECT_EQ(frames(jump), 1) << "no character";
}

TEST_F(Characters, CollisionsAndBonesAreReachedThroughTheInvoker) {
    auto& collisions = step<ActionCharacterCollisions>();
    collisions.activeCollisions = false;
    run(collisions, walker.ref());
    EXPECT_FALSE(character.collisionDetection);
    EXPECT_TRUE(run(collisions));  // no invoker, no character

    auto& locals = walker.add<LocalVariables>();
    // The variable starts with an object in it, so a step that writes nothing can be told apart
    // from one that empties it.
    locals.declare("held", Value(make("old").ref()));
    auto& read = step<ActionAttachmentToVariable>();
    read.variable = VariableRef::local("held");
    const ObjectRef fish = make("fish").ref(), ball = make("ball").ref();
    run(read);
    EXPECT_TRUE(asObject(locals.find("held")->value())) << "no character: nothing written";
    character.attachments[ScriptCharacter::Bone::rightHand] = {fish, ball};
    run(read, walker.ref());
    EXPECT_EQ(asObject(locals.find("held")->value()), fish) << "the first of two";
    read.attachment = ScriptCharacter::Bone::head;
    run(read, walker.ref());
    EXPECT_FALSE(asObject(locals.find("held")->value())) << "a bare bone empties the variable";
}

TEST_F(Characters, MovingIsAskedOfTheMotionState) {
    auto& moving = component<CharacterIsMovingCondition>();
    moving.character.character = walker.ref();
    struct Row {
        glm::vec3 velocity;
        bool value, passes;
    };
    const Row rows[] = {
        {{0, 0, 0}, false, true}, {{0, 0, 0}, true, false}, {{1, 0, 0}, true, true}, {{1, 0, 0}, false, false}};
    for (const Row& row : rows) {
        character.velocity = row.velocity;
        moving.Value = row.value;
        EXPECT_EQ(moving.Test(ObjectRef{}), row.passes) << row.velocity.x << " " << row.value;
    }
    moving.character.character = ObjectRef{};
    // A character standing still would pass with false, so the failure below comes from the
    // missing character alone.
    moving.Value = false;
    EXPECT_FALSE(moving.Test(ObjectRef{})) << "no character fails";
}

}  // namespace
}  // namespace felumora
