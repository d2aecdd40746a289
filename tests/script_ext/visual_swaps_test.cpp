/*
 * Plays script steps that change colours, materials, meshes, texture offsets and animator
 * parameters, then checks both the look that results and the frames the list took. For the steps
 * that swap something at once, 0 frames means the work was done and 1 means a part was missing or
 * there was nothing to change. Many checks turn on the difference between a renderer's shared
 * material, which others may use, and the copy it makes for itself; drawMaterial() gives the one
 * in effect. The last test watches a component that swings a text's colour by itself, without a
 * step.
 */
#include "script_ext/visual_swaps.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/draw/particles.h"
#include "platform/render/material.h"
#include "script_ext/object_scene.h"

namespace felumora {
namespace {

struct Swaps : testing::ObjectScene {
    /// The frames the step's list takes at a frame length of its own.
    int framesAt(ScriptAction& step, float seconds, ObjectRef invoker = {}) {
        // The step must sit on an object that has an ActionList, since the result is used
        // unchecked.
        auto& list = *step.object().get<ActionList>();
        list.Run(invoker, {});
        int frame = 0;
        // A list that finishes inside Run() gives 0. The cap keeps a step that never ends from
        // hanging the test; it then shows up as 100.
        for (; list.running() && frame < 100; ++frame) engine.frame(seconds);
        return frame;
    }
    // The type of the value decides the kind of the property: a float and a Color may go under the
    // same name, yet a step that looks for one must not take the other.
    MaterialRef materialWith(const std::string& property, render::Material::Property value) {
        auto made = std::make_shared<render::Material>();
        made->set(property, value);
        return made;
    }
};

TEST_F(Swaps, ASpriteFadesOverRealTimeAndEndsOnTheColour) {
    auto& sprite = make("card").add<SpriteRenderer>();
    sprite.color = {0, 0, 0, 1};
    auto& fade = step<ActionMyChangeColor>();
    fade.spriteRenderer = &sprite;
    fade.duration = 0.5f;
    fade.color = Color{1, 0.5f, 0.25f, 0};
    engine.clock().setTimeScale(2);  // the game speed does not hurry it

    auto& list = *fade.object().get<ActionList>();
    list.Run();
    // Two frames of 0.125 make 0.25 of the 0.5 seconds, so red has gone from 0 to 0.5 and alpha
    // from 1 to 0.5. Were the doubled game speed counted, the fade would already be at its end.
    engine.frame(0.125f);
    engine.frame(0.125f);
    EXPECT_FLOAT_EQ(sprite.color.r, 0.5f) << "half way after a quarter second of real time";
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    int took = 2;
    for (; list.running() && took < 100; ++took) engine.frame(0.125f);
    // The fourth frame lands exactly on 0.5 and doesn't end the step yet; the fifth does. The
    // frame length is an exact binary fraction, so no rounding blurs that border.
    EXPECT_EQ(took, 5) << "it ends in the first frame past the half second";
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 0.25f, 0}));

    fade.duration = 0;
    fade.color = Color{0, 1, 0, 1};
    EXPECT_EQ(frames(fade), 0) << "no fade: at once, and the list goes on";
    EXPECT_EQ(sprite.color, (Color{0, 1, 0, 1}));
}

