/*
 * Tests the script steps that read, build and change colours, and the step that fades a graphic to
 * a colour. Most cases set up a step with its inputs, run the list and compare the variable it
 * wrote, with inputs chosen to show clamping, rounding and handling of NaN. The fade tests instead
 * drive the engine frame by frame, because there the time taken matters as much as the final
 * colour.
 */
#include "script_ext/colour_actions.h"

#include "platform/ui/graphics.h"
#include "script_ext/variable_steps.h"

namespace felumora {
namespace {

using testing::Fixture;
using testing::StepGame;

// The green of 0.5 reveals rounding: it becomes 127 / 255 when a step goes through bytes, and
// stays 0.5 when it does not.
constexpr Color orange{1, 0.5f, 0, 1};

// A step game with an orange input, an empty output and a number that is zero, all held as local
// variables.
struct ColourGame : StepGame {
    ColourGame() {
        locals.declare("in", orange);
        locals.declare("out", Value{});
        locals.declare("n", 0.0f);
    }
    Color out() { return asColor(local("out")); }
};
using ColourSteps = Fixture<ColourGame>;

// The tolerance is far below one byte step of 1 / 255, so 0.5 and 127 / 255 count as different
// colours. A NaN channel never matches, since comparisons with NaN are false.
MATCHER_P(SameColour, expected, "") {
    return std::fabs(arg.r - expected.r) < 1e-6f && std::fabs(arg.g - expected.g) < 1e-6f &&
           std::fabs(arg.b - expected.b) < 1e-6f && std::fabs(arg.a - expected.a) < 1e-6f;
}

TEST_F(ColourSteps, ByteSettersReplaceOneChannelOnTheByteGridAndRealSettersKeepTheRest) {
    auto& red = step<ActionSetColourRedByte>();
    red.colorToSetRedByteIn = ColorSource::local("in");
    // Out of byte range, so it is held at 255 and the red comes out as 1. The green is not set,
    // yet it still drops to 127 / 255.
    red.RedByte = 300;
    red.resultantColour = VariableRef::local("out");
    EXPECT_EQ(run(), 0);
    EXPECT_THAT(out(), SameColour(Color{1, 127 / 255.0f, 0, 1}));

    struct Case {
        std::function<void(ColourGame&)> add;
        Color expected;
    };
    const Case cases[] = {
        {[](ColourGame& t) {
             auto& s = t.step<ActionSetColourAlphaByte>();
             s.colorToSetAlphaByteIn = Color{0.5f, 0.5f, 0.5f, 1};
             // A negative byte becomes 0. The other channels are 0.5 x 255 = 127.5, cut to 127.
             s.AlphaByte = -4;
             s.resultantColour = VariableRef::local("out");
         },
         {127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 0}},
        {[](ColourGame& t) {
             auto& s = t.step<ActionSetColourGreenByte>();
             s.colorToSetGreenByteIn = ColorSource::local("in");
             s.GreenByte = NumberSource::local("n");  // 0
             s.resultantColour = VariableRef::local("out");
         },
         {1, 0, 0, 1}},
        {[](ColourGame& t) {
             auto& s = t.step<ActionSetColourBlueReal>();
             s.colorToSetBlueRealIn = ColorSource::local("in");
             // Clamped to 1. The green keeps its exact 0.5, because the real setters do not pass
             // the other channels through bytes.
             s.BlueReal = 7;
             s.resultantColour = VariableRef::local("out");
         },
         {1, 0.5f, 1, 1}},
        {[](ColourGame& t) {
             auto& s = t.step<ActionSetColourGreenReal>();
             s.colorToSetGreenRealIn = Color{0.3f, 0.3f, 0.3f, 0.3f};
             // NaN is written as 0, so it cannot spread into the stored colour.
             s.GreenReal = std::numeric_limits<float>::quiet_NaN();
             s.resultantColour = VariableRef::local("out");
         },
         {0.3f, 0, 0.3f, 0.3f}},
    };
    for (const auto& one : cases) {
        // A fresh game for each case, so no step or result of an earlier case is left in the list.
        ColourGame fresh;
        one.add(fresh);
        fresh.run();
        EXPECT_THAT(fresh.out(), SameColour(one.expected));
    }
}

TEST_F(ColourSteps, ChannelGettersGiveBytesTowardZeroOrTheRealValue) {
    struct Case {
        Color colour;
        float redByte, alphaByte, greenReal;
    };
    const Case cases[] = {
        {{0.5f, 0.25f, 0, 1}, 127, 255, 0.25f},
        {{1, 1, 1, 0}, 255, 0, 1},
        {{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1e30f}, 0, 2147483647.0f, 0},
    };
    for (const auto& one : cases) {
        ColourGame t;
        t.locals.declare("r", 0.0f), t.locals.declare("a", 0.0f), t.locals.declare("g", 0.0f);
        auto& red = t.step<ActionGetColourRedByte>();
        red.colorToGetRedByteFrom = one.colour;
        red.resultantRedByte = VariableRef::local("r");
        auto& alpha = t.step<ActionGetColourAlphaByte>();
        alpha.colorToGetAlphaByteFrom = one.colour;
        alpha.resultantAlphaByte = VariableRef::local("a");
        auto& green = t.step<ActionGetColourGreenReal>();
        green.colorToGetGreenRealFrom = one.colour;
        green.resultantGreenReal = VariableRef::local("g");
        EXPECT_EQ(t.run(), 0);
        EXPECT_EQ(asNumber(t.local("r")), one.redByte);
        EXPECT_EQ(asNumber(t.local("a")), one.alphaByte);
        EXPECT_EQ(asNumber(t.local("g")), one.greenReal);
    }
}

TEST_F(ColourSteps, CreatedColoursClampTheirInputs) {
    auto& bytes = step<ActionCreateColourWithRGBABytes>();
    // Fractions are dropped, so 128.9 gives 128, and values outside 0 to 255 are held at the
    // nearer end.
    bytes.RedByte = 255, bytes.GreenByte = 128.9f, bytes.BlueByte = -3, bytes.AlphaByte = 1e9f;
    bytes.resultantColour = VariableRef::local("out");
    run();
    EXPECT_THAT(out(), SameColour(Color{1, 128 / 255.0f, 0, 1}));

    ColourGame t;
    auto& reals = t.step<ActionCreateColourWithRGBAReals>();
    // Reals are clamped to 0 to 1 without rounding: 2 becomes 1, -1 becomes 0, and 0.25 stays
    // exact.
    reals.RedReal = 0.25f, reals.GreenReal = 2, reals.BlueReal = -1, reals.AlphaReal = 0.5f;
    reals.resultantColour = VariableRef::local("out");
    t.run();
    EXPECT_THAT(t.out(), SameColour(Color{0.25f, 1, 0, 0.5f}));
}

TEST_F(ColourSteps, DerivedColours) {
    // The three colour channels average (0.2 + 0.4 + 0.6) / 3 = 0.4, the expected grey. The alpha
    // of 0.5 differs from the usual 1, so losing it would show.
    const Color grey{0.2f, 0.4f, 0.6f, 0.5f};
    struct Case {
        const char* what;
        std::function<void(ColourGame&)> add;
        Color expected;
    };
    // Points a step's result at "out". It takes the step by reference, since a copy would leave
    // the one in the list without a target.
    const auto into = [](auto& s) { s.resultantColour = VariableRef::local("out"); };
    const Case cases[] = {
        {"grey",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetGreyscaleColour>();
             s.colorToGetGreyscaleColourFrom = grey, into(s);
         },
         {0.4f, 0.4f, 0.4f, 0.5f}},
        {"green scale",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetGreenscaleColour>();
             s.colorToGetGreenscaleColourFrom = grey, into(s);
         },
         {0, 0.4f, 0, 0.5f}},
        {"brighter by 250 is brighter by 200",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetBrighterColour>();
             // The percentage is capped at 200, which multiplies by 1 + 2 = 3: 0.2 becomes 0.6,
             // 0.3 becomes 0.9, and 0.5 would be 1.5 but is held at 1. The alpha is not scaled.
             s.colorToBrighten = Color{0.2f, 0.3f, 0.5f, 0.7f}, s.percentageToBrightenBy = 250, into(s);
         },
         {0.6f, 0.9f, 1, 0.7f}},
        {"darker by half",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetDarkerColour>();
             s.colorToDarken = grey, s.percentageToDarkenBy = 50, into(s);
         },
         {0.1f, 0.2f, 0.3f, 0.5f}},
        {"darker by 100 is black with the alpha kept",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetDarkerColour>();
             s.colorToDarken = grey, s.percentageToDarkenBy = 100, into(s);
         },
         {0, 0, 0, 0.5f}},
        {"mean of two, alpha included",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetColourFrom2Colours>();
             s.firstColour = Color{1, 0, 0, 1}, s.secondColour = Color{0, 0, 1, 0}, into(s);
         },
         {0.5f, 0, 0.5f, 0.5f}},
        {"from hsv",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetColourFromHSV>();
             // A hue of one third is green. The saturation of 5 is clamped to 1, so the brightness
             // of 0.5 leaves green at 0.5 and the others at 0.
             s.HueReal = 1.0f / 3, s.SaturationReal = 5, s.BrightnessReal = 0.5f, into(s);
         },
         {0, 0.5f, 0, 1}},
        {"a name",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetColourFromName>();
             // Hex 80 is 128, hence the green of 128 / 255.
             s.QueriedColourNameAsString = std::string("#FF8000"), into(s);
         },
         {1, 128 / 255.0f, 0, 1}},
        {"an empty name",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetColourFromName>();
             into(s);
         },
         Color::clear()},
        {"an unreadable name",
         [&](ColourGame& t) {
             auto& s = t.step<ActionGetColourFromName>();
             s.QueriedColourNameAsString = std::string("#12"), into(s);
         },
         Color::clear()},
    };
    for (const auto& one : cases) {
        ColourGame t;
        // The result starts as a colour that no case expects, so a step that writes nothing fails,
        // which matters most where a clear colour is expected.
        t.locals.declare("out", Color{9, 9, 9, 9});
        one.add(t);
        t.run();
        EXPECT_THAT(t.out(), SameColour(one.expected)) << one.what;
    }
}

