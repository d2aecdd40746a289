/*
 * Computes colours for action lists and fades a graphic to a new colour. The functions in the
 * colour namespace do the shared arithmetic on channels that run from 0 to 1. Each run() reads its
 * sources for the invoker, keeps the values it worked with in its own fields and writes the result
 * to a variable. The graphic step is split in two: RunInstant finds the graphic and handles a
 * change without duration, and RunOverFrames fades the graphic that was found.
 */
#include "script_ext/colour_actions.h"

#include "platform/engine/engine.h"

namespace felumora {

namespace colour {

// Returns a reference into the caller's colour, so the same function serves for reading and
// writing a channel. Alpha shares the final return, which also gives a value outside the
// enumeration a valid channel.
float& channel(Color& colour, Channel which) {
    switch (which) {
        case Channel::Red:
            return colour.r;
        case Channel::Green:
            return colour.g;
        case Channel::Blue:
            return colour.b;
        case Channel::Alpha:
            break;
    }
    return colour.a;
}

namespace {

/// A byte as the scenes store it: the low 8 bits of the whole number toward zero.
int lowByte(float value) {
    // The mask wraps rather than clamps: 256 becomes 0 and 510 becomes 254.
    return toInt(value) & 0xFF;
}

float byteAsReal(int byte) {
    return static_cast<float>(byte) / 255;
}

}  // namespace

// All four channels go through bytes, not just the replaced one, so an untouched 0.5 comes back as
// 127/255, about 0.498. The new byte is clamped first and cannot wrap, while a source channel
// above 1 can.
Color withByte(Color source, Channel which, float newByte) {
    Color result{byteAsReal(lowByte(source.r * 255)), byteAsReal(lowByte(source.g * 255)),
                 byteAsReal(lowByte(source.b * 255)), byteAsReal(lowByte(source.a * 255))};
    channel(result, which) = byteAsReal(lowByte(clampTo(newByte, 0, 255)));
    return result;
}

// Cuts the fraction off, so 0.5 reads as 127. There is no clamp or mask here: a channel of 2 reads
// as 510.
float byteOf(Color source, Channel which) {
    return static_cast<float>(toInt(channel(source, which) * 255));
}

// Clamping comes before the cut to a whole number, so 300 gives 1 and 127.9 counts as 127.
Color fromBytes(float red, float green, float blue, float alpha) {
    const auto byte = [](float value) { return byteAsReal(toInt(clampTo(value, 0, 255))); };
    return {byte(red), byte(green), byte(blue), byte(alpha)};
}

// Changes each channel in proportion to itself: with a share of 0.5, 0.6 becomes 0.9 and 0.8 stops
// at 1, while black stays black. A negative share darkens, and -1 or less gives black. Alpha is
// kept.
Color scaled(Color source, float share) {
    const auto one = [share](float c) { return clamp01(c + c * share); };
    return {one(source.r), one(source.g), one(source.b), source.a};
}

Color mix(const std::vector<Color>& colours, const std::vector<float>& weights) {
    if (colours.size() != weights.size() || colours.empty()) return Color::clear();
    Color total = Color::clear();
    float sum = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Every weight counts for at least 0.5, so a colour cannot be left out with a 0, and sum
        // is never zero for the division below. Weights 0 and 1 become 0.5 and 1, which gives
        // shares of one third and two thirds.
        const float weight = clampTo(weights[i], 0.5f, 10);
        sum += weight;
        total = total + colours[i] * weight;
    }
    const Color mean = total * (1 / sum);
    return {clamp01(mean.r), clamp01(mean.g), clamp01(mean.b), clamp01(mean.a)};
}

}  // namespace colour

void ActionCreateColourWithRGBABytes::run(ObjectRef invoker) {
    rr = RedByte.get(engine(), invoker);
    gg = GreenByte.get(engine(), invoker);
    bb = BlueByte.get(engine(), invoker);
    aa = AlphaByte.get(engine(), invoker);
    result = colour::fromBytes(rr, gg, bb, aa);
    resultantColour.Write(engine(), result, invoker);
}

void ActionCreateColourWithRGBAReals::run(ObjectRef invoker) {
    rr = clamp01(RedReal.get(engine(), invoker));
    gg = clamp01(GreenReal.get(engine(), invoker));
    bb = clamp01(BlueReal.get(engine(), invoker));
    aa = clamp01(AlphaReal.get(engine(), invoker));
    result = {rr, gg, bb, aa};
    resultantColour.Write(engine(), result, invoker);
}

void ActionGetBrighterColour::run(ObjectRef invoker) {
    source = colorToBrighten.get(engine(), invoker);
    // The percentage becomes a share of 0 to 2, so 200 triples each channel before the clamp to 1.
    pp = clampTo(percentageToBrightenBy.get(engine(), invoker), 0, 200) / 100;
    result = colour::scaled(source, pp);
    rr = result.r, gg = result.g, bb = result.b, aa = result.a;
    resultantColour.Write(engine(), result, invoker);
}

