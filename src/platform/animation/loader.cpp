/*
 * Turns the text of an animation file into controllers in two passes. The first splits lines into
 * words and gathers them, with their line numbers, in plain text structs. The second looks the
 * names up and builds one controller for each declared name. A fault in either pass is thrown as a
 * StartError with file and line, so a caller gets the full set or nothing. Some words remain views
 * into the text between the passes, so the text must live until building ends; the finished
 * controllers own their strings.
 */
#include "platform/animation/loader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "common/files.h"
#include "platform/draw/sprite.h"

namespace felumora {
namespace {

using Tokens = std::vector<std::string_view>;

// What a file says, with the line of each part, before the names in it are looked up.
struct ClipText {
    AnimationClip clip;
    int line = 0;
    // Runs parallel to clip.frames, so that a missing sprite is reported at the line of its frame
    // and not at the state that uses the clip.
    std::vector<int> frameLines;
};
struct StateText {
    std::string name, clip;
    float speed = 1;
    int line = 0;
};
struct TransitionText {
    std::string from, to;
    // Absent differs from 0: without a value the transition has no exit time at all.
    std::optional<float> exitTime;
    float seconds = 0;
    // The words after "when", with each "and" still among them. They are views into the file's
    // text.
    Tokens conditions;
    int line = 0;
};
struct LayerText {
    std::string name;
    int line = 0;
    float weight = 1;
    std::vector<StateText> states;
    // Empty when the layer has no entry line; the first state is then the entry.
    std::string entry;
    int entryLine = 0;
    std::vector<TransitionText> transitions;
};
struct ControllerText {
    // One block can declare several controllers that differ only in their name and in what {name}
    // becomes.
    std::vector<std::string> names;
    std::vector<ParameterDefinition> parameters;
    // The whole line with its keyword, so the parameters are at 1 and 2 and the codes, if given,
    // at 3. Empty means no facing line.
    Tokens facing;
    int facingLine = 0;
    std::vector<LayerText> layers;
    int line = 0;
};

// Stands on the left of an arrow for whichever state is playing, and is therefore refused as a
// state's name.
constexpr std::string_view anyState = "any";
// Replaced by the controller's name at load time, unlike the facing placeholder, which stays in
// the frame name until the clip plays.
constexpr std::string_view characterPlaceholder = "{name}";

// Holds the state of both passes for one text. While reading, at most one of clip_ and controller_
// is set, and layer_ only together with controller_; these decide where a line belongs. Building
// then uses only the gathered lists.
class Reader {
public:
    Reader(const std::filesystem::path& file, const SpriteLibrary* sprites) : file_(file), sprites_(sprites) {}

    Controllers read(std::string_view text);

private:
    [[noreturn]] void fail(std::string_view what) const { throw StartError(file_, line_, what); }
    [[noreturn]] void failAt(int line, std::string_view what) const { throw StartError(file_, line, what); }

    void readLine(const Tokens& words);
    void readClipLine(const Tokens& words);
    void readControllerLine(const Tokens& words);
    void readParameter(const Tokens& words);
    void readLayerLine(const Tokens& words);
    void readTransition(const Tokens& words);
    void need(const Tokens& words, std::size_t least, std::size_t most, std::string_view form) const;
    float number(std::string_view word) const { return number(word, line_); }
    float number(std::string_view word, int line) const;
    float nonNegative(std::string_view word) const;
    std::string freshName(std::string_view word) const;

    std::shared_ptr<AnimationController> build(const ControllerText& text, const std::string& name);
    AnimationLayer buildLayer(const LayerText& text, const AnimationController& controller, const std::string& name);
    std::shared_ptr<const AnimationClip> buildClip(const StateText& state, const AnimationController& controller,
                                                   const std::string& name);
    Transition buildTransition(const TransitionText& text, const AnimationLayer& layer,
                               const AnimationController& controller);
    TransitionCondition buildCondition(const Tokens& words, int line, const AnimationController& controller);
    FacingRule buildFacing(const ControllerText& text, const AnimationController& controller);
    void checkSprites(const ClipText& text, const AnimationClip& clip, const AnimationController& controller);

