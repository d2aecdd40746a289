#include "battle/aiming.h"

#include <optional>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "platform/draw/camera.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/runtime/world_picker.h"
#include "platform/ui/event_system.h"

namespace felumora::battle {
namespace {

/// Where the pointer falls on the main camera's picture.
struct PointerView {
    const Camera* camera = nullptr;
    glm::vec2 point{0, 0}, picture{0, 0};
};

Letterbox screenOf(Engine& engine) {
    if (const auto* events = engine.service<ui::EventSystem>()) return events->screen();
    if (const auto* painter = engine.service<Painter>()) return painter->letterbox();
    return {};
}

std::optional<PointerView> pointerView(Engine& engine) {
    const auto* input = engine.service<input::InputState>();
    const ObjectRef eye = engine.scene().findWithTag("MainCamera");
    const Camera* camera = eye ? eye->get<Camera>() : nullptr;
    if (!input || !camera) return std::nullopt;
    // The pointer is in window pixels; the camera draws on its own part of the letterboxed canvas.
    const Letterbox box = screenOf(engine);
    const glm::vec2 canvas(box.canvas);
    const glm::vec2 corner = glm::vec2(camera->rect.x, camera->rect.y) * canvas;
    const glm::vec2 picture = glm::vec2(camera->rect.z, camera->rect.w) * canvas;
    if (picture.x <= 0 || picture.y <= 0) return std::nullopt;
    return PointerView{camera, box.toCanvas(input->pointer()) - corner, picture};
}

/// The first object that the pointer's ray meets: the topmost interface graphic that catches the pointer, or else
/// the nearest object of the world that the main camera sees.
ObjectRef underPointer(Engine& engine) {
    const auto* events = engine.service<ui::EventSystem>();
    const auto* input = engine.service<input::InputState>();
    if (events && input) {
        const ui::Hit hit = events->raycast(events->screen().toCanvas(input->pointer()));
        if (hit.interface || events->worldPicker) return hit.object;
    }
    const auto view = pointerView(engine);
    if (!view) return {};
    return PhysicsPicker(engine).pick(*view->camera, view->point, view->picture);
}

bool isTableCard(const Object& object) {
    for (std::string_view tag : {"P1cards", "P2cards", "P1CD", "P2CD"})
        if (object.compareTag(tag)) return true;
    return false;
}

bool shown(ObjectRef object) {
    return object && object->activeSelf();
}

void swapStrip(ComponentRef<ArrowStrip>& current, ArrowStrip* strip) {
    if (ArrowStrip* old = current.get()) old->object().setActive(false);
    current = strip;
    if (strip) strip->object().setActive(true);
}

}  // namespace

bool CardDraggingIcon::open() const {
    const auto read = [this](const VariableRef& variable) { return variable.Read(engine()).value_or(Value{}); };
    return asBool(read(hint)) && !asBool(read(Busy)) && !asBool(read(HasTGT)) && asBool(read(selected)) &&
           asNumber(read(tutorial)) != 39;
}

void CardDraggingIcon::update() {
    if (!open()) return;
    const ObjectRef hit = underPointer(engine());
    const Object* under = hit.get();
    if (!under) return;
    const ObjectRef chosen = asObject(selingOBJ.Read(engine()).value_or(Value{}));
    if (PointerOBJ != hit && hit != chosen && isTableCard(*under)) {
        // Moving from one card straight to another shows the new icon without hiding the old one first.
        PointerOBJ = hit;
        if (IconON) IconON->Run(hit, {});
        return;
    }
    if (PointerOBJ != chosen && (under->compareTag("nadenade") || hit == chosen)) {
        if (mouseHoverTime >= hoverThreshold) {
            PointerOBJ = chosen;
            if (IconON_nade) IconON_nade->Run(chosen, {});
        } else {
            mouseHoverTime += engine().clock().deltaTime();
        }
        return;
    }
    if (PointerOBJ && !isTableCard(*under) && !under->compareTag("nadenade")) {
        PointerOBJ = {};
        if (IconOFF) IconOFF->Run();
    }
    mouseHoverTime = 0;
}

bool ActiondraggingIcon::RunInstant(ObjectRef, ActionList&, int) {
    if (CardDraggingIcon* icons = DingIcon.get()) icons->PointerOBJ = {};
    return true;
}

void Arrow_start::SetRenderer(ArrowStrip* strip) {
    swapStrip(arrowRenderer, strip);
}

void Arrow_start::update() {
    ArrowStrip* strip = arrowRenderer.get();
    if (!strip || !shown(arrowRendererOBJ)) return;
    const auto view = pointerView(engine());
    if (!view) return;
    strip->end = view->camera->screenToWorld(view->point, view->picture, distanceFromScreen);
    strip->start = object().position();
    strip->Rebuild();
}

void Arrow_start_AI::SetRenderer(ArrowStrip* strip) {
    swapStrip(arrowRenderer, strip);
}

void Arrow_start_AI::update() {
    ArrowStrip* strip = arrowRenderer.get();
    const Object* aim = target.get();
    if (!strip || !aim || !shown(arrowRendererOBJ)) return;
    const glm::vec3 from = object().position(), to = aim->position();
    const glm::vec3 way = to - from;
    if (glm::dot(way, way) < 1e-10f) return;  // nowhere to point: the arrow keeps its last shape
    const glm::vec3 forward = glm::normalize(way);
    glm::vec3 up(0, 1, 0);
    // Straight up or down there is no side to tell from; any other up will do.
    if (glm::length(glm::cross(up, forward)) < 1e-6f) up = {0, 0, 1};
    object().setRotation(glm::quatLookAtLH(forward, up));
    strip->start = from;
    strip->end = to;
    strip->Rebuild();
}

}  // namespace felumora::battle
