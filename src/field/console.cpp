/*
 * Builds the handheld frame around the town view and turns touches on its pictures into virtual
 * pad input. buildConsole() lays out plain rectangles on a 360 by 780 canvas, leaves a hole for
 * the world camera and returns that hole as fractions of the canvas. Each control is a transparent
 * touch area with a child named "face" that carries the picture. The button and cross components
 * sit on the area, pass presses or directions to the VirtualPad service if there is one, and swap
 * the sprite on that child.
 */
#include "field/console.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace felumora {

namespace {

// The shell's colours: a warm cream body, a deep plum bezel, and lettering in the bezel's shade.
constexpr Color shell{0.93f, 0.87f, 0.76f, 1};
constexpr Color shellShade{0.82f, 0.74f, 0.62f, 1};
constexpr Color bezel{0.18f, 0.15f, 0.22f, 1};

// The screen, in canvas pixels.
constexpr glm::vec2 screenMin{20, 372}, screenSize{320, 384};
constexpr float bezelWidth = 8;

// Anchors and pivot all sit at the lower left corner, so min is the box's lower left corner
// measured from that of its parent, with y growing upwards.
Object& box(Engine& engine, ObjectRef parent, const char* name, glm::vec2 min, glm::vec2 size) {
    Object& object = engine.scene().create(name, parent);
    auto& rect = object.add<ui::Rect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    return object;
}

void fill(Engine& engine, ObjectRef parent, const char* name, glm::vec2 min, glm::vec2 size, Color color) {
    auto& image = box(engine, parent, name, min, size).add<ui::Image>();
    image.color = color;
    // Decoration must not take pointer events meant for the controls.
    image.raycastTarget = false;
}

// A touch area of at least 44 canvas pixels around a picture drawn at twice its art size.
Object& button(Engine& engine, ObjectRef parent, const char* name, glm::vec2 centre, const SpriteRef& sprite) {
    // Without a sprite the face is taken as 48 by 48. A 16-pixel sprite is drawn at 32, gets a
    // 52-pixel touch area (44 plus 8), and its face starts 10 pixels in, which centres it.
    const glm::vec2 drawn = sprite ? sprite->size * 2.0f : glm::vec2(48, 48);
    const glm::vec2 touch = glm::max(drawn, glm::vec2(44, 44)) + glm::vec2(8, 8);
    Object& area = box(engine, parent, name, centre - touch * 0.5f, touch);
    auto& catcher = area.add<ui::Image>();
    catcher.color = Color::clear();  // it only catches the pointer
    // hold(), steer() and release() look this child up by the name "face"; under another name the
    // pictures would stop changing.
    Object& face = box(engine, area.ref(), "face", (touch - drawn) * 0.5f, drawn);
    auto& image = face.add<ui::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return area;
}

}  // namespace

ui::PointerEventSet PadTouchButton::receives() const {
    using ui::PointerEventType;
    // Exit is included so that a finger sliding off the button lets it go, even without an up
    // event on it.
    return ui::events(PointerEventType::down, PointerEventType::up, PointerEventType::exit);
}

// Releasing also happens from onDisable(), so a button hidden while pressed does not stay held on
// the pad.
void PadTouchButton::hold(bool held) {
    if (auto* pad = engine().service<input::VirtualPad>()) pad->setScreenButton(button, held);
    if (ObjectRef face = object().child("face"))
        if (auto* image = face->get<ui::Image>()) image->sprite = held ? down : up;
}

ui::PointerEventSet PadTouchCross::receives() const {
    using ui::PointerEventType;
    // Unlike the buttons, the cross does not ask for exit: a finger that drifts past its edge
    // during a drag is not a release. That comes with up or endDrag.
    return ui::events(PointerEventType::down, PointerEventType::up, PointerEventType::beginDrag, PointerEventType::drag,
                      PointerEventType::endDrag);
}

void PadTouchCross::steer(glm::vec2 at) {
    const glm::vec2 offset = at - ui::areaOf(object()).centre();
    const float distance = std::hypot(offset.x, offset.y);
    glm::vec2 axes{0, 0};
    // Inside the dead zone both axes stay 0 and are still sent below, so sliding back to the
    // middle stops the steering.
    if (distance >= deadZone) {
        // Eight directions: an axis counts when the finger leans at least 22.5 degrees its way.
        if (std::fabs(offset.x) >= distance * 0.38f) axes.x = offset.x > 0 ? 1.0f : -1.0f;
        // For an offset of (20, 10) the distance is 22.4 and the threshold 8.5, so both axes count
        // and the result is a diagonal. For (20, 5) the threshold is 7.8 and only the horizontal
        // one counts.
        if (std::fabs(offset.y) >= distance * 0.38f) axes.y = offset.y > 0 ? 1.0f : -1.0f;
    }
    if (auto* pad = engine().service<input::VirtualPad>()) {
        pad->setScreenAxis(input::PadAxis::horizontal, axes.x);
        pad->setScreenAxis(input::PadAxis::vertical, axes.y);
    }
    if (ObjectRef face = object().child("face"))
        if (auto* image = face->get<ui::Image>()) image->sprite = axes == glm::vec2(0, 0) ? up : down;
}