TEST_F(Swaps, AMaterialValueClosesInFromWhereItIsAndSkipsRenderersWithoutIt) {
    Object& card = make("card");
    auto& face = card.add<MeshRenderer>();
    const MaterialRef shared = materialWith("_MyValue", 0.4f);
    face.sharedMaterial = shared;
    auto& plain = make("plain", card.ref()).add<MeshRenderer>();
    plain.sharedMaterial = materialWith("_Other", 0.4f);
    auto& tint = make("tint", card.ref()).add<MeshRenderer>();
    // Same property name as on `card`, but holding a colour, so a step that checks the name alone
    // would be caught out.
    tint.sharedMaterial = materialWith("_MyValue", Color{0, 0, 0, 1});

    // Neither the property's name nor the number to reach is set here. The checks below rely on
    // the step's defaults, `_MyValue` and 1.
    auto& fade = step<ActionMaterialTransitionValue>();
    fade.targetObject = card.ref();
    fade.applyToChildObjects = true;
    fade.duration = 0.5f;
    auto& list = *fade.object().get<ActionList>();
    list.Run();
    engine.frame(0.25f);
    // A quarter second is half of the duration, so 0.4 gains half of the remaining 0.6 and reaches
    // 0.7.
    EXPECT_FLOAT_EQ(*face.drawMaterial()->floatProperty("_MyValue"), 0.7f) << "0.4 toward 1 by a half";
    EXPECT_FLOAT_EQ(*shared->floatProperty("_MyValue"), 0.4f) << "the shared material keeps its look";
    // Asking for an own material would create one, so this also shows that the step looks for the
    // property before it makes a copy.
    EXPECT_FALSE(plain.hasOwnMaterial()) << "a renderer without the value is left alone";
    EXPECT_EQ(*tint.drawMaterial()->colorProperty("_MyValue"), (Color{0, 0, 0, 1})) << "a colour is not a number";
    int took = 1;
    for (; list.running() && took < 100; ++took) engine.frame(0.25f);
    // The frames end at 0.25, 0.5 and 0.75 seconds. As with the sprite, reaching the duration
    // exactly is not yet the end.
    EXPECT_EQ(took, 3);
    EXPECT_NEAR(*face.drawMaterial()->floatProperty("_MyValue"), 1, 1e-6);

    // With the value type switched, `tint` becomes the renderer that fits, through the same step
    // and the same property name.
    fade.propertyValueType = ActionMaterialTransitionValue::ValueType::Color;
    fade.color = Color{1, 1, 1, 1};
    fade.duration = 0;  // no time to take: the target at once, never a division by it
    // Even without a duration this step takes one frame, unlike the sprite fade, which then takes
    // none.
    EXPECT_EQ(framesAt(fade, 0.25f), 1);
    EXPECT_EQ(*tint.drawMaterial()->colorProperty("_MyValue"), Color::white());
}

TEST_F(Swaps, StepsThatNeedTheirPartsCostAFrameWithoutThem) {
    const auto mat = std::make_shared<render::Material>();
    const auto other = std::make_shared<render::Material>();
    Object& part = make("part");
    auto& renderer = part.add<MeshRenderer>();
    renderer.sharedMaterial = mat;

    auto& check = step<ActionMyCheckChangeMaterial>();
    check.mtrChangetarget = part.ref();
    check.GOmat = mat;
    EXPECT_EQ(frames(check), 1) << "it shows the material already";
    check.GOmat = other;
    // Called for its side effect: the renderer now draws a copy of its own, which the swap has to
    // replace for the check on `other` to hold.
    renderer.material();  // an own copy is not the material either
    EXPECT_EQ(frames(check), 0);
    EXPECT_EQ(renderer.drawMaterial(), other) << "the material itself, not a copy";
    check.mtrChangetarget = ObjectRef{};
    EXPECT_EQ(frames(check), 1);

    auto& mesh = step<ActionMyChangeMesh>();
    // Neither an object nor a mesh has been set yet.
    EXPECT_EQ(frames(mesh), 1);
    auto& filter = part.add<MeshFilter>();
    mesh.changeMesh_obj = part.ref();
    mesh.gogoMesh = Mesh::quad({1, 1});
    EXPECT_EQ(frames(mesh), 0);
    EXPECT_EQ(filter.mesh, mesh.gogoMesh);

    auto& texts = step<ActionMyChangeTextListColor>();
    EXPECT_EQ(frames(texts), 1) << "no texts";
    std::vector<ui::Text*> shown;
    for (const char* name : {"a", "b", "c"}) {
        shown.push_back(&make(name).add<ui::Text>());
        texts.ChangeTextColor_textList.emplace_back(shown.back());
    }
    texts.ChangeTextColorList = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}};
    EXPECT_EQ(frames(texts), 1) << "three texts, two colours";
    // The first text had a colour waiting for it and still stayed white. The lengths are compared
    // before anything is written, so a mismatch never leaves the texts half coloured.
    EXPECT_EQ(shown[0]->color, Color::white());
    texts.ChangeTextColorList.push_back(Color{0, 0, 1, 1});
    EXPECT_EQ(frames(texts), 0);
    EXPECT_EQ(shown[2]->color, (Color{0, 0, 1, 1}));
    texts.isAllChangetextListColor = true;
    texts.AllChangetextListColor = Color::clear();
    // With one colour for all, the list of colours plays no part, and emptying it must not bring
    // back the length check.
    texts.ChangeTextColorList.clear();
    EXPECT_EQ(frames(texts), 0);
    EXPECT_EQ(shown[1]->color, Color::clear());
}

