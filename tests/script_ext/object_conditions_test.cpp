/*
 * Asks object conditions yes-or-no questions about small scenes and compares the answers. A test
 * creates a condition through component<>, sets its fields and calls Test() with an invoker, which
 * some conditions use as the object in question. One condition serves many calls, so its fields
 * keep their values until they are set again. Some conditions also carry what they found from one
 * call to the next, and in those tests the order of the calls is part of what is checked.
 */
#include "script_ext/object_conditions.h"

#include "platform/audio/clip.h"
#include "platform/audio/service.h"
#include "platform/render/material.h"
#include "script_ext/object_scene.h"

namespace felumora {
namespace {

/// A stand-in for the animator: one state name per layer.
struct Playing {
    std::string name, layer;
    // A state answers to its own name or to layer.name, so "Base.idle" matches idle on Base. An
    // empty name means nothing is playing and matches nothing, even when empty text is asked for.
    bool is(std::string_view asked) const { return !name.empty() && (asked == name || asked == layer + "." + name); }
};
struct StateMachine : Component {
    std::vector<Playing> layers;
    // A layer outside the list gives an empty state instead of reading past the end, so layer 7 of
    // two has nothing playing.
    Playing currentState(int layer) const { return validIndex(layers, layer) ? layers[layer] : Playing{}; }
};

struct Checks : testing::ObjectScene {
    // Each call makes a new object, so two sprites of one name are different pictures. The
    // identity check below depends on this.
    SpriteRef sprite(const std::string& name) { return std::make_shared<Sprite>(Sprite{name}); }
};

TEST_F(Checks, KeypadDirectionsCompareWorldPositionsStrictly) {
    Object& player = make("player");
    player.local.position = {0, 0, 0};
    Object& other = make("other");
    auto& down = component<ConditionDir2>();
    auto& left = component<ConditionDir4>();
    auto& right = component<ConditionDir6>();
    auto& up = component<ConditionDir8>();
    down.pobj = left.pobj = right.pobj = up.pobj = player.ref();
    struct Row {
        glm::vec3 at;
        bool down, left, right, up;
    };
    // The answer tells where the invoker lies as seen from pobj: at y = -1, with the player at 0,
    // it is down. Only x and y count, so the 9 in z changes nothing.
    const Row rows[] = {
        {{0, -1, 0}, true, false, false, false}, {{0, 1, 0}, false, false, false, true},
        {{-1, 0, 9}, false, true, false, false}, {{2, 0, 0}, false, false, true, false},
        {{0, 0, 0}, false, false, false, false},  // the same place: no direction
    };
    for (const auto& row : rows) {
        other.local.position = row.at;
        EXPECT_EQ(down.Test(other.ref()), row.down) << row.at.x << "," << row.at.y;
        EXPECT_EQ(left.Test(other.ref()), row.left) << row.at.x << "," << row.at.y;
        EXPECT_EQ(right.Test(other.ref()), row.right) << row.at.x << "," << row.at.y;
        EXPECT_EQ(up.Test(other.ref()), row.up) << row.at.x << "," << row.at.y;
    }
    EXPECT_EQ(up.objt, other.ref());
    EXPECT_EQ(up.pobjt, player.ref());
    EXPECT_FALSE(up.Test(ObjectRef{}));  // no invoker: no asked object
}

TEST_F(Checks, FacingAndPictureChecksReadTheShownSprite) {
    Object& walker = make("walker");
    auto& renderer = walker.add<SpriteRenderer>();
    auto& facing = component<ConditionPlayrDir>();
    facing.P_Sprite = &renderer;
    auto& named = component<ConditionSpriteName>();
    named.targetGameObject = walker.ref();
    struct Row {
        SpriteRef shown;
        const char* dir;
        bool answer;
    };
    const auto up = sprite("boy_walk8");
    // In the matching rows the asked text stands at the end of the picture's name, once after a
    // character of several bytes. A picture with an empty name does not match even empty text, nor
    // does a renderer that shows nothing.
    const Row rows[] = {
        {up, "8", true}, {up, "2", false}, {sprite("猫R"), "R", true}, {sprite(""), "", false}, {nullptr, "", false},
    };
    for (const auto& row : rows) {
        renderer.sprite = row.shown;
        facing.Dir = named.spritename = row.dir;
        EXPECT_EQ(facing.Test(ObjectRef{}), row.answer) << row.dir;
        EXPECT_EQ(named.Test(ObjectRef{}), row.answer) << row.dir;
    }
    auto& same = component<ConditionMySpriteEqualSprite>();
    same.targetGameObject = TargetObject::invoker();
    same.mysp = up;
    renderer.sprite = up;
    EXPECT_TRUE(same.Test(walker.ref()));
    renderer.sprite = sprite("boy_walk8");  // the same name is not the same picture
    EXPECT_FALSE(same.Test(walker.ref()));
    EXPECT_FALSE(same.Test(make("no renderer").ref()));
    facing.P_Sprite = {};
    EXPECT_FALSE(facing.Test(ObjectRef{}));
}

TEST_F(Checks, TextureOffsetsUseTheRendererFoundFirst) {
    Object& first = make("first");
    auto& shown = first.add<SpriteRenderer>();
    shown.sharedMaterial = std::make_shared<render::Material>();
    shown.sharedMaterial->setMainTextureOffset({0.5f, 0.25f});
    Object& second = make("second");
    second.add<SpriteRenderer>();
    auto& check = component<ConditionNotTexXY>();
    check.target = TargetObject::invoker();
    check.offset = glm::vec2(0.5f, 0.25f);
    // equal is false by default, so the condition asks for a different offset. Without an invoker
    // no renderer is found or kept, which leaves the one on first to be found by the next call.
    EXPECT_FALSE(check.Test(ObjectRef{}));
    EXPECT_FALSE(check.Test(first.ref()));  // the same offset
    check.equal = true;
    EXPECT_TRUE(check.Test(first.ref()));
    EXPECT_TRUE(check.Test(second.ref()));  // still the first renderer
    // Floats just above 0.25 lie about 0.00000003 apart, so this is a different number from 0.25.
    // The equal form allows a small tolerance while the other compares exactly, so both answer yes
    // for the same offset.
    check.offset = glm::vec2(0.5f, 0.2500001f);
    EXPECT_TRUE(check.Test(second.ref()));  // about the same
    check.equal = false;
    EXPECT_TRUE(check.Test(second.ref()));  // but not the same
    // Once the first is gone, the next target's renderer takes its place.
    engine.scene().destroy(first.ref());
    check.offset = glm::vec2(0, 0);
    EXPECT_FALSE(check.Test(second.ref()));
    EXPECT_EQ(check.render.get(), second.get<Renderer>());
}

TEST_F(Checks, ASoundSeenPlayingOnceKeepsTheAnswerYes) {
    auto& check = component<ConditionAudioSourceIsPlaying>();
    EXPECT_FALSE(check.Test(ObjectRef{}));
    auto sound = std::make_shared<audio::AudioService>();
    engine.provide(sound);
    auto& source = make("speaker").add<AudioSource>();
    engine.wakeNew();
    source.clip = std::make_shared<audio::Clip>(std::vector<std::int16_t>(441), 44100, 1);  // 10 ms
    check.audioSource = &source;
    // Asked before playback, so no yes is kept yet. It is the first call that finds the sound
    // playing that fixes the answer, not the binding of a source.
    EXPECT_FALSE(check.Test(ObjectRef{}));
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    EXPECT_TRUE(check.Test(ObjectRef{}));
    // Half a second is far past the end of the clip, so the yes that follows can only come from
    // the kept isPlaying.
    sound->update(0.5f);
    ASSERT_FALSE(source.isPlaying());
    EXPECT_TRUE(check.Test(ObjectRef{}));
    EXPECT_TRUE(check.isPlaying);
}

TEST_F(Checks, DistancesCompareWithTheNumber) {
    Object& a = make("a");
    Object& b = make("b");
    b.local.position = {3, 4, 0};
    auto& check = component<ConditionDistance>();
    check.objectB = b.ref();
    using C = ConditionDistance::Compare;
    // b at (3, 4, 0) is 5 away from a. Equality refuses 5.0001, and the greater and less forms are
    // strict, so 5 passes neither.
    const std::tuple<C, float, bool> rows[] = {
        {C::Equals, 5, true},       {C::Equals, 5.0001f, false},  {C::IsDifferent, 5, false}, {C::IsDifferent, 4, true},
        {C::GreaterThan, 5, false}, {C::GreaterThan, 4.9f, true}, {C::LessThan, 5, false},    {C::LessThan, 5.1f, true},
    };
    for (const auto& [compare, number, answer] : rows) {
        check.compare = compare;
        check.distance = number;
        EXPECT_EQ(check.Test(a.ref()), answer) << int(compare) << " " << number;
    }
    // With an object missing there is no distance to compare, and the answer is no even when a
    // difference is asked for.
    check.compare = C::IsDifferent;
    EXPECT_FALSE(check.Test(ObjectRef{}));
}

TEST_F(Checks, TagsLayersAndComponents) {
    Object& cat = make("cat", {}, "noraneko");
    cat.setLayer(8);
    cat.add<SpriteRenderer>();
    auto& notTag = component<ConditionNotTag>();
    notTag.targetGameObject = TargetObject::invoker();
    notTag.conditionTag = "noraneko";
    EXPECT_FALSE(notTag.Test(cat.ref()));
    EXPECT_TRUE(notTag.Test(make("dog", {}, "inu").ref()));
    EXPECT_TRUE(notTag.Test(ObjectRef{}));  // a missing object carries no tag

    auto& inMask = component<ConditionMultiLayerCheck>();
    auto& notInMask = component<ConditionNotLayerCheck>();
    inMask.target = notInMask.target = cat.ref();
    // The cat is on layer 8, so the masks are no bits, just its bit, and all bits but that one.
    // The two conditions must give opposite answers.
    for (const auto& [mask, inside] : {std::pair{0u, false}, {1u << 8, true}, {~(1u << 8), false}}) {
        inMask.layersMask = notInMask.layersMask = mask;
        EXPECT_EQ(inMask.Test(ObjectRef{}), inside) << mask;
        EXPECT_EQ(notInMask.Test(ObjectRef{}), !inside) << mask;
    }
    // A 32-bit mask has no bit 40, and shifting by that much is undefined in C++. Such a layer has
    // to count as outside even a full mask.
    cat.setLayer(40);  // beyond every mask
    inMask.layersMask = notInMask.layersMask = ~0u;
    EXPECT_FALSE(inMask.Test(ObjectRef{}));
    EXPECT_TRUE(notInMask.Test(ObjectRef{}));

    auto& has = component<ConditionIsComponentInGameObject>();
    has.gameObjectToCheck = cat.ref();
    // The name must be that of the component's own type. A SpriteRenderer can be fetched with
    // get<Renderer>(), but the base name is refused here.
    for (const auto& [name, answer] : {std::pair{"SpriteRenderer", true}, {"Renderer", false}, {"", false}}) {
        has.stringOfComponentToCheck = std::string(name);
        EXPECT_EQ(has.Test(ObjectRef{}), answer) << name;
        EXPECT_EQ(has.satisfied, answer);
    }

    auto& holdsList = component<ConditionIsLVComponentInGameObject>();
    holdsList.gameObjectToCheck = cat.ref();
    // Holding local variables is not enough; the answer turns to yes once there is a list among
    // them.
    cat.add<LocalVariables>().declare("life", number(3));
    EXPECT_FALSE(holdsList.Test(cat.ref()));
    cat.get<LocalVariables>()->declareList("cards", ValueKind::number);
    EXPECT_TRUE(holdsList.Test(ObjectRef{}));
}

TEST_F(Checks, HierarchyAndActivationChecksAnswerEachTestAfresh) {
    Object& top = make("top");
    Object& child = make("child", top.ref());
    Object& grandChild = make("grandChild", child.ref());
    auto& isChild = component<ConditionIsGameObjectChild>();
    auto& isGrandChild = component<ConditionIsGameObjectGrandChild>();
    auto& isTop = component<ConditionIsXGameObjectChild>();
    auto& isParent = component<ConditionIsGameObjectParent>();
    auto& parentCheck = component<ConditionParentCheck>();
    parentCheck.ParentCheckOBJ = TargetObject::invoker();
    // Answers come in the order child, grandchild, top, parent, parent check. The object is passed
    // both as bound target and as invoker, because parentCheck reads the invoker.
    const auto answers = [&](Object* object) {
        const ObjectRef ref = object ? object->ref() : ObjectRef{};
        isChild.gameObjectToCheck = isGrandChild.gameObjectToCheck = isTop.gameObjectToCheck =
            isParent.gameObjectToCheck = ref;
        return std::vector<bool>{isChild.Test(ref), isGrandChild.Test(ref), isTop.Test(ref), isParent.Test(ref),
                                 parentCheck.Test(ref)};
    };
    EXPECT_EQ(answers(&top), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(answers(&child), (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(answers(&grandChild), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(answers(nullptr), (std::vector<bool>{false, false, false, false, false}));
    // This changes two objects: child becomes a top object, and the old top loses its only child
    // and is no parent any more. The same conditions are asked again, so an answer kept from
    // earlier calls would show.
    child.setParent({});
    EXPECT_EQ(answers(&child), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(answers(&top), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(isChild.GO, top.ref());

    auto& active = component<ConditionIsGameObjectActive>();
    active.gameObjectToCheck = grandChild.ref();
    // The own flag of grandChild stays on while its parent is off. The default basis reads that
    // flag alone, and the hierarchy basis counts the parents too.
    child.setActive(false);
    EXPECT_TRUE(active.Test(ObjectRef{}));
    active.basisOfCheck = ConditionIsGameObjectActive::TypeOfActive::ActiveWithinHierarchy;
    EXPECT_FALSE(active.Test(ObjectRef{}));
    EXPECT_FALSE(active.satisfied);
}

TEST_F(Checks, AHeldObjectIsComparedWithTheNamedOne) {
    Object& cat = make("cat");
    Object& dog = make("dog");
    auto& check = component<ConditionIsNotVariableGameObject>();
    check.variable = VariableRef::global("pet");
    // Yes means that a different object is held. No can mean the same object or, as in the first
    // call, that the variable does not exist.
    check.compareTo = cat.ref();
    EXPECT_FALSE(check.Test(ObjectRef{}));  // no such variable
    global("pet", Value(cat.ref()));
    EXPECT_FALSE(check.Test(ObjectRef{}));
    global("pet", Value(dog.ref()));
    EXPECT_TRUE(check.Test(ObjectRef{}));
    // A destroyed object held in the variable is nothing, as is a missing named one.
    engine.scene().destroy(dog.ref());
    check.compareTo = ObjectRef{};
    EXPECT_FALSE(check.Test(ObjectRef{}));
}

TEST_F(Checks, AnimatorStatesByOwnOrFullName) {
    Object& cat = make("cat");
    auto& machine = cat.add<StateMachine>();
    machine.layers = {{"idle", "Base"}, {"wave", "Arms"}};
    auto& check = component<ConditionAnimOf<StateMachine>>();
    check.targetGameObject = cat.ref();
    struct Row {
        const char* name;
        int layer;
        bool playing, answer;
    };
    // isPlaying is the state wanted: with false, the answer is yes when the named state is not the
    // current one of that layer. So wave, which plays on layer 1, gives yes to false on layer 0.
    const Row rows[] = {
        {"idle", 0, true, true},      {"Base.idle", 0, true, true}, {"wave", 0, true, false}, {"wave", 0, false, true},
        {"Arms.wave", 1, true, true}, {"idle", 7, true, false},     {"idle", 7, false, true},
    };
    for (const auto& row : rows) {
        check.anim_name = row.name;
        check.layerIndex = row.layer;
        check.isPlaying = row.playing;
        EXPECT_EQ(check.Test(ObjectRef{}), row.answer) << row.name << " on " << row.layer;
    }
    // isPlaying is still false from the last row, which would mean yes for a machine in another
    // state. Without a machine the answer is no all the same.
    check.targetGameObject = make("no animator").ref();
    EXPECT_FALSE(check.Test(ObjectRef{}));
}

}  // namespace
}  // namespace felumora
