#pragma once

#include "script_ext/instant_step.h"

#include "platform/ui/graphic.h"

#include <vector>

#include "common/color.h"
#include "common/colors.h"
#include "common/numbers.h"
#include "platform/engine/handle.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

/// Steps with which the scenes build colours from numbers, take them apart and derive one colour from others.
/// All but the graphic fade are done at once, so a list runs any number of them in one frame. Every input is
/// read for the invoking object and every result written for it. The working fields after the result reference
/// hold the inputs and result of the last run; each run overwrites them first.
namespace felumora {

/// The four channels of a colour, in the order they are written.
enum class Channel { Red, Green, Blue, Alpha };

namespace colour {

/// The channel of a colour by name.
float& channel(Color& colour, Channel which);

/// The colour with one channel replaced through the 8-bit grid: the new byte is clamped to 0..255, and the
/// untouched channels come back rounded down to a 255th (a green of 0.5 becomes 127/255).
Color withByte(Color source, Channel which, float newByte);
/// A channel as a byte: times 255, toward zero. No clamping, as the scenes read it raw (0.5 gives 127).
float byteOf(Color source, Channel which);
/// An 8-bit colour of four numbers, each clamped to 0..255 first.
Color fromBytes(float red, float green, float blue, float alpha);
/// Red, green and blue lifted (a positive share) or lowered by `share` of themselves, kept within 0..1.
Color scaled(Color source, float share);
/// The weighted mean of colours: each weight clamped to 0.5..10. Lists of unequal length, or empty ones, give
/// transparent black.
Color mix(const std::vector<Color>& colours, const std::vector<float>& weights);

}  // namespace colour

/// One colour step's way of running: read the fields, write the result, report done.
class ColourStep : public InstantStep {
protected:
    /// The input colour constants start as transparent black.
    static ColorSource clearSource() { return ColorSource(Color::clear()); }
};

// The per-channel families. One table each, so the four channels cannot drift apart; the field names carry
// the channel because the scenes bind them by name.

#define FELUMORA_COLOUR_SET_BYTE(Name)                                            \
    class ActionSetColour##Name##Byte : public ColourStep {                       \
    public:                                                                       \
        ColorSource colorToSet##Name##ByteIn = clearSource();                     \
        NumberSource Name##Byte;                                                  \
        VariableRef resultantColour;                                              \
        Color source = Color::clear(), result = Color::clear();                   \
        float new##Name##Byte = 0;                                                \
                                                                                  \
    protected:                                                                    \
        void run(ObjectRef invoker) override {                                    \
            source = colorToSet##Name##ByteIn.get(engine(), invoker);             \
            new##Name##Byte = clampTo(Name##Byte.get(engine(), invoker), 0, 255); \
            result = colour::withByte(source, Channel::Name, new##Name##Byte);    \
            resultantColour.Write(engine(), result, invoker);                     \
        }                                                                         \
    };

#define FELUMORA_COLOUR_SET_REAL(Name)                                    \
    class ActionSetColour##Name##Real : public ColourStep {               \
    public:                                                               \
        ColorSource colorToSet##Name##RealIn = clearSource();             \
        NumberSource Name##Real;                                          \
        VariableRef resultantColour;                                      \
        Color source = Color::clear(), result = Color::clear();           \
        float new##Name##Real = 0;                                        \
                                                                          \
    protected:                                                            \
        void run(ObjectRef invoker) override {                            \
            source = colorToSet##Name##RealIn.get(engine(), invoker);     \
            new##Name##Real = clamp01(Name##Real.get(engine(), invoker)); \
            result = source;                                              \
            colour::channel(result, Channel::Name) = new##Name##Real;     \
            resultantColour.Write(engine(), result, invoker);             \
        }                                                                 \
    };