    // The path is held by reference and the sprite library by pointer; both must outlive the
    // reader. A null library turns the sprite check off.
    const std::filesystem::path& file_;
    const SpriteLibrary* sprites_;
    // Counts from 1 while reading and stays at the last line afterwards. Building must therefore
    // report through failAt with a recorded line, since fail would point at the end of the file.
    int line_ = 0;
    std::vector<ClipText> clips_;
    std::vector<ControllerText> controllers_;
    // These three point at elements of growing vectors. Adding an element can move the others, so
    // each addition sets its pointer anew.
    ClipText* clip_ = nullptr;
    ControllerText* controller_ = nullptr;
    LayerText* layer_ = nullptr;
};

// Cuts a line into words without copying them. Everything from the first # on is dropped, even in
// the middle of a word, and \r counts as a blank so that files with Windows line ends read the
// same. "frame bat 0.1 # wings up" gives three words.
Tokens split(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    Tokens words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it; the search then gives npos, which min brings back
        // to the line's end.
        const auto end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

Controllers Reader::read(std::string_view text) {
    // The words point into the text, so the whole file is read before anything is built from it.
    std::size_t at = 0;
    // With <= the text after the last line break is read too. At the end of the text, end is its
    // size and at becomes size + 1, which stops the loop.
    while (at <= text.size()) {
        const auto end = std::min(text.find('\n', at), text.size());
        ++line_;
        if (const Tokens words = split(text.substr(at, end - at)); !words.empty()) readLine(words);
        at = end + 1;
    }
    Controllers built;
    for (const auto& controller : controllers_)
        for (const auto& name : controller.names) {
            // Catches a name repeated within one block as well as across blocks, and reports the
            // line of the later block.
            if (built.contains(name)) failAt(controller.line, fmt::format("a second controller \"{}\"", name));
            built.emplace(name, build(controller, name));
        }
    return built;
}

// A clip or controller line opens a new block wherever it stands and so ends the one before;
// blocks have no closing line. Other lines go to the open block.
void Reader::readLine(const Tokens& words) {
    const auto keyword = words[0];
    if (keyword == "clip") {
        need(words, 2, 3, "clip NAME [loop]");
        if (words.size() == 3 && words[2] != "loop") fail(fmt::format("\"{}\" where \"loop\" may stand", words[2]));
        // Compared before the new clip joins the list, or it would find itself.
        for (const auto& known : clips_)
            if (known.clip.name == words[1]) fail(fmt::format("a second clip \"{}\"", words[1]));
        clip_ = &clips_.emplace_back();
        clip_->clip.name = std::string(words[1]);
        clip_->clip.loop = words.size() == 3;
        clip_->line = line_;
        controller_ = nullptr, layer_ = nullptr;
    } else if (keyword == "controller") {
        // The limits count the keyword too, so one block takes up to 63 names.
        need(words, 2, 64, "controller NAME [NAME...]");
        controller_ = &controllers_.emplace_back();
        for (auto name = words.begin() + 1; name != words.end(); ++name) controller_->names.emplace_back(*name);
        controller_->line = line_;
        clip_ = nullptr, layer_ = nullptr;
    } else if (clip_) {
        readClipLine(words);
    } else if (controller_) {
        readControllerLine(words);
    } else {
        fail(fmt::format("\"{}\" outside a clip or a controller", keyword));
    }
}

void Reader::readClipLine(const Tokens& words) {
    AnimationClip& clip = clip_->clip;
    const auto keyword = words[0];
    if (keyword == "frame") {
        need(words, 3, 3, "frame SPRITE SECONDS");
        const float time = nonNegative(words[2]);
        // nonNegative lets 0 through, but frameAt looks for the first frame that ends after the
        // given time, and a frame of no length would be passed over.
        if (time <= 0) fail("a frame lasts longer than 0 seconds");
        clip.frames.push_back({std::string(words[1]), time});
        clip_->frameLines.push_back(line_);
    } else if (keyword == "event") {
        need(words, 3, 3, "event SECONDS METHOD");
        const AnimationEvent event{nonNegative(words[1]), std::string(words[2])};
        // Keeps the events sorted by time whatever the order of their lines. With upper_bound,
        // events at the same time stay in the order in which the file has them.
        clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &AnimationEvent::time), event);
    } else if (keyword == "key") {
        need(words, 4, 4, "key x|y|scale|alpha SECONDS VALUE");
        static constexpr std::pair<std::string_view, AnimatedProperty> properties[] = {
            {"x", AnimatedProperty::x},
            {"y", AnimatedProperty::y},
            {"scale", AnimatedProperty::scale},
            {"alpha", AnimatedProperty::alpha}};
        const auto* property =
            std::ranges::find(properties, words[1], &std::pair<std::string_view, AnimatedProperty>::first);
        if (property == std::end(properties)) fail(fmt::format("no property \"{}\" to animate", words[1]));
        // The first key of a property makes its curve and later ones join it. So a clip has at
        // most one curve for a property, which curve() relies on when it returns the first match,
        // and no curve made here is without keys.
        auto curve = std::ranges::find(clip.curves, property->second, &AnimationCurve::property);
        if (curve == clip.curves.end()) curve = clip.curves.insert(curve, AnimationCurve{property->second});
        const Keyframe key{nonNegative(words[2]), number(words[3])};
        // Sorted like the events, as AnimationCurve::at needs. Of two keys at one time, the later
        // line comes second, so the value jumps from the first to the second there.
        curve->keys.insert(std::ranges::upper_bound(curve->keys, key.time, {}, &Keyframe::time), key);
    } else {
        fail(fmt::format("\"{}\" in a clip, where frame, event and key may stand", keyword));
    }
}

// Parameters and the facing line may also follow a layer; they leave layer_ as it is, so the lines
// after them still belong to that layer.
void Reader::readControllerLine(const Tokens& words) {
    const auto keyword = words[0];
    if (keyword == "bool" || keyword == "float" || keyword == "int" || keyword == "trigger") {
        readParameter(words);
    } else if (keyword == "facing") {
        need(words, 3, 4, "facing XPARAMETER YPARAMETER [CODES]");
        // A later facing line replaces an earlier one. The parameter names in it are looked up
        // when building, so they may be declared further down.
        controller_->facing = words;
        controller_->facingLine = line_;
    } else if (keyword == "layer") {
        need(words, 2, 4, "layer NAME [weight W]");
        for (const auto& known : controller_->layers)
            if (known.name == words[1]) fail(fmt::format("a second layer \"{}\"", words[1]));
        // The limits above also let three words through, as in "layer Base weight"; this refuses
        // them.
        if (words.size() > 2 && (words.size() != 4 || words[2] != "weight")) fail("write: layer NAME [weight W]");
        layer_ = &controller_->layers.emplace_back();
        layer_->name = std::string(words[1]);
        layer_->line = line_;
        if (words.size() == 4) layer_->weight = number(words[3]);
    } else if (layer_) {
        readLayerLine(words);
    } else {
        fail(fmt::format("\"{}\" in a controller before its first layer", keyword));
    }
}

void Reader::readParameter(const Tokens& words) {
    const auto keyword = words[0];
    // Guards words[1] for every kind, before the checks further down that depend on the kind.
    if (words.size() < 2) fail(fmt::format("write: {} NAME", keyword));
    ParameterDefinition declared{freshName(words[1])};
    if (keyword == "trigger") {
        need(words, 2, 2, "trigger NAME");
        declared.kind = ParameterKind::Trigger;
    } else if (keyword == "bool") {
        need(words, 2, 3, "bool NAME [true|false]");
        declared.kind = ParameterKind::Bool;
        if (words.size() == 3 && words[2] != "true" && words[2] != "false") fail("a bool is true or false");
        declared.initial.on = words.size() == 3 && words[2] == "true";
    } else if (keyword == "float") {
        need(words, 2, 3, "float NAME [VALUE]");
        declared.kind = ParameterKind::Float;
        if (words.size() == 3) declared.initial.number = number(words[2]);
    } else {
        need(words, 2, 3, "int NAME [VALUE]");
        declared.kind = ParameterKind::Int;
        if (words.size() == 3) {
            const auto word = words[2];
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), declared.initial.whole);
            // from_chars stops at the first character that does not fit, so the end is compared as
            // well: "3x" and "2.5" both begin with a whole number and are refused. A number too
            // large for an int fails through the error code.
            if (error != std::errc{} || end != word.data() + word.size())
                fail(fmt::format("\"{}\" is not a whole number", word));
        }
    }
    controller_->parameters.push_back(std::move(declared));
}

