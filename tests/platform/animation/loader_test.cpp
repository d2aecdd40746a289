/*
 * Checks the animation text format from three sides: what a good text turns into, which line and
 * words a faulty one is reported with, and whether the shipped files hold the parameters that the
 * game writes. Most tests parse text in memory under the made-up file name people.animation, which
 * then appears in the expected messages. A sprite library is optional; only when one is passed are
 * the frames' sprite names checked against it.
 */
#include "platform/animation/loader.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "platform/draw/sprite.h"

namespace felumora {
namespace {

Controllers read(std::string_view text, const SpriteLibrary* sprites = nullptr) {
    return readAnimations(text, "people.animation", sprites);
}

TEST(AnimationFile, ReadsClipsAndControllersInAnyOrder) {
    // Controllers come first here, and a transition names a state before it is declared.
    const auto controllers = read(R"(
controller npc05 npc06   # one family
  float X
  float Y -1
  bool Xanim true
  int mood 3
  trigger drink
  facing X Y
  layer Base
    idle -> walk exit 0.5 blend 0.25 when Xanim and X > 0.5 and not Xanim and mood != 2 and drink
    state idle stand speed 2
    state walk walk
    entry walk
    any -> idle when mood = 4
  layer Face weight 0
    state blank

clip stand loop
  frame {name}/stand_{facing} 1
clip walk
  frame {name}/walk0_{facing} 0.25
  event 0.25 step
  event 0 begin
  key alpha 0.5 1
  key alpha 0 0
)");
    // One controller line with two names makes two controllers that share the written body.
    ASSERT_EQ(controllers.size(), 2u);
    const AnimationController& npc = *controllers.at("npc06");
    EXPECT_EQ(npc.name, "npc06");
    ASSERT_EQ(npc.parameters.size(), 5u);
    // Parameters keep the order of their lines, and transitions refer to them by that index: X is
    // 0, Y 1, Xanim 2, mood 3 and drink 4.
    EXPECT_EQ(npc.parameters[1].initial.number, -1);
    EXPECT_TRUE(npc.parameters[2].initial.on);
    EXPECT_EQ(npc.parameters[3].kind, ParameterKind::Int);
    EXPECT_EQ(npc.parameters[3].initial.whole, 3);
    EXPECT_EQ(npc.parameters[4].kind, ParameterKind::Trigger);
    ASSERT_TRUE(npc.facing);
    // The facing line names only X and Y, so these are the default codes. A fourth word on the
    // line would replace them.
    EXPECT_EQ(std::string(npc.facing->codes.begin(), npc.facing->codes.end()), "DLRU");

    ASSERT_EQ(npc.layers.size(), 2u);
    const AnimationLayer& base = npc.layers[0];
    // The entry is an index into the layer's states: idle is 0 and walk is 1, although the
    // transition line mentions walk before either is declared.
    EXPECT_EQ(base.entry, 1);
    EXPECT_EQ(npc.layers[1].weight, 0);
    EXPECT_EQ(npc.layers[1].states[0].clip, nullptr);
    const AnimationState& idle = base.states[0];
    EXPECT_EQ(idle.speed, 2);
    EXPECT_TRUE(idle.clip->loop);
    // {name} is filled in for each controller while loading, but {facing} stays in the text,
    // because the facing can change while the clip plays.
    EXPECT_EQ(idle.clip->frames[0].sprite, "npc06/stand_{facing}");
    ASSERT_EQ(idle.transitions.size(), 1u);
    const Transition& walk = idle.transitions[0];
    EXPECT_EQ(walk.to, 1);
    EXPECT_EQ(walk.exitTime, 0.5f);
    EXPECT_EQ(walk.seconds, 0.25f);
    using Test = TransitionCondition::Test;
    // Each pair is a parameter's index and its test, in the order written. A bare name means
    // isTrue for a bool and trigger for a trigger, so "Xanim" gives {2, isTrue} and "drink" gives
    // {4, trigger}.
    std::vector<std::pair<int, Test>> tests;
    for (const auto& condition : walk.conditions) tests.emplace_back(condition.parameter, condition.test);
    EXPECT_EQ(tests,
              (std::vector<std::pair<int, Test>>{
                  {2, Test::isTrue}, {0, Test::greater}, {2, Test::isFalse}, {3, Test::notEqual}, {4, Test::trigger}}));
    EXPECT_EQ(walk.conditions[1].threshold, 0.5f);
    ASSERT_EQ(base.fromAnyState.size(), 1u);
    EXPECT_EQ(base.fromAnyState[0].conditions[0].test, Test::equals);

    const AnimationClip& clip = *base.states[1].clip;
    EXPECT_FALSE(clip.loop);
    EXPECT_EQ(clip.events[0].method, "begin");  // kept in time order
    // The alpha keys are written as 1 at 0.5 and then 0 at 0. Half-way between them the curve
    // gives 0.5, which needs the keys sorted by time and joined by a straight line.
    EXPECT_EQ(clip.curve(AnimatedProperty::alpha)->at(0.25f), 0.5f);
    // The only frame lasts 0.25 seconds, but the last key lies at 0.5, and the later of the two
    // sets the length.
    EXPECT_EQ(clip.length(), 0.5f);
    EXPECT_EQ(controllers.at("npc05")->layers[0].states[1].clip->frames[0].sprite, "npc05/walk0_{facing}");
}

TEST(AnimationFile, NamesTheFileAndLineOfAFault) {
    struct Row {
        const char* text;
        int line;
        const char* what;
    };
    const Row rows[] = {
        {"frame a 1", 1, "outside a clip"},
        {"clip a\n  frame a 0", 2, "longer than 0"},
        {"clip a\n  frame a soon", 2, "\"soon\" is not a number"},
        {"clip a\n  frame a 1\nclip a", 3, "a second clip \"a\""},
        {"clip a\n  key z 0 1", 2, "no property \"z\""},
        {"clip a\n  event -1 x", 2, "below 0"},
        {"clip a sometimes", 1, "\"sometimes\""},
        {"controller c\n  bool b\n  float b", 3, "a second parameter \"b\""},
        {"controller c\n  bool b maybe", 2, "true or false"},
        {"controller c\n  int n 1.5", 2, "whole number"},
        {"controller c\n  state s", 2, "before its first layer"},
        {"controller c\n  layer L\n  state any", 3, "names none"},
        {"controller c\n  layer L\n  state s nowhere", 3, "no clip \"nowhere\""},
        {"controller c\n  layer L\n  state s\n  s -> t", 4, "no state \"t\" to go to"},
        {"controller c\n  layer L\n  state s\n  t -> s", 4, "no state \"t\" to leave"},
        {"controller c\n  layer L\n  state s\n  entry t", 4, "no state \"t\" to enter"},
        {"controller c\n  layer L\n  state s\n  s -> s when b", 4, "no parameter \"b\""},
        {"controller c\n  float f\n  layer L\n  state s\n  s -> s when f", 5, "\"f > N\""},
        {"controller c\n  float f\n  layer L\n  state s\n  s -> s when f > x", 5, "\"x\" is not a number"},
        {"controller c\n  trigger t\n  layer L\n  state s\n  s -> s when not t", 5, "for the trigger"},
        {"controller c\n  bool b\n  layer L\n  state s\n  s -> s when b and", 5, "between two conditions"},
        {"controller c\n  layer L\n  state s\n  s -> s soon 1", 4, "\"soon\" in a transition"},
        {"controller c\n  layer L", 2, "layer \"L\" has no state"},
        {"controller c\n  bool b", 1, "has no layer"},
        {"controller c\n  bool X\n  float Y\n  facing X Y", 4, "\"X\" is none"},
        {"controller c\n  float X\n  float Y\n  facing X Y DDRU", 4, "four different characters"},
        {"clip w\n  frame w_{facing} 1\ncontroller c\n  layer L\n  state s w", 5, "no facing line"},
        {"clip a\n  frame a 1\ncontroller c d\n  layer L\n  state s a\ncontroller d\n  layer L\n  state s a", 6,
         "a second controller \"d\""},
    };
    for (const auto& row : rows) {
        try {
            read(row.text);
            ADD_FAILURE() << "no fault found in:\n" << row.text;
        } catch (const StartError& error) {
            const std::string message = error.what();
            // The message has to begin with the file and line, while the words of the row may
            // stand anywhere after them. A row therefore need not repeat the whole message.
            EXPECT_TRUE(message.starts_with(fmt::format("people.animation:{}: ", row.line))) << message;
            EXPECT_NE(message.find(row.what), std::string::npos) << message;
        }
    }
}

TEST(AnimationFile, WithASpriteLibraryEveryFacingOfEveryFrameMustExist) {
    SpriteLibrary sprites;
    // npc05 has all four facings and npc06 only D, so adding npc06 to the controller line is what
    // makes the same clip fail.
    for (const char* name : {"npc05/walk_D", "npc05/walk_L", "npc05/walk_R", "npc05/walk_U", "npc06/walk_D"})
        sprites.add({name});
    constexpr std::string_view text = R"(
clip walk loop
  frame {name}/walk_{facing} 1
controller NAMES
  float X
  float Y
  facing X Y
  layer L
    state walk walk
)";
    // Works on a copy, so the shared text keeps its NAMES mark for the next call. The 5 is the
    // length of that mark and has to change with it.
    const auto withNames = [&](std::string names) {
        std::string file(text);
        return file.replace(file.find("NAMES"), 5, names);
    };
    EXPECT_EQ(read(withNames("npc05"), &sprites).size(), 1u);
    try {
        read(withNames("npc05 npc06"), &sprites);
        ADD_FAILURE() << "npc06 has only one facing";
    } catch (const StartError& error) {
        EXPECT_STREQ(error.what(), "people.animation:3: no sprite \"npc06/walk_L\"");
    }
}

TEST(AnimationFile, TheShippedControllersHaveWhatTheGameSets) {
    // The parameters that the game's code writes, by controller.
    using Kind = ParameterKind;
    const std::vector<std::pair<std::string, Kind>> player{
        {"isWalking", Kind::Bool}, {"Run", Kind::Bool},  {"Speed", Kind::Float},  {"X", Kind::Float},
        {"Y", Kind::Float},        {"get", Kind::Float}, {"drink", Kind::Trigger}};
    const std::vector<std::pair<std::string, Kind>> walker{
        {"X", Kind::Float}, {"Y", Kind::Float}, {"moving", Kind::Bool}, {"Xanim", Kind::Bool}};
    const std::vector<std::pair<std::string, Kind>> cat{
        {"X", Kind::Float}, {"Y", Kind::Float}, {"moving", Kind::Bool}, {"sit", Kind::Bool}};
    // The rows refer to the parameter lists above instead of copying them, so those lists have to
    // outlive this array.
    const struct {
        const char* file;
        const char* controller;
        std::size_t count;
        const std::vector<std::pair<std::string, Kind>>& parameters;
    } files[] = {{"player.animation", "girl", 6, player},
                 {"townsfolk.animation", "battle39", 57, walker},
                 {"cats.animation", "cat131", 31, cat}};
    // No sprite library is passed here, so this test covers counts and parameters and says nothing
    // about missing pictures.
    for (const auto& file : files) {
        const auto controllers = loadAnimations(assetFolder() / "animation" / file.file);
        EXPECT_EQ(controllers.size(), file.count) << file.file;
        const auto& controller = *controllers.at(file.controller);
        EXPECT_TRUE(controller.facing) << file.file;
        for (const auto& [name, kind] : file.parameters) {
            // An unknown name gives a negative index. The range test comes first so that such an
            // index is never used on the list.
            const int index = controller.parameterIndex(name);
            EXPECT_TRUE(index >= 0 && controller.parameters[index].kind == kind) << file.file << ": " << name;
        }
    }
}

}  // namespace
}  // namespace felumora