TEST_F(Swaps, ACardGetsItsMeshesAndMaterialsOnlyWithEveryPart) {
    std::vector<Object*> parts;
    // The indices matter below: 0 is the image, 1 the text, 2 the type and 3 the back.
    for (const char* name : {"img", "text", "type", "back"}) {
        parts.push_back(&make(name));
        parts.back()->add<MeshFilter>();
    }
    auto& meshes = step<ActionMyCheckChangeMesh>();
    meshes.card_text = parts[1]->ref();
    meshes.cardt_tp = parts[2]->ref();
    meshes.Mesh_text = Mesh::quad({1, 1});
    meshes.Mesh_type = Mesh::quad({2, 2});
    meshes.Mesh_back = Mesh::quad({3, 3});
    EXPECT_EQ(frames(meshes), 1) << "no back part";
    // The text part and its mesh were both ready, yet nothing was put on it: one missing part
    // holds back the whole card.
    EXPECT_EQ(parts[1]->get<MeshFilter>()->mesh, nullptr);
    meshes.card_bk = parts[3]->ref();
    EXPECT_EQ(frames(meshes), 0);
    EXPECT_EQ(parts[2]->get<MeshFilter>()->mesh, meshes.Mesh_type);
    EXPECT_EQ(parts[3]->get<MeshFilter>()->mesh, meshes.Mesh_back);

    auto& mats = step<ActionMyCheckChangeCardmat>();
    mats.changeMat_img = parts[0]->ref();
    mats.changeMat_text = parts[1]->ref();
    mats.changeMat_tp = parts[2]->ref();
    mats.changeMat_bk = parts[3]->ref();
    mats.Mat_img = std::make_shared<render::Material>();
    mats.Mat_text = std::make_shared<render::Material>();
    mats.Mat_type = std::make_shared<render::Material>();
    // The back is left out on purpose, so that the first run meets a part without a renderer.
    for (Object* part : {parts[0], parts[1], parts[2]}) part->add<MeshRenderer>();
    EXPECT_EQ(frames(mats), 1) << "the back has no renderer";
    parts[3]->add<MeshRenderer>();
    EXPECT_EQ(frames(mats), 0);
    EXPECT_EQ(parts[0]->get<MeshRenderer>()->drawMaterial(), mats.Mat_img);
    EXPECT_EQ(parts[2]->get<MeshRenderer>()->drawMaterial(), mats.Mat_type);
    EXPECT_EQ(parts[3]->get<MeshRenderer>()->drawMaterial(), mats.Mat_text) << "the back wears the text material";
}