// Names are unique across all kinds of parameter, because parameterIndex searches by name alone
// and would never reach a second one.
std::string Reader::freshName(std::string_view word) const {
    for (const auto& known : controller_->parameters)
        if (known.name == word) fail(fmt::format("a second parameter \"{}\"", word));
    return std::string(word);
}

void Reader::readLayerLine(const Tokens& words) {
    const auto keyword = words[0];
    if (keyword == "state") {
        need(words, 2, 5, "state NAME [CLIP] [speed S]");
        if (words[1] == anyState) fail("\"any\" stands for every state and names none");
        for (const auto& known : layer_->states)
            if (known.name == words[1]) fail(fmt::format("a second state \"{}\"", words[1]));
        StateText state{std::string(words[1])};
        state.line = line_;
        // Clip and speed may come in either order: "state run speed 1.5 runClip" equals "state run
        // runClip speed 1.5". With neither, the state has no clip and plays at speed 1.
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "speed" && i + 1 < words.size())
                state.speed = number(words[++i]);
            else if (state.clip.empty())
                state.clip = std::string(words[i]);
            else
                fail("write: state NAME [CLIP] [speed S]");
        }
        // Speed 0 is allowed; only negative speeds are refused.
        if (state.speed < 0) fail("a state's speed is not below 0");
        layer_->states.push_back(std::move(state));
    } else if (keyword == "entry") {
        need(words, 2, 2, "entry STATE");
        // Only noted here, so the entry line may stand before its state. A second entry line
        // replaces the first.
        layer_->entry = std::string(words[1]);
        layer_->entryLine = line_;
    } else if (words.size() >= 3 && words[1] == "->") {
        readTransition(words);
    } else {
        fail(fmt::format("\"{}\" in a layer, where state, entry and FROM -> TO may stand", keyword));
    }
}