#define FELUMORA_COLOUR_GET_BYTE(Name)                                  \
    class ActionGetColour##Name##Byte : public ColourStep {             \
    public:                                                             \
        ColorSource colorToGet##Name##ByteFrom = clearSource();         \
        VariableRef resultant##Name##Byte;                              \
        Color source = Color::clear();                                  \
        float result = 0;                                               \
                                                                        \
    protected:                                                          \
        void run(ObjectRef invoker) override {                          \
            source = colorToGet##Name##ByteFrom.get(engine(), invoker); \
            result = colour::byteOf(source, Channel::Name);             \
            resultant##Name##Byte.Write(engine(), result, invoker);     \
        }                                                               \
    };

#define FELUMORA_COLOUR_GET_REAL(Name)                                  \
    class ActionGetColour##Name##Real : public ColourStep {             \
    public:                                                             \
        ColorSource colorToGet##Name##RealFrom = clearSource();         \
        VariableRef resultant##Name##Real;                              \
        Color source = Color::clear();                                  \
        float result = 0;                                               \
                                                                        \
    protected:                                                          \
        void run(ObjectRef invoker) override {                          \
            source = colorToGet##Name##RealFrom.get(engine(), invoker); \
            result = colour::channel(source, Channel::Name);            \
            resultant##Name##Real.Write(engine(), result, invoker);     \
        }                                                               \
    };

/// The mean of red, green and blue, put into the scale's channels (all three for grey), alpha kept.
#define FELUMORA_COLOUR_SCALE(Name, red, green, blue)                               \
    class ActionGet##Name##scaleColour : public ColourStep {                        \
    public:                                                                         \
        ColorSource colorToGet##Name##scaleColourFrom = clearSource();              \
        VariableRef resultantColour;                                                \
        Color source = Color::clear(), result = Color::clear();                     \
        float calc = 0;                                                             \
                                                                                    \
    protected:                                                                      \
        void run(ObjectRef invoker) override {                                      \
            source = colorToGet##Name##scaleColourFrom.get(engine(), invoker);      \
            calc = (source.r + source.g + source.b) / 3;                            \
            result = {red ? calc : 0, green ? calc : 0, blue ? calc : 0, source.a}; \
            resultantColour.Write(engine(), result, invoker);                       \
        }                                                                           \
    };

#define FELUMORA_COLOUR_CHANNELS(Family) Family(Red) Family(Green) Family(Blue) Family(Alpha)
FELUMORA_COLOUR_CHANNELS(FELUMORA_COLOUR_SET_BYTE)
FELUMORA_COLOUR_CHANNELS(FELUMORA_COLOUR_SET_REAL)
FELUMORA_COLOUR_CHANNELS(FELUMORA_COLOUR_GET_BYTE)
FELUMORA_COLOUR_CHANNELS(FELUMORA_COLOUR_GET_REAL)
FELUMORA_COLOUR_SCALE(Grey, true, true, true)
FELUMORA_COLOUR_SCALE(Red, true, false, false)
FELUMORA_COLOUR_SCALE(Green, false, true, false)
FELUMORA_COLOUR_SCALE(Blue, false, false, true)

