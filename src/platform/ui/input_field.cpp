/*
 * Edits one line of UTF-8 text whose caret and limit count UTF-16 units, and passes pointer events
 * on to lists of callbacks. While the field is focused, update() takes typed text and editing keys
 * from the input service; both end in setText(), which stores the text, keeps the limit and runs
 * the change callbacks. Painting splices the input method's unfinished text in at the caret and
 * measures the text before it to place the caret bar. The trigger at the end keeps one callback
 * list per event type and runs them from a copy.
 */
#include "platform/ui/input_field.h"

#include "common/text.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/input/virtual_pad.h"

namespace felumora::ui {
namespace {

// Line breaks, tabs and the other control characters have no place in a one-line field.
std::string printable(std::string_view typed) {
    std::string kept;
    std::size_t offset = 0;
    // Filtering whole code points instead of bytes keeps multi-byte characters intact; 0x7F is the
    // delete character, which lies outside the range below 0x20.
    while (const auto code = text::nextCodePoint(typed, offset))
        if (*code >= 0x20 && *code != 0x7F) text::appendUtf8(kept, *code);
    return kept;
}

// The UTF-16 length of the character that ends just before `position`, or starts at it.
int unitsBefore(std::string_view text, int position) {
    // A low surrogate just before the position means a pair: with an emoji at units 3 and 4 and
    // the position at 5 the answer is 2, after a plain letter it is 1.
    const auto low = text::charAt(text, position - 1);
    return low && *low >= 0xDC00 && *low <= 0xDFFF && position >= 2 ? 2 : 1;
}

// Looks forward for a high surrogate. Where no unit stands it still answers 1, so a caller at the
// end of the text has to clamp.
int unitsAt(std::string_view text, int position) {
    const auto high = text::charAt(text, position);
    return high && *high >= 0xD800 && *high <= 0xDBFF ? 2 : 1;
}

}  // namespace

// The caret is clamped and the text stored before the callbacks run, so a callback that reads the
// field sees matching values.
void InputField::setText(std::string text) {
    if (characterLimit > 0 && text::length(text) > characterLimit) {
        // Never keep half of a character that takes two units.
        const auto last = text::charAt(text, characterLimit - 1);
        // A high surrogate in the last kept unit has its partner beyond the limit: with a limit of
        // 5 and an emoji at units 4 and 5, the cut falls at 4.
        const bool splitsPair = last && *last >= 0xD800 && *last <= 0xDBFF;
        text = text::substring(text, 0, characterLimit - (splitsPair ? 1 : 0));
    }
    caret_ = std::min(caret_, text::length(text));
    if (text == text_) return;
    text_ = std::move(text);
    // Runs from a copy, since a callback may add or remove callbacks while the loop is going.
    const auto callbacks = onValueChanged;
    for (const auto& callback : callbacks) callback(text_);
}

void InputField::focus() {
    // A field already being edited returns here, so a press followed by a selection does not throw
    // the caret back to the end.
    if (focused_ || !interactable || !isActiveAndEnabled()) return;
    focused_ = true;
    caret_ = text::length(text_);
    composition_.clear();
    tellPad(true);
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the callbacks run: one that ends the edit again, or disables the field, then
    // returns at the test above.
    focused_ = false;
    composition_.clear();
    tellPad(false);
    const auto callbacks = onEndEdit;
    for (const auto& callback : callbacks) callback(text_);
}

// Called whenever focused_ changes, so the pad knows whether keys belong to a text. Without a pad
// service nothing happens.
void InputField::tellPad(bool focused) const {
    if (auto* pad = engine().service<input::VirtualPad>()) pad->setTextFocus(focused);
}

void InputField::onPointerDown(const PointerEvent& event) {
    if (event.button == PointerButton::left) focus();
}

void InputField::update() {
    const auto* input = engine().service<input::InputState>();
    if (!focused_ || !input) return;
    // Finished text goes in first, so that what is still being composed then shows behind it at
    // the new caret.
    type(input->typed());
    composition_ = input->composition().text;
    // While the input method composes, the editing keys are its own.
    if (!composition_.empty()) return;
    using K = input::KeyCode;
    // A change callback run by one key may end the edit, so the focus is tested again before each
    // press.
    for (K key : {K::backspace, K::deleteKey, K::left, K::right, K::home, K::end, K::enter})
        if (input->pressed(key) && focused_) press(static_cast<int>(key));
}

void InputField::type(std::string_view typed) {
    std::string adding = printable(typed);
    if (adding.empty()) return;
    // The addition is trimmed here because setText() cuts from the end: typing in the middle of a
    // full line would otherwise push out old text.
    const int room = characterLimit > 0 ? characterLimit - text::length(text_) : text::toEnd;
    if (room <= 0) return;
    if (text::length(adding) > room) {
        std::string fitting;
        std::size_t offset = 0;
        // With room for 3 units and two emoji typed, the first makes 2 and stays, the second would
        // make 4 and ends the loop.
        while (const auto code = text::nextCodePoint(adding, offset)) {
            std::string next = fitting;
            text::appendUtf8(next, *code);
            if (text::length(next) > room) break;
            fitting = std::move(next);
        }
        adding = std::move(fitting);
    }
    const int at = caret_;
    setText(text::insert(text_, at, adding));
    // Set after setText() because callbacks may have changed the text; the length caps the caret
    // if they shortened it.
    caret_ = std::min(at + text::length(adding), text::length(text_));
}

void InputField::press(int key) {
    using K = input::KeyCode;
    const int length = text::length(text_);
    switch (static_cast<K>(key)) {
        case K::backspace:
            if (caret_ > 0) {
                const int units = unitsBefore(text_, caret_);
                // The new caret is worked out first, since setText() only clamps: Backspace in
                // "abc" at caret 2 must leave 1, while the clamp to the new length would leave 2.
                const int at = caret_ - units;
                setText(text::remove(text_, at, units));
                caret_ = at;
            }
            break;
        case K::deleteKey:
            if (caret_ < length) setText(text::remove(text_, caret_, unitsAt(text_, caret_)));
            break;
        case K::left:
            caret_ = std::max(0, caret_ - (caret_ > 0 ? unitsBefore(text_, caret_) : 0));
            break;
        case K::right:
            caret_ = std::min(length, caret_ + unitsAt(text_, caret_));
            break;
        case K::home:
            caret_ = 0;
            break;
        case K::end:
            caret_ = length;
            break;
        case K::enter:
            endEdit();
            break;
        default:
            break;
    }
}

void InputField::paint(InterfaceDraw& draw) const {
    const Area window = draw.toWindow(area());
    TextStyle style{font, scale,       text::HorizontalAlign::left, text::VerticalAlign::middle, 0.8f, false,
                    {},   drawnColor()};
    // The hint shows only with nothing typed or composed. A focused empty field goes on below,
    // because it still needs its caret.
    if (text_.empty() && composition_.empty()) {
        if (!placeholder.empty())
            draw.text(placeholder,
                      {.font = font,
                       .scale = scale,
                       .vertical = text::VerticalAlign::middle,
                       .wrap = false,
                       .color = placeholderColor * tint},
                      window);
        if (!focused_) return;
    }
    const std::string shown = text::insert(text_, caret_, composition_);
    const DrawnText drawn = draw.text(shown, style, window);
    if (!focused_) return;

    // Where the caret and the composition stand: the width of what comes before them.
    text::Font& typeface = draw.fonts().font(font);
    // Lays out a prefix of the shown text without wrapping in a box far wider than a line, so the
    // last line's width is the offset of the character after it.
    const auto widthOf = [&](int units) {
        text::LayoutRequest request{
            .width = 1 << 20, .height = 1 << 20, .wrap = false, .specials = &draw.fonts().specials()};
        const text::TextLayout before = text::layoutText(text::substring(shown, 0, units), typeface, request);
        return before.lines.empty() ? 0 : before.lines.back().width;
    };
    const int lineY = drawn.layout.lines.empty() ? 0 : drawn.layout.lines.front().y;
    const int lineX = drawn.layout.lines.empty() ? 0 : drawn.layout.lines.front().x;
    const int px = drawn.pixel;
    // Font pixels become window pixels here: with px at 2 and lineX at 0, font column 10 lies 20
    // to the right of the text's left edge.
    const auto column = [&](int fontX) { return float(drawn.topLeft.x + (lineX + fontX) * px); };
    const float top = float(drawn.topLeft.y - lineY * px);
    const float bottom = top - float(typeface.cellHeight() * px);
    const Color ink = drawnColor();
    // The caret stands behind the composition, and the underline runs from where the composition
    // begins to here.
    const int caretUnits = caret_ + text::length(composition_);
    if (!composition_.empty()) {
        const float from = column(widthOf(caret_)), to = column(widthOf(caretUnits));
        draw.fill({{from, bottom}, {to, bottom + float(px)}}, ink);
    }
    const float x = column(widthOf(caretUnits));
    draw.fill({{x, bottom}, {x + float(px), top}}, ink);
}

// EventTrigger

void EventTrigger::add(PointerEventType type, std::function<void(const PointerEvent&)> callback) {
    // One entry per type is kept, so callbacks of the same type run in the order they were added.
    for (auto& entry : entries)
        if (entry.type == type) {
            entry.callbacks.push_back(std::move(callback));
            return;
        }
    entries.push_back({type, {std::move(callback)}});
}

// Worked out from the entries at each call, so an entry added later widens the set without further
// steps.
PointerEventSet EventTrigger::receives() const {
    PointerEventSet set = 0;
    for (const auto& entry : entries) set |= eventBit(entry.type);
    return set;
}

void EventTrigger::run(const PointerEvent& event) {
    // A callback may change the entries; run the ones there were.
    const auto current = entries;
    for (const auto& entry : current)
        if (entry.type == event.type)
            for (const auto& callback : entry.callbacks) callback(event);
}

}  // namespace felumora::ui