// Reads FROM -> TO, then pairs of a word and a number, then the conditions. In "idle -> run blend
// 0.2 when moving and speed > 0.5" the loop takes blend at 3, stops at "when" at 5, and the five
// words after it are kept for buildTransition.
void Reader::readTransition(const Tokens& words) {
    TransitionText transition{std::string(words[0]), std::string(words[2])};
    transition.line = line_;
    std::size_t i = 3;
    for (; i < words.size() && words[i] != "when"; i += 2) {
        // Protects words[i + 1] below when the line ends after a lone word.
        if (i + 1 >= words.size()) fail(fmt::format("\"{}\" wants a number after it", words[i]));
        if (words[i] == "exit")
            transition.exitTime = nonNegative(words[i + 1]);
        else if (words[i] == "blend")
            transition.seconds = nonNegative(words[i + 1]);
        else
            fail(fmt::format("\"{}\" in a transition, where exit, blend and when may stand", words[i]));
    }
    // Here i is either the place of "when" or past the last word. Without "when" the transition
    // has no conditions.
    if (i < words.size()) {
        transition.conditions.assign(words.begin() + static_cast<long>(i) + 1, words.end());
        if (transition.conditions.empty()) fail("\"when\" wants a condition after it");
    }
    layer_->transitions.push_back(std::move(transition));
}

// Checks the number of words, the keyword included. It must run before a caller indexes words that
// may not be there.
void Reader::need(const Tokens& words, std::size_t least, std::size_t most, std::string_view form) const {
    if (words.size() < least || words.size() > most) fail(fmt::format("write: {}", form));
}

float Reader::number(std::string_view word, int line) const {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also accepts "inf" and "nan", which would upset later comparisons, so only finite
    // values pass. The whole word must be used up: "0.5s" is refused.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        failAt(line, fmt::format("\"{}\" is not a number", word));
    return value;
}

float Reader::nonNegative(std::string_view word) const {
    const float value = number(word);
    if (value < 0) fail(fmt::format("{}: a time is not below 0", word));
    return value;
}

// Building: names are looked up once the whole file is read, so that the order of the parts is free.

std::shared_ptr<AnimationController> Reader::build(const ControllerText& text, const std::string& name) {
    auto controller = std::make_shared<AnimationController>();
    controller->name = name;
    // The order matters: the facing and the conditions look up parameters, and the clips ask
    // whether there is a facing, so parameters come first and layers last.
    controller->parameters = text.parameters;
    if (!text.facing.empty()) controller->facing = buildFacing(text, *controller);
    if (text.layers.empty()) failAt(text.line, fmt::format("controller \"{}\" has no layer", name));
    // The layers get the controller while it is still being filled; they read only its parameters
    // and its facing.
    for (const auto& layer : text.layers) controller->layers.push_back(buildLayer(layer, *controller, name));
    return controller;
}