TEST_F(Swaps, TextureOffsetsMoveOnTheRenderersOwnMaterial) {
    const auto shared = std::make_shared<render::Material>();
    struct Row {
        const char* what;
        // Each step is made only when its row is played, because it needs the card created for
        // that row.
        std::function<ScriptAction&(ObjectRef)> make;
        glm::vec2 offset, scale;
    };
    // A decoy for the row that sets y: its source names this global, and the 9 must not turn up in
    // the result.
    global("y", 9.0f);
    // Only x moves. From 0.5 it goes to 0.75 when added and to 0.25 when subtracted, while y stays
    // at 0.5. These fractions are exact in binary, so the rows can be compared with plain
    // equality.
    const glm::vec2 quarter{0.25f, 0};
    const Row rows[] = {
        {"adds",
         [&](ObjectRef at) -> ScriptAction& {
             auto& s = step<ActionChangeTextureOffsetX>();
             s.TextureOffsetXtarget = at, s.offsetXY = quarter;
             return s;
         },
         {0.75f, 0.5f},
         {1, 1}},
        {"subtracts",
         [&](ObjectRef at) -> ScriptAction& {
             auto& s = step<ActionChangeTextureOffsetXminus>();
             s.target = at, s.offsetXY = quarter;
             return s;
         },
         {0.25f, 0.5f},
         {1, 1}},
        {"adds with isminus off",
         [&](ObjectRef at) -> ScriptAction& {
             // Whatever its name suggests, this step takes a whole offset and moves x here;
             // `isminus` alone picks the direction.
             auto& s = step<ActionChangeTextureOffsetYminus>();
             s.target = at, s.offsetXY = quarter;
             return s;
         },
         {0.75f, 0.5f},
         {1, 1}},
        {"subtracts with isminus on",
         [&](ObjectRef at) -> ScriptAction& {
             auto& s = step<ActionChangeTextureOffsetYminus>();
             s.target = at, s.offsetXY = quarter, s.isminus = true;
             return s;
         },
         {0.25f, 0.5f},
         {1, 1}},
        {"sets y to the constant, never the variable",
         [&](ObjectRef at) -> ScriptAction& {
             auto& s = step<ActionChangeTextureOffsetY>();
             s.target = at, s.myY = NumberSource::global("y");
             // Set after the assignment, since that replaces the whole source. Of the offset only
             // y changes, to 2, and x keeps its 0.5.
             s.myY.constant = 2;
             return s;
         },
         {0.5f, 2},
         {1, 1}},
        {"sets the scale and the offset",
         [&](ObjectRef at) -> ScriptAction& {
             auto& s = step<ActionChangeTextureOffset>();
             s.target = at, s.scale = glm::vec2(2, 3), s.offset = glm::vec2(0.1f, 0.2f);
             return s;
         },
         {0.1f, 0.2f},
         {2, 3}},
    };
    for (const Row& row : rows) {
        // The rows share one material, so it is put back to a known offset first. Reading it again
        // at the end of the row shows that the step wrote to the card's own copy.
        shared->setMainTextureOffset({0.5f, 0.5f});
        Object& card = make("card");
        auto& renderer = card.add<SpriteRenderer>();
        renderer.sharedMaterial = shared;
        EXPECT_EQ(frames(row.make(card.ref())), 0) << row.what;
        EXPECT_EQ(renderer.drawMaterial()->mainTextureOffset(), row.offset) << row.what;
        EXPECT_EQ(renderer.drawMaterial()->mainTextureScale(), row.scale) << row.what;
        EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0.5f, 0.5f)) << row.what << ": others keep their look";
    }

    Object& from = make("from");
    // The values go on the own material of `from`, so the copy step has to read what the renderer
    // draws and not its shared material.
    from.add<MeshRenderer>().material()->setMainTextureOffset({0.3f, 0.6f});
    from.get<MeshRenderer>()->material()->setMainTextureScale({4, 4});
    Object& to = make("to");
    auto& copied = to.add<MeshRenderer>();
    auto& copy = step<ActionChangeTextureOffsetCOPY>();
    copy.target = to.ref();
    EXPECT_EQ(frames(copy), 1) << "no source";
    copy.from = from.ref();
    EXPECT_EQ(frames(copy), 0);
    EXPECT_EQ(copied.drawMaterial()->mainTextureOffset(), glm::vec2(0.3f, 0.6f));
    EXPECT_EQ(copied.drawMaterial()->mainTextureScale(), glm::vec2(4, 4));
}