void ActionGetDarkerColour::run(ObjectRef invoker) {
    source = colorToDarken.get(engine(), invoker);
    pp = clampTo(percentageToDarkenBy.get(engine(), invoker), 0, 200) / 100;
    // The negated share makes scaled() darken. At 100 percent the colour is already black, and
    // higher values change nothing more.
    result = colour::scaled(source, -pp);
    rr = result.r, gg = result.g, bb = result.b, aa = result.a;
    resultantColour.Write(engine(), result, invoker);
}

void ActionGetColourFrom2Colours::run(ObjectRef invoker) {
    source1 = firstColour.get(engine(), invoker);
    source2 = secondColour.get(engine(), invoker);
    // An even mean that skips the weights and the final clamp of colour::mix.
    result = (source1 + source2) * 0.5f;
    resultantColour.Write(engine(), result, invoker);
}

void ActionGetColourFromMix::run(ObjectRef invoker) {
    std::vector<Color> read;
    std::vector<float> weights;
    // Lists of different lengths leave both vectors empty, so fg is 0 and mix() returns the clear
    // colour, which is still written.
    if (colours.size() == proportions.size()) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            stoogeColour = colours[i].get(engine(), invoker);
            nn = proportions[i].get(engine(), invoker);
            read.push_back(stoogeColour);
            weights.push_back(nn);
        }
    }
    fg = static_cast<int>(read.size());
    sumOfProportions = 0;
    // Repeats the clamp of colour::mix so that the field holds the sum the mix really divides by.
    for (float weight : weights) sumOfProportions += clampTo(weight, 0.5f, 10);
    result = colour::mix(read, weights);
    rr = result.r, gg = result.g, bb = result.b, aa = result.a;
    resultantColour.Write(engine(), result, invoker);
}

void ActionGetColourFromHSV::run(ObjectRef invoker) {
    // Hue is a share from 0 to 1 like the others; a value in degrees such as 180 would end up as
    // 1.
    hh = clamp01(HueReal.get(engine(), invoker));
    ss = clamp01(SaturationReal.get(engine(), invoker));
    vv = clamp01(BrightnessReal.get(engine(), invoker));
    hdr_bool = HighDynamicRangeBool.get(engine(), invoker);
    result = fromHsv({hh, ss, vv}, hdr_bool);
    resultantColour.Write(engine(), result, invoker);
}

void ActionGetColourFromName::run(ObjectRef invoker) {
    source = QueriedColourNameAsString.get(engine(), invoker);
    // Reset before parsing, so a name that fails does not leave the colour of an earlier run. The
    // clear colour is written then, and tt tells it apart from a name that really means clear.
    result = Color::clear();
    tt = false;
    if (!source.empty())
        if (const auto parsed = parseHtmlColor(source)) {
            result = *parsed;
            tt = true;
        }
    resultantColour.Write(engine(), result, invoker);
}

void ActionGetColourMarkupString::run(ObjectRef invoker) {
    source = QueriedColour.get(engine(), invoker);
    // Only the opening tag is made; closing it is left to the text that uses it.
    result = "<color=#" + rgbaHex(source) + ">";
    resultantMarkupString.Write(engine(), result, invoker);
}

// Asks the object whether it still owns the graphic, because the raw pointer alone cannot show
// that the component has gone.
bool ActionChangeGraphicColorTarget::alive() const {
    const Object* object = graphicObject_.get();
    return object && object->owns(graphic);
}

bool ActionChangeGraphicColorTarget::RunInstant(ObjectRef invoker, ActionList&, int) {
    graphicObject_ = target.resolve(engine(), invoker);
    graphic = graphicObject_ ? graphicObject_->get<ui::Graphic>() : nullptr;
    if (!graphic) return false;  // nothing to fade: the step takes its one frame
    // A false return hands over to RunOverFrames, which relies on the graphic found here and on a
    // duration above zero for its division.
    if (duration > 0) return false;
    graphic->color = color.get(engine(), invoker);
    return true;
}

FrameRoutine ActionChangeGraphicColorTarget::RunOverFrames(ObjectRef invoker, ActionList&, int) {
    if (!graphic || !alive()) {
        co_yield 0;
        co_return;
    }
    // Both ends are read once, so a change to the colour source during the fade has no effect on
    // it.
    const Color start = graphic->color, end = color.get(engine(), invoker);
    const float length = duration;
    // Unscaled time keeps the fade at its own pace when the game's time is slowed or stopped.
    const double began = engine().clock().unscaledTime();
    for (;;) {
        const float t = static_cast<float>(engine().clock().unscaledTime() - began) / length;
        graphic->color = blend(start, end, t);
        if (t > 1) break;
        co_await nextFrame();
        // The graphic may vanish while the routine waits, so this check must come before the next
        // write through the pointer.
        if (!alive()) {
            co_yield 0;
            co_return;
        }
    }
    // The last t lies past 1 by an amount that depends on the frame, so the exact end colour is
    // set here.
    graphic->color = end;
    co_yield 0;
}

}  // namespace felumora