FacingRule Reader::buildFacing(const ControllerText& text, const AnimationController& controller) {
    FacingRule rule;
    int* axes[] = {&rule.x, &rule.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Skips the keyword at index 0.
        const auto word = text.facing[axis + 1];
        const int index = controller.parameterIndex(word);
        if (index < 0 || controller.parameters[index].kind != ParameterKind::Float)
            failAt(text.facingLine, fmt::format("the facing follows float parameters, and \"{}\" is none", word));
        *axes[axis] = index;
    }
    if (text.facing.size() == 4) {
        const auto codes = text.facing[3];
        // Counting the first three is enough: if the fourth repeats one of them, that one is
        // counted twice. In "DLRR" the third gives 2.
        if (codes.size() != 4 || std::ranges::count(codes, codes[0]) > 1 || std::ranges::count(codes, codes[1]) > 1 ||
            std::ranges::count(codes, codes[2]) > 1)
            failAt(text.facingLine, "the facing codes are four different characters: down, left, right, up");
        // The order in the file is the order that FacingRule::choose indexes: down, left, right,
        // up.
        std::ranges::copy(codes, rule.codes.begin());
    }
    return rule;
}

AnimationLayer Reader::buildLayer(const LayerText& text, const AnimationController& controller,
                                  const std::string& name) {
    AnimationLayer layer{text.name, text.weight};
    if (text.states.empty()) failAt(text.line, fmt::format("layer \"{}\" has no state", text.name));
    // All states are made before any transition, since transitions hold state indexes and may lead
    // to a state further down.
    for (const auto& state : text.states) {
        AnimationState& made = layer.states.emplace_back();
        made.name = state.name;
        made.speed = state.speed;
        if (!state.clip.empty()) made.clip = buildClip(state, controller, name);
    }
    // Without an entry line the index stays 0, which is valid because a layer without states was
    // refused above.
    if (!text.entry.empty()) {
        layer.entry = layer.findState(text.entry);
        if (layer.entry < 0) failAt(text.entryLine, fmt::format("no state \"{}\" to enter", text.entry));
    }
    for (const auto& transition : text.transitions) {
        Transition made = buildTransition(transition, layer, controller);
        // "any" is not a state, so it must be handled before the search for the state to leave.
        if (transition.from == anyState) {
            layer.fromAnyState.push_back(std::move(made));
            continue;
        }
        const int from = layer.findState(transition.from);
        if (from < 0) failAt(transition.line, fmt::format("no state \"{}\" to leave", transition.from));
        // Appended in the order of the file, which is the order in which a state's transitions are
        // listed.
        layer.states[from].transitions.push_back(std::move(made));
    }
    return layer;
}

std::string replaced(std::string text, std::string_view placeholder, std::string_view by) {
    // The search goes on behind the inserted text. Text that itself contains the placeholder is
    // thus not expanded again, and the loop ends. "{name}_{name}" by "bat" becomes "bat_bat".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + by.size()))
        text.replace(at, placeholder.size(), by);
    return text;
}

std::shared_ptr<const AnimationClip> Reader::buildClip(const StateText& state, const AnimationController& controller,
                                                       const std::string& name) {
    const auto found = std::ranges::find(clips_, state.clip, [](const ClipText& clip) { return clip.clip.name; });
    if (found == clips_.end()) failAt(state.line, fmt::format("no clip \"{}\"", state.clip));
    // A copy for each state of each controller, because the frame names are changed below. The
    // gathered clip must keep its {name} for the next controller: "{name}_idle" becomes
    // "knight_idle" for one and "mage_idle" for another.
    auto clip = std::make_shared<AnimationClip>(found->clip);
    for (auto& frame : clip->frames) {
        frame.sprite = replaced(std::move(frame.sprite), characterPlaceholder, name);
        // Without a facing rule there are no codes to check the name against, so the clip is
        // refused for this controller, at the line of the state that uses it.
        if (!controller.facing && frame.sprite.find(AnimationClip::facingPlaceholder) != std::string::npos)
            failAt(state.line,
                   fmt::format("clip \"{}\" names a facing, and the controller has no facing line", state.clip));
    }
    checkSprites(*found, *clip, controller);
    return clip;
}