TEST_F(ColourSteps, AMixNeedsAWeightForEachColourAndClampsTheWeights) {
    struct Case {
        std::vector<Color> colours;
        std::vector<float> weights;
        Color expected;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // The mix is a weighted mean after each weight is held between 0.5 and 10: weights 3 and 1
    // give 3 / 4 red and 1 / 4 blue. Three colours with two weights, or no colours at all, give a
    // clear colour.
    const Case cases[] = {
        {{red, blue, red}, {1, 1}, Color::clear()},   {{}, {}, Color::clear()},
        {{red, blue}, {0, 0.5f}, {0.5f, 0, 0.5f, 1}},  // 0 counts as 0.5
        {{red, blue}, {20, 10}, {0.5f, 0, 0.5f, 1}},   // 20 counts as 10
        {{red, blue}, {3, 1}, {0.75f, 0, 0.25f, 1}},
    };
    for (const auto& one : cases) {
        ColourGame t;
        auto& s = t.step<ActionGetColourFromMix>();
        for (auto c : one.colours) s.colours.emplace_back(c);
        for (auto w : one.weights) s.proportions.emplace_back(w);
        s.resultantColour = VariableRef::local("out");
        t.run();
        EXPECT_THAT(t.out(), SameColour(one.expected));
    }
}

TEST_F(ColourSteps, HsvPartsAndMarkup) {
    locals.declare("h", 0.0f), locals.declare("s", 0.0f), locals.declare("text", std::string());
    auto& hue = step<ActionGetHSVHueRealFromColour>();
    hue.QueriedColour = Color{0, 1, 0, 1};
    hue.resultantHueReal = VariableRef::local("h");
    auto& saturation = step<ActionGetHSVSaturationRealFromColour>();
    // Saturation is the spread over the largest channel: (1 - 0.5) / 1 = 0.5.
    saturation.QueriedColour = Color{1, 0.5f, 0.5f, 1};
    saturation.resultantSaturationReal = VariableRef::local("s");
    auto& markup = step<ActionGetColourMarkupString>();
    markup.QueriedColour = Color{1, 0, 0, 1};
    markup.resultantMarkupString = VariableRef::local("text");
    EXPECT_EQ(run(), 0);
    EXPECT_FLOAT_EQ(asNumber(local("h")), 1.0f / 3);
    EXPECT_FLOAT_EQ(asNumber(local("s")), 0.5f);
    // The alpha is part of the tag even when the colour is fully opaque.
    EXPECT_EQ(asText(local("text")), "<color=#FF0000FF>");
}

TEST_F(ColourSteps, WithoutAnInvokerASourceReadsTheGlobalVariable) {
    // The global "in" is blue while the local one is orange, whose blue is 0. A result of 255 can
    // therefore only come from the global, although the source is declared as local.
    engine.variables().declare("in", Color{0, 0, 1, 1});
    engine.variables().declare("out", Value{});
    auto& s = step<ActionGetColourBlueByte>();
    s.colorToGetBlueByteFrom = ColorSource::local("in");
    s.resultantBlueByte = VariableRef::global("out");
    run(ObjectRef{});
    EXPECT_EQ(asNumber(global("out")), 255);
}

// A black graphic on a panel and a step that fades it to white, so the red channel reads directly
// as progress from 0 to 1. The panel has to be declared before the graphic that is added to it.
struct FadeGame : ColourGame {
    Object& panel = engine.scene().create("panel");
    ui::Image& graphic = panel.add<ui::Image>();
    ActionChangeGraphicColorTarget& fade = step<ActionChangeGraphicColorTarget>();
    FadeGame() {
        graphic.color = Color{0, 0, 0, 1};
        fade.target = panel.ref();
        fade.color = Color{1, 1, 1, 1};
    }
};

using GraphicFade = Fixture<FadeGame>;

TEST_F(GraphicFade, NoTimeSetsTheColourInTheSameFrame) {
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(graphic.color, Color::white());
    // The step keeps the graphic it found on its target.
    EXPECT_EQ(fade.graphic, &graphic);
}

TEST_F(GraphicFade, AFadeTakesItsTimeInRealSecondsWhateverTheGameSpeed) {
    // At double speed a fade on game time would be nearly finished after half a real second, so
    // the middle check at 0.5 tells the two clocks apart.
    engine.clock().setTimeScale(2);
    fade.duration = 1;
    engine.wakeNew();
    list.Run(invoker.ref(), {});
    double began = engine.clock().unscaledTime();
    for (int frame = 0; frame < 25; ++frame) engine.frame(0.02f);  // half a second
    EXPECT_NEAR(graphic.color.r, 0.5f, 0.03f);
    EXPECT_TRUE(list.running());
    while (list.running() && engine.clock().frameCount() < 200) engine.frame(0.02f);
    EXPECT_EQ(graphic.color, Color::white());
    // 1.04 seconds is 52 frames of 0.02, and the tolerance is smaller than one frame, so one frame
    // more or fewer fails.
    EXPECT_NEAR(engine.clock().unscaledTime() - began, 1.04, 0.001);  // past a second, then the closing frame
}

TEST_F(GraphicFade, NothingToFadeCostsOneFrame) {
    fade.duration = 1;
    // First no target at all, then an object that carries no graphic. Both end after one frame
    // despite the duration of a second.
    fade.target = TargetObject();
    EXPECT_EQ(run(), 1);
    Object& bare = engine.scene().create("bare");
    fade.target = bare.ref();
    EXPECT_EQ(run(), 1);
    // The panel's graphic is still black, so neither run fell back to it.
    EXPECT_EQ(graphic.color, (Color{0, 0, 0, 1}));
}

TEST_F(GraphicFade, AGraphicThatGoesAwayEndsTheFade) {
    fade.duration = 1;
    engine.wakeNew();
    list.Run(invoker.ref(), {});
    engine.frame(0.02f);
    engine.scene().destroy(panel.ref());
    // Five frames are 0.1 seconds, far less than the fade's one second, so the list can only have
    // stopped because the graphic is gone.
    for (int frame = 0; frame < 5 && list.running(); ++frame) engine.frame(0.02f);
    EXPECT_FALSE(list.running());
}

}  // namespace
}  // namespace felumora