TEST_F(Swaps, LooksAreSwappedAtOnce) {
    Object& card = make("card");
    auto& sprite = card.add<SpriteRenderer>();
    auto& particles = card.add<ParticleSystem>();
    auto& mesh = card.add<MeshRenderer>();
    // Gives the renderer an own copy beforehand, so that the material swap below has something to
    // displace.
    mesh.material();

    auto& tint = step<ActionMyChangeTgtColor>();
    tint.spriteRendererTGT = TargetObject::invoker();
    tint.color = Color{1, 0, 0, 1};
    auto& sparks = step<ActionMyChangeFXColor>();
    sparks.FXobj = card.ref();
    sparks.FXgoC = Color{0, 0, 1, 1};
    auto& picture = step<ActionMyChangeTexture>();
    picture.target = card.ref();
    picture.mysprite = std::make_shared<Sprite>();
    auto& material = step<ActionMyChangeMaterial>();
    material.target = card.ref();
    material.myMtr = std::make_shared<render::Material>();
    // `tint` aims at the invoker, so the card is passed as such; the other three name the card
    // themselves.
    for (ScriptAction* each : std::initializer_list<ScriptAction*>{&tint, &sparks, &picture, &material})
        EXPECT_EQ(frames(*each, card.ref()), 0);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(particles.startColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(sprite.sprite, picture.mysprite);
    EXPECT_EQ(mesh.drawMaterial(), material.myMtr) << "the own copy gives way to the material itself";

    auto texture = std::make_shared<render::Material>();
    auto& main = step<ActionMaterialTexture2D>();
    // Once with the default property name, which only has to get through, and once with a name the
    // material doesn't have yet.
    main.material = texture;
    run(main);
    main.property = "_Mask";
    run(main);
    EXPECT_TRUE(texture->has("_Mask"));

    auto& shown = make("count").add<ui::Text>();
    auto& count = step<ActionMyChangeTextListcount>();
    count.text = &shown;
    count.mylistVariable = ListVariableRef::global("hand");
    EXPECT_EQ(frames(count), 1) << "no such list";
    // The third item refers to no object and is counted all the same, hence "3". The step writes
    // the figure to the text and also keeps it in its own field.
    objectList("hand", {card.ref(), card.ref(), {}});
    EXPECT_EQ(frames(count), 0);
    EXPECT_EQ(shown.text, "3");
    EXPECT_EQ(count.myListcount, "3");
}

TEST_F(Swaps, AnimatorParametersAreSetOnShownObjectsOnly) {
    auto controller = std::make_shared<AnimationController>();
    controller->parameters = {{"Speed", ParameterKind::Float}, {"X", ParameterKind::Int}, {"sit", ParameterKind::Bool}};
    Object& cat = make("cat");
    auto& animator = cat.add<Animator>(controller);
    engine.wakeNew();
    auto& animate = step<MyActionAnimate>();
    animate.animator = cat.ref();
    // The variable doesn't exist yet. It is looked up on each run, so the same step fails to find
    // it, then finds a text and at last a number, and only the number reaches the animator.
    animate.parameterFloatV = VariableRef::global("speed");

    using Type = MyActionAnimate::ParameterType;
    animate.parameterName = "Speed", animate.parameterType = Type::Float;
    run(animate);
    EXPECT_EQ(animator.getFloat("Speed"), 0) << "no variable";
    global("speed", Value(std::string("fast")));
    run(animate);
    EXPECT_EQ(animator.getFloat("Speed"), 0) << "not a number";
    global("speed", 2.5f);
    run(animate);
    EXPECT_EQ(animator.getFloat("Speed"), 2.5f);
    animate.parameterName = "X", animate.parameterType = Type::Int, animate.parameterInteger = 7;
    run(animate);
    EXPECT_EQ(animator.getInteger("X"), 7);
    animate.parameterName = "sit", animate.parameterType = Type::Bool;
    cat.setActive(false);
    // The run still answers true although the parameter was left alone, so the result alone
    // doesn't tell whether anything was set.
    EXPECT_TRUE(run(animate));
    EXPECT_FALSE(animator.getBool("sit")) << "its own active flag is off";
    cat.setActive(true);
    run(animate);
    // No value was given for the flag, so this relies on the step setting true by default.
    EXPECT_TRUE(animator.getBool("sit"));
}

TEST_F(Swaps, TextColourSwingsOnGameTimeAndShowsYellowAlmostThroughout) {
    Object& label = make("label");
    auto& text = label.add<ui::Text>();
    auto& swing = label.add<TextColor>();
    engine.frame(0.25f);  // started: `from`, then the swing at a quarter
    // The swing's colours count to 255 where 1 is already a full channel. A quarter of the way
    // from 255 to 0 leaves 191.25, and red drops below 1 only in the last 1/255 of the way, hence
    // the yellow in the test's name.
    EXPECT_FLOAT_EQ(text.color.r, 255 * 0.75f);
    EXPECT_FLOAT_EQ(text.color.g, 255);
    // Three more quarters bring the time to 1, the length of one swing by default; the four after
    // that lead back, so a full round takes 2.
    for (int i = 0; i < 3; ++i) engine.frame(0.25f);  // at 1: the far end
    EXPECT_NEAR(text.color.r, 0, 1e-3);
    for (int i = 0; i < 4; ++i) engine.frame(0.25f);  // at 2: back at the start
    EXPECT_NEAR(text.color.r, 255, 1e-3);

    swing.switchDuration = 0;
    engine.frame(0.25f);
    EXPECT_EQ(text.color, swing.to) << "no swing to make, and no division by nothing";
}

}  // namespace
}  // namespace felumora