void PadTouchCross::release() {
    if (auto* pad = engine().service<input::VirtualPad>()) {
        pad->setScreenAxis(input::PadAxis::horizontal, 0);
        pad->setScreenAxis(input::PadAxis::vertical, 0);
    }
    if (ObjectRef face = object().child("face"))
        if (auto* image = face->get<ui::Image>()) image->sprite = up;
}

glm::vec4 buildConsole(Engine& engine, const SpriteLibrary& sprites) {
    Object& root = engine.scene().create("Console");
    root.add<ui::Canvas>();
    root.add<ui::Raycaster>();
    const ObjectRef r = root.ref();
    // Comes to (340, 756). The pieces below are derived from the two screen constants, while 360
    // and 780 are written out as the canvas size here and in the returned fractions.
    const glm::vec2 screenMax = screenMin + screenSize;
    // The shell around the screen's hole, then the bezel's four sides.
    fill(engine, r, "shell_bottom", {0, 0}, {360, screenMin.y - bezelWidth}, shell);
    // Starts at 764 and is 16 high, which reaches the canvas top at 780.
    fill(engine, r, "shell_top", {0, screenMax.y + bezelWidth}, {360, 780 - screenMax.y - bezelWidth}, shell);
    fill(engine, r, "shell_left", {0, screenMin.y - bezelWidth},
         {screenMin.x - bezelWidth, screenSize.y + 2 * bezelWidth}, shell);
    fill(engine, r, "shell_right", {screenMax.x + bezelWidth, screenMin.y - bezelWidth},
         {360 - screenMax.x - bezelWidth, screenSize.y + 2 * bezelWidth}, shell);
    // The bottom and top strips are 336 wide and include the corners; the left and right ones are
    // only as tall as the screen and fit between them.
    fill(engine, r, "bezel_bottom", screenMin - glm::vec2(bezelWidth), {screenSize.x + 2 * bezelWidth, bezelWidth},
         bezel);
    fill(engine, r, "bezel_top", {screenMin.x - bezelWidth, screenMax.y}, {screenSize.x + 2 * bezelWidth, bezelWidth},
         bezel);
    fill(engine, r, "bezel_left", {screenMin.x - bezelWidth, screenMin.y}, {bezelWidth, screenSize.y}, bezel);
    fill(engine, r, "bezel_right", {screenMax.x, screenMin.y}, {bezelWidth, screenSize.y}, bezel);
    // A groove under the screen, and the speaker slots at the bottom right.
    fill(engine, r, "groove", {28, 338}, {304, 3}, shellShade);
    for (int slot = 0; slot < 4; ++slot) fill(engine, r, "speaker", {282 + slot * 12.0f, 28}, {4, 26}, shellShade);
    auto& brand = box(engine, r, "brand", {28, 344}, {304, 20}).add<ui::Text>();
    brand.text = "FELUMORA";
    brand.font = ui::TextFont::smallLabels;
    brand.color = bezel;
    brand.raycastTarget = false;

    const auto find = [&](const char* name) { return sprites.find(name); };
    Object& cross = button(engine, r, "pad_cross", {96, 196}, find("ui/pad/dpad"));
    cross.add<PadTouchCross>(find("ui/pad/dpad"), find("ui/pad/dpad_down"));
    button(engine, r, "pad_O", {298, 226}, find("ui/pad/o"))
        .add<PadTouchButton>(input::PadButton::o, find("ui/pad/o"), find("ui/pad/o_down"));
    button(engine, r, "pad_triangle", {240, 176}, find("ui/pad/triangle"))
        .add<PadTouchButton>(input::PadButton::triangle, find("ui/pad/triangle"), find("ui/pad/triangle_down"));
    button(engine, r, "pad_select", {138, 84}, find("ui/pad/select"))
        .add<PadTouchButton>(input::PadButton::select, find("ui/pad/select"), find("ui/pad/select_down"));
    button(engine, r, "pad_start", {222, 84}, find("ui/pad/start"))
        .add<PadTouchButton>(input::PadButton::start, find("ui/pad/start"), find("ui/pad/start_down"));
    // About (0.056, 0.477, 0.889, 0.492). It has to match the hole left above, or the town would
    // be drawn under the shell or short of the bezel.
    return {screenMin.x / 360, screenMin.y / 780, screenSize.x / 360, screenSize.y / 780};
}

}  // namespace felumora