void Reader::checkSprites(const ClipText& text, const AnimationClip& clip, const AnimationController& controller) {
    if (!sprites_) return;
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
        const std::string& pattern = clip.frames[i].sprite;
        std::vector<std::string> names{pattern};
        // Each of the four facings can come up in play, so all must exist. With the codes DLRU,
        // "bat_{facing}" asks for bat_D, bat_L, bat_R and bat_U.
        if (controller.facing && pattern.find(AnimationClip::facingPlaceholder) != std::string::npos) {
            names.clear();
            for (const char code : controller.facing->codes)
                names.push_back(replaced(pattern, AnimationClip::facingPlaceholder, std::string_view(&code, 1)));
        }
        // The index fits frameLines because buildClip renames the frames but neither adds nor
        // removes any.
        for (const auto& name : names)
            if (!sprites_->contains(name)) failAt(text.frameLines[i], fmt::format("no sprite \"{}\"", name));
    }
}

Transition Reader::buildTransition(const TransitionText& text, const AnimationLayer& layer,
                                   const AnimationController& controller) {
    Transition transition;
    // The target is searched in the same layer only; a transition cannot lead into another one.
    transition.to = layer.findState(text.to);
    if (transition.to < 0) failAt(text.line, fmt::format("no state \"{}\" to go to", text.to));
    transition.exitTime = text.exitTime;
    transition.seconds = text.seconds;
    Tokens words;
    // Runs one step past the last word, so that the end closes a condition just as "and" does. For
    // "moving and speed > 0.5", index 1 closes [moving] and index 5, past the end, closes [speed >
    // 0.5]. Without conditions the loop does not run.
    for (std::size_t i = 0; !text.conditions.empty() && i <= text.conditions.size(); ++i) {
        if (i < text.conditions.size() && text.conditions[i] != "and") {
            words.push_back(text.conditions[i]);
            continue;
        }
        // Catches an "and" at the start, at the end or next to another one.
        if (words.empty()) failAt(text.line, "\"and\" stands between two conditions");
        transition.conditions.push_back(buildCondition(words, text.line, controller));
        words.clear();
    }
    return transition;
}

TransitionCondition Reader::buildCondition(const Tokens& words, int line, const AnimationController& controller) {
    using Test = TransitionCondition::Test;
    const bool negated = words[0] == "not";
    const auto name = words[negated ? 1 : 0];
    TransitionCondition condition;
    condition.parameter = controller.parameterIndex(name);
    if (condition.parameter < 0) failAt(line, fmt::format("no parameter \"{}\"", name));
    const ParameterKind kind = controller.parameters[condition.parameter].kind;
    const bool numeric = kind == ParameterKind::Float || kind == ParameterKind::Int;
    if (!numeric) {
        // A bool takes its name, with or without "not"; a trigger takes its name alone.
        if (words.size() != (negated ? 2u : 1u) || (negated && kind == ParameterKind::Trigger))
            failAt(line, fmt::format("write \"{0}\"{1} for the {2} \"{0}\"", name,
                                     kind == ParameterKind::Bool ? " or \"not NAME\"" : "",
                                     kind == ParameterKind::Bool ? "bool" : "trigger"));
        condition.test = kind == ParameterKind::Trigger ? Test::trigger : negated ? Test::isFalse : Test::isTrue;
        return condition;
    }
    static constexpr std::pair<std::string_view, Test> comparisons[] = {
        {">", Test::greater}, {"<", Test::less}, {"=", Test::equals}, {"!=", Test::notEqual}};
    // A number needs exactly three words, without "not". Other shapes get the end marker and so
    // share the error for an unknown sign.
    const auto* comparison = words.size() == 3 && !negated
                                 ? std::ranges::find(comparisons, words[1], &std::pair<std::string_view, Test>::first)
                                 : std::end(comparisons);
    if (comparison == std::end(comparisons))
        failAt(line, fmt::format("write \"{} > N\", \"<\", \"=\" or \"!=\" for a number", name));
    condition.test = comparison->second;
    // The line is passed along because line_ no longer fits while building. The threshold is a
    // float even for an int parameter, so "count > 2.5" is accepted and passes from 3 on.
    condition.threshold = number(words[2], line);
    return condition;
}

}  // namespace

// The text needs to live only for the length of this call.
Controllers readAnimations(std::string_view text, const std::filesystem::path& file, const SpriteLibrary* sprites) {
    return Reader(file, sprites).read(text);
}

Controllers loadAnimations(const std::filesystem::path& file, const SpriteLibrary* sprites) {
    // The loaded text is a temporary that lasts until the full expression ends, after building is
    // done.
    return readAnimations(readAsset(file), file, sprites);
}

}  // namespace felumora