/// The colour of four bytes, each clamped to 0..255 and cut to a whole number.
class ActionCreateColourWithRGBABytes : public ColourStep {
public:
    NumberSource RedByte, GreenByte, BlueByte, AlphaByte;
    VariableRef resultantColour;
    Color result = Color::clear();
    float rr = 0, gg = 0, bb = 0, aa = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// The colour of four channels, each clamped to 0..1.
class ActionCreateColourWithRGBAReals : public ColourStep {
public:
    NumberSource RedReal, GreenReal, BlueReal, AlphaReal;
    VariableRef resultantColour;
    Color result = Color::clear();
    float rr = 0, gg = 0, bb = 0, aa = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// Red, green and blue raised by a percentage of themselves (0 to 200), kept within 0..1; alpha kept.
class ActionGetBrighterColour : public ColourStep {
public:
    ColorSource colorToBrighten = clearSource();
    NumberSource percentageToBrightenBy;
    VariableRef resultantColour;
    Color source = Color::clear(), result = Color::clear();
    float rr = 0, gg = 0, bb = 0, aa = 0, pp = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// Red, green and blue lowered by a percentage of themselves: 100 and more give black, alpha kept.
class ActionGetDarkerColour : public ColourStep {
public:
    ColorSource colorToDarken = clearSource();
    NumberSource percentageToDarkenBy;
    VariableRef resultantColour;
    Color source = Color::clear(), result = Color::clear();
    float rr = 0, gg = 0, bb = 0, aa = 0, pp = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// The mean of two colours, channel by channel, alpha included.
class ActionGetColourFrom2Colours : public ColourStep {
public:
    ColorSource firstColour = clearSource(), secondColour = clearSource();
    VariableRef resultantColour;
    Color source1 = Color::clear(), source2 = Color::clear(), result = Color::clear();

protected:
    void run(ObjectRef invoker) override;
};

/// The weighted mean of several colours, a weight for each.
class ActionGetColourFromMix : public ColourStep {
public:
    std::vector<ColorSource> colours;
    std::vector<NumberSource> proportions;
    VariableRef resultantColour;
    Color result = Color::clear(), stoogeColour = Color::clear();
    float rr = 0, gg = 0, bb = 0, aa = 0, sumOfProportions = 0, nn = 0;
    int fg = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// An opaque colour of hue, saturation and value, each clamped to 0..1.
class ActionGetColourFromHSV : public ColourStep {
public:
    NumberSource HueReal, SaturationReal, BrightnessReal;
    BoolSource HighDynamicRangeBool;
    VariableRef resultantColour;
    float hh = 0, ss = 0, vv = 0;
    Color result = Color::clear();
    bool hdr_bool = false;

protected:
    void run(ObjectRef invoker) override;
};

/// One of hue, saturation or value of a colour, each from 0 to 1.
#define FELUMORA_COLOUR_HSV_PART(Name, part)                        \
    class ActionGetHSV##Name##RealFromColour : public ColourStep {  \
    public:                                                         \
        ColorSource QueriedColour = clearSource();                  \
        VariableRef resultant##Name##Real;                          \
        Color source = Color::clear();                              \
        float hh = 0, ss = 0, vv = 0, result = 0;                   \
                                                                    \
    protected:                                                      \
        void run(ObjectRef invoker) override {                      \
            source = QueriedColour.get(engine(), invoker);          \
            const Hsv hsv = toHsv(source);                          \
            hh = hsv.h, ss = hsv.s, vv = hsv.v;                     \
            result = part;                                          \
            resultant##Name##Real.Write(engine(), result, invoker); \
        }                                                           \
    };
FELUMORA_COLOUR_HSV_PART(Hue, hh)
FELUMORA_COLOUR_HSV_PART(Saturation, ss)
FELUMORA_COLOUR_HSV_PART(Brightness, vv)

/// The colour that an HTML colour text names; transparent black for an empty or unreadable one.
class ActionGetColourFromName : public ColourStep {
public:
    TextSource QueriedColourNameAsString;
    VariableRef resultantColour;
    std::string source;
    Color result = Color::clear();
    bool tt = false;

protected:
    void run(ObjectRef invoker) override;
};

/// The opening rich-text tag of a colour, "<color=#RRGGBBAA>"; the closing tag is the scene's to write.
class ActionGetColourMarkupString : public ColourStep {
public:
    ColorSource QueriedColour = clearSource();
    VariableRef resultantMarkupString;
    Color source = Color::clear();
    std::string result;

protected:
    void run(ObjectRef invoker) override;
};

/// Fades a UI graphic's colour to another over a time that ignores the game speed, so a fade on a menu takes
/// as long at double speed. No time, or less, sets the colour at once.
class ActionChangeGraphicColorTarget : public ScriptAction {
public:
    TargetObject target;
    float duration = 0;
    ColorSource color = ColorSource(Color::white());
    /// The graphic found at the last run.
    ui::Graphic* graphic = nullptr;

    bool RunInstant(ObjectRef invoker, ActionList& actions, int index) override;
    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList& actions, int index) override;

private:
    ObjectRef graphicObject_;
    bool alive() const;
};

}  // namespace felumora
