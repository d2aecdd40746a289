/*
 * Turns a held pointer into edits of the canvas texture and of the hex picture code in myRGBcode,
 * two copies of one picture that have to change together. Each frame, update decides whether input
 * counts, pointerHit finds the spot on the canvas, locate turns it into a pixel and prepares the
 * texture and colours, and the value of tool selects the handler. Handlers hold the code in
 * working_ during a batch of setColor calls and store it once afterwards. The undo list runs
 * before that store, while the variable still has the old picture.
 */
#include "diy/painter.h"

#include <cmath>

#include <fmt/core.h>

#include "common/numbers.h"
#include "common/text.h"
#include "field/player_movement.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/picker/file_browser.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace felumora::diy {

namespace {

// Lies between the pencil's 0 and the fill's 1, and both range tests on the tool rely on that:
// update sends it to brushAndFill, and ColorEyedropperOver counts it with the pencil. Comparing
// with == works because the same constant is assigned.
constexpr float brushTool = 0.1f;

/// A paint colour as the picture keeps it: 8 bits a channel, always opaque.
Pixel opaque(Color colour) {
    // Clamping comes first so that the rounded value fits in 8 bits: 0.5 gives 127.5 and is kept
    // as 128, and 1.7 gives 255.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(roundToInt(clamp01(v) * 255)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}

Color toColor(Pixel p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

/// Two colours are the same paint when the picture code would store the same digits for them.
bool samePaint(Color a, Color b) {
    // Comparing after rounding makes 0.5 and 0.501 equal, since both become 128; comparing the
    // floats would report a change that the code cannot hold.
    const Pixel x = opaque(a), y = opaque(b);
    return x.r == y.r && x.g == y.g && x.b == y.b;
}

bool onPicture(int x, int y) {
    return x >= 0 && y >= 0 && x < pictureSide && y < pictureSide;
}

/// Every pixel of the line from one pixel to another, both ends included, so that a fast stroke leaves no gaps.
std::vector<glm::ivec2> lineBetween(glm::ivec2 from, glm::ivec2 to) {
    std::vector<glm::ivec2> line;
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    // Bresenham's line, with dy kept negative so that one error term serves both axes. From (0,0)
    // to (3,1) the error starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    for (glm::ivec2 at = from;;) {
        line.push_back(at);
        // Tested after the push and before the step, so a line from a pixel to itself yields that
        // one pixel.
        if (at == to) break;
        const int twice = 2 * error;
        if (twice >= dy) error += dy, at.x += sx;
        if (twice <= dx) error += dx, at.y += sy;
    }
    return line;
}

bool primaryHeld(const input::InputState& input) {
    // A touch in its ended phase no longer counts as held; primaryReleased looks for just that
    // phase.
    for (const auto& touch : input.touches())
        if (touch.phase != input::TouchPhase::ended) return true;
    return input.held(input::KeyCode::mouse0);
}

bool primaryReleased(const input::InputState& input) {
    for (const auto& touch : input.touches())
        if (touch.phase == input::TouchPhase::ended) return true;
    return input.released(input::KeyCode::mouse0);
}

}  // namespace

DIY_CardPainter::DIY_CardPainter() = default;

void DIY_CardPainter::awake() {
    // The studio's buttons reach the painter by these names.
    const std::pair<const char*, void (DIY_CardPainter::*)()> operations[] = {
        {"DiYTool_0", &DIY_CardPainter::DiYTool_0},
        {"ChangeTool0", &DIY_CardPainter::ChangeTool0},
        {"DiYTool_1", &DIY_CardPainter::DiYTool_1},
        {"DiYTool_2", &DIY_CardPainter::DiYTool_2},
        {"DiYTool_2OFF", &DIY_CardPainter::DiYTool_2OFF},
        {"DiYTool_Clear", &DIY_CardPainter::DiYTool_Clear},
        {"DiYTool_CanPcheck", &DIY_CardPainter::DiYTool_CanPcheck},
        {"setPaintLockON", &DIY_CardPainter::setPaintLockON},
        {"DiYTool_MOVE_Y2", &DIY_CardPainter::DiYTool_MOVE_Y2},
        {"DiYTool_MOVE_Y8", &DIY_CardPainter::DiYTool_MOVE_Y8},
        {"DiYTool_MOVE_X4", &DIY_CardPainter::DiYTool_MOVE_X4},
        {"DiYTool_MOVE_X6", &DIY_CardPainter::DiYTool_MOVE_X6},
        {"DiYTool_MIRROR_1", &DIY_CardPainter::DiYTool_MIRROR_1},
        {"DiYTool_MIRROR_3", &DIY_CardPainter::DiYTool_MIRROR_3},
        {"DiYTool_MIRROR_5", &DIY_CardPainter::DiYTool_MIRROR_5},
        {"DiYTool_MIRROR_7", &DIY_CardPainter::DiYTool_MIRROR_7},
        {"IDcardiconDIY_ON", &DIY_CardPainter::IDcardiconDIY_ON},
        {"IDcardiconDIY_OFF", &DIY_CardPainter::IDcardiconDIY_OFF},
        {"CloseFileDialog", &DIY_CardPainter::CloseFileDialog},
        {"DiYTool_loadimg", &DIY_CardPainter::DiYTool_loadimg},
    };
    // The table is local to this call, so each lambda copies its member pointer.
    for (const auto& [name, operation] : operations) method(name, [this, operation] { (this->*operation)(); });
}

bool DIY_CardPainter::owns(PainterTool which) const {
    const PlayerMovement* player = plm.get();
    // Whatever cannot be determined counts as owned: no player, an index past the player's list,
    // or a variable that cannot be read. Only a stored number of 0 or less withholds the tool.
    if (!player) return true;
    const auto index = static_cast<std::size_t>(which);
    if (index >= player->diyitem_has_page2.size()) return true;
    const auto owned = player->diyitem_has_page2[index].Read(engine());
    return !owned || asNumber(*owned) > 0;
}

void DIY_CardPainter::run(const ComponentRef<ActionList>& list) const {
    if (auto* actions = list.get()) actions->Run();
}

std::string DIY_CardPainter::storedCode() const {
    const auto value = myRGBcode.Read(engine());
    return value ? asText(*value) : std::string();
}

void DIY_CardPainter::store(const std::string& code) {
    myRGBcode.Write(engine(), Value(code));
}

TextureRef DIY_CardPainter::freshTexture() {
    Object* canvas = go.get();
    auto* renderer = canvas ? canvas->get<Renderer>() : nullptr;
    if (!renderer) return nullptr;
    const auto current = renderer->drawMaterial();
    if (!current || !current->mainTexture()) return nullptr;
    rend = renderer;
    // Painting goes into a copy that then replaces the material's texture, so the texture shown
    // before stays unchanged. As locate calls this each time, tex should not be held on to across
    // frames.
    tex = current->mainTexture()->copy();
    renderer->material()->setMainTexture(tex);
    return tex;
}

// ---- Tools ----

void DIY_CardPainter::DiYTool_0() {
    if (tool == 0) return;
    // brushsize survives a switch to another tool, so returning here brings back the big brush
    // when it is 4 and the pencil otherwise.
    tool = brushsize == 4 ? brushTool : 0;
    run(tool0);
}

void DIY_CardPainter::ChangeTool0() {
    const auto show = [](const ComponentRef<ui::Image>& image, const SpriteRef& sprite) {
        if (auto* shown = image.get()) shown->sprite = sprite;
    };
    // Toggles between pencil and big brush, keeping tool and brushsize in step; with fill or
    // eyedropper active neither branch applies.
    if (tool == 0) {
        tool = brushTool;
        brushsize = 4;
        show(brushimg, brushimg01);
        show(brushCimg, brushCimg01);
    } else if (tool == brushTool) {
        tool = 0;
        brushsize = 1;
        show(brushimg, brushimg0);
        show(brushCimg, brushCimg0);
    }
}

void DIY_CardPainter::DiYTool_1() {
    if (tool == 1) return;
    tool = 1;
    run(tool1);
}

void DIY_CardPainter::DiYTool_2() {
    // Without this return a second call would save 2 in oldtool, and ColorEyedropperOver would
    // find no tool to go back to.
    if (tool == 2) return;
    oldtool = tool;
    if (auto* preview = tool2_EyedropperColor.get()) preview->color = Color::clear();
    tool = 2;
    run(tool2);
}

void DIY_CardPainter::DiYTool_2OFF() {
    if (paintBusy || tool != 2) return;
    // Stops a second routine from starting and keeps update from painting until
    // ColorEyedropperOver clears it.
    paintBusy = true;
    run(tool2_Eyedropper);
    startRoutine(ColorEyedropperOver());
}

FrameRoutine DIY_CardPainter::ColorEyedropperOver() {
    co_await seconds(0.075f);
    if (oldtool >= 0 && oldtool < 1) {
        tool = oldtool;
        run(tool0);
    } else if (oldtool == 1) {
        tool = 1;
        run(tool1);
    }
    paintBusy = false;
}

// ---- Each frame ----

bool DIY_CardPainter::pointerHit() {
    const auto* input = engine().service<input::InputState>();
    const Camera* camera = mcamera.get();
    const BoxCollider3D* collider = coll.get();
    if (!input || !camera || !collider) return false;
    // The pointer is in window pixels; the camera draws on its part of the letterboxed canvas.
    const auto* screen = engine().service<Painter>();
    const Letterbox box = screen ? screen->letterbox() : Letterbox{};
    const glm::vec2 canvas(box.canvas);
    // The camera's rect is in fractions of the canvas. On a 1000 x 600 canvas, a rect of (0.5, 0,
    // 0.5, 1) has its corner at (500, 0) and size 500 x 600, so a pointer at x 750 is passed to
    // the ray as 250.
    const glm::vec2 corner = glm::vec2(camera->rect.x, camera->rect.y) * canvas;
    const glm::vec2 size = glm::vec2(camera->rect.z, camera->rect.w) * canvas;
    if (size.x <= 0 || size.y <= 0) return false;
    const render::Ray seen = camera->ray(box.toCanvas(input->pointer()) - corner, size);
    const auto hit = collider->raycast(Ray{seen.origin, seen.direction});
    if (!hit || !hit->object || hit->object->name() != "img") return false;
    const Bounds3D bounds = collider->bounds();
    const glm::vec3 extent = bounds.size();
    // A flat collider would make the division below divide by zero.
    if (extent.x <= 0 || extent.y <= 0) return false;
    uv = {(hit->point.x - bounds.min.x) / extent.x, (hit->point.y - bounds.min.y) / extent.y};
    return true;
}

bool DIY_CardPainter::locate() {
    if (!freshTexture()) return false;
    const auto width = static_cast<float>(tex->width());
    // Both axes scale by the width, which relies on a square texture: at 16 pixels, uv (0.5, 0.25)
    // is pixel (8, 4).
    pixelX = toInt(uv.x * width);
    pixelY = toInt(uv.y * width);
    // The far edge of the canvas lies on no pixel.
    if (!onPicture(pixelX, pixelY)) return false;
    // The tools work from the values set here: oldcolor is the pixel before this frame's change,
    // and myc is the paint.
    oldcolor = getColor(pixelX, pixelY, *tex);
    myc = mycolorOBJ ? mycolorOBJ->color : Color::white();
    const Pixel paint = opaque(myc);
    rgbs = fmt::format("{:02X}{:02X}{:02X}", paint.r, paint.g, paint.b);
    return true;
}

void DIY_CardPainter::update() {
    if (auto* dialog = engine().service<picker::FileBrowserDialog>(); dialog && dialog->isOpen()) return;
    const auto* input = engine().service<input::InputState>();
    if (!input) return;
    // While locked, nothing is painted, and the frame that sees the release returns too, so the
    // press under way when the lock was set leaves no mark.
    if (paintLock) {
        if (primaryReleased(*input)) paintLock = false;
        return;
    }
    if (!primaryHeld(*input)) {
        // Letting go ends the stroke: the next press starts without a line from the old pixel and
        // may keep a new undo step.
        lastPixel_.reset();
        strokeKept_ = false;
        return;
    }
    if (paintBusy) return;
    // A stroke that leaves the canvas goes on where it comes back, without a line across the gap.
    const auto from = std::exchange(lastPixel_, std::nullopt);
    if (!pointerHit() || !locate()) return;
    lastPixel_ = glm::ivec2(pixelX, pixelY);
    if (tool > 0 && tool < 2)
        brushAndFill(from);
    else
        pencilAndEyedropper(from);
}

void DIY_CardPainter::keepStroke() {
    // One undo step covers the whole stroke, however many pixels or frames it takes.
    if (strokeKept_) return;
    strokeKept_ = true;
    run(tool0_GOundo_Check);
}

void DIY_CardPainter::paintPixel(int x, int y) {
    // Returning before keepStroke means that a stroke over its own colour adds no undo step.
    if (samePaint(getColor(x, y, *tex), myc)) return;
    keepStroke();
    setColor(x, y, myc, *tex);
}

void DIY_CardPainter::pencilAndEyedropper(std::optional<glm::ivec2> from) {
    const glm::ivec2 at(pixelX, pixelY);
    if (tool == 0) {
        // While working_ is set, setColor edits it and leaves the variable alone, so keepStroke
        // still finds the picture from before the stroke there.
        working_ = text::toUtf16(storedCode());
        for (const glm::ivec2 p : lineBetween(from.value_or(at), at)) paintPixel(p.x, p.y);
        tex->apply();
        store(text::toUtf8(*std::exchange(working_, std::nullopt)));
    }
    if (tool == 2) {
        // A colour unlike the current paint goes to the picker, and one that matches it goes to
        // the preview image; the action list runs either way.
        if (!samePaint(oldcolor, myc)) {
            if (auto* widget = Swatch ? Swatch->picker.get() : nullptr) widget->setCurrentColor(oldcolor);
        } else if (auto* preview = tool2_EyedropperColor.get()) {
            preview->color = oldcolor;
        }
        run(tool2_Eyedropper);
    }
}

void DIY_CardPainter::brushAndFill(std::optional<glm::ivec2> from) {
    if (!samePaint(oldcolor, myc) && tool == 1) {
        // The undo list has to run before FloodFill stores the new code. Holding the pointer still
        // does not fill again, because locate then reads the new colour as oldcolor.
        run(codeGOundo);
        FloodFill();
    }
    if (tool == brushTool) {
        const glm::ivec2 at(pixelX, pixelY);
        for (const glm::ivec2 p : lineBetween(from.value_or(at), at)) brushAt(p.x, p.y);
        pixelX = at.x, pixelY = at.y;
    }
}

void DIY_CardPainter::brushAt(int x, int y) {
    pixelX = x, pixelY = y;
    BigBrush();
}

// ---- Pixels ----

Color DIY_CardPainter::getColor(int x, int y, const render::Texture& texture) const {
    return toColor(texture.pixel(x, y));
}

void DIY_CardPainter::setColor(int x, int y, Color colour, render::Texture& texture) {
    const Pixel paint = opaque(colour);
    texture.setPixel(x, y, paint);
    const std::string digits = fmt::format("{:02X}{:02X}{:02X}", paint.r, paint.g, paint.b);
    // A call outside a batch loads and stores the code itself; inside one it only edits the shared
    // copy, which saves a conversion and a write per pixel. The texture's apply is left to the
    // caller in both cases.
    const bool ownCopy = !working_;
    if (ownCopy) working_ = text::toUtf16(storedCode());
    // A cell past the end of a short code is left alone: the text is not stretched to reach it.
    const auto start = static_cast<std::size_t>(cellStart(x, y));
    if (start + cellLength <= working_->size()) working_->replace(start, cellLength, text::toUtf16(digits));
    if (ownCopy) store(text::toUtf8(*std::exchange(working_, std::nullopt)));
}

void DIY_CardPainter::FloodFill() {
    // Painted pixels stop matching the old colour, and that is what ends the loop below; with
    // equal colours they would go on matching and it would never finish.
    if (samePaint(oldcolor, myc) || !tex) return;
    const Pixel old = opaque(oldcolor);
    const auto isOld = [&](int x, int y) {
        const Pixel p = tex->pixel(x, y);
        return p.r == old.r && p.g == old.g && p.b == old.b;
    };
    working_ = text::toUtf16(storedCode());
    // The two stacks hold one coordinate each of the same pixel, so they must be pushed and popped
    // together. A pixel may be pushed twice before it is painted, which merely paints it again.
    stackX.push(pixelX);
    stackY.push(pixelY);
    while (!stackX.empty()) {
        const int x = stackX.top(), y = stackY.top();
        stackX.pop();
        stackY.pop();
        setColor(x, y, myc, *tex);
        for (const glm::ivec2 next : {glm::ivec2(x, y + 1), {x, y - 1}, {x + 1, y}, {x - 1, y}})
            if (onPicture(next.x, next.y) && isOld(next.x, next.y)) {
                stackX.push(next.x);
                stackY.push(next.y);
            }
    }
    tex->apply();
    store(text::toUtf8(*std::exchange(working_, std::nullopt)));
}

void DIY_CardPainter::BigBrush() {
    if (!tex) return;
    const int x = pixelX, y = pixelY;
    // The brush covers 2 x 2 pixels towards the lower coordinates and turns round at 0 to stay on
    // the picture: at (5, 0) it covers (4, 0), (5, 1), (4, 1) and (5, 0).
    const int nx = x == 0 ? x + 1 : x - 1, ny = y == 0 ? y + 1 : y - 1;
    const glm::ivec2 covered[] = {{nx, y}, {x, ny}, {nx, ny}, {x, y}};
    // A first pass only looks for a difference, so that the undo step is kept before any pixel
    // changes and not at all when none would.
    bool changes = false;
    for (const glm::ivec2 p : covered) changes |= onPicture(p.x, p.y) && !samePaint(getColor(p.x, p.y, *tex), myc);
    if (!changes) return;
    keepStroke();
    working_ = text::toUtf16(storedCode());
    for (const glm::ivec2 p : covered)
        if (onPicture(p.x, p.y) && !samePaint(getColor(p.x, p.y, *tex), myc)) setColor(p.x, p.y, myc, *tex);
    tex->apply();
    store(text::toUtf8(*std::exchange(working_, std::nullopt)));
}

}  // namespace felumora::diy
