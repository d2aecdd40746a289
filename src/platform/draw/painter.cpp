/*
 * Composes a frame around a canvas of 360 by 780 units that is fitted into the window. World
 * cameras are painted in order of depth into an offscreen target, which is then stretched over the
 * canvas's place on the screen. For each camera painted, the renderers it sees are collected with
 * a sort key and drawn in that order through one batch. Overlays come last, in canvas units, and
 * so lie over the world. The batch and the offscreen target are kept from frame to frame.
 */
#include "platform/draw/painter.h"

#include <algorithm>
#include <tuple>

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/draw/camera.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"

namespace felumora {

// The smaller ratio decides, so the whole canvas fits. A window of 1000 by 1560 gives min(2.78, 2)
// = 2, a size of 720 by 1560 and a corner at (140, 0). Rounding down keeps the area on whole
// pixels.
glm::vec4 Letterbox::area() const {
    const float fit = std::min(float(window.x) / canvas.x, float(window.y) / canvas.y);
    const glm::vec2 size = glm::floor(glm::vec2(canvas) * fit);
    const glm::vec2 corner = glm::floor((glm::vec2(window) - size) * 0.5f);
    return {corner.x, corner.y, size.x, size.y};
}

// A point on the bars is not clamped: it lands below 0 or beyond the canvas's size. With the area
// at (140, 0) and 720 wide, x = 500 becomes 180 and x = 100 becomes -20.
glm::vec2 Letterbox::toCanvas(glm::vec2 windowPoint) const {
    const glm::vec4 a = area();
    return (windowPoint - glm::vec2(a.x, a.y)) / glm::vec2(a.z, a.w) * glm::vec2(canvas);
}

glm::vec2 Letterbox::toWindow(glm::vec2 canvasPoint) const {
    const glm::vec4 a = area();
    return glm::vec2(a.x, a.y) + canvasPoint / glm::vec2(canvas) * glm::vec2(a.z, a.w);
}

Painter::Painter(Engine& engine, render::Display& display) : engine_(engine), display_(display) {}

Letterbox Painter::letterbox() const {
    return {{360, 780}, display_.drawableSize()};
}

namespace {

struct Entry {
    // Outer key: the sorting group's, or the renderer's own. Inner key: inside the group.
    std::tuple<int, int, float, std::size_t, int, int, float, std::size_t> key;
    const Renderer* renderer;
};

// The search starts at the object itself and the nearest group wins. A group that is switched off
// is passed over, and the search goes on to the parents.
const SortingGroup* groupOf(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().get())
        if (auto* group = at->get<SortingGroup>(); group && group->isActiveAndEnabled()) return group;
    return nullptr;
}

}  // namespace

void Painter::paintCamera(const Camera& camera, render::Target& into, glm::vec2 size) {
    const glm::vec4 r = camera.rect;
    // Position and size are each rounded to whole pixels; a rectangle that comes out empty draws
    // nothing, which also keeps the aspect from dividing by zero.
    const glm::ivec4 pixels(std::lround(r.x * size.x), std::lround(r.y * size.y), std::lround(r.z * size.x),
                            std::lround(r.w * size.y));
    if (pixels.z <= 0 || pixels.w <= 0) return;
    const render::Camera view = camera.view(float(pixels.z) / float(pixels.w));
    // The camera's own picture maps onto its rectangle of the target.
    const glm::vec2 scale = glm::vec2(pixels.z, pixels.w) / size;
    // The rectangle's centre in clip space. For the right half of a target 360 wide, x is 180 and
    // the width 180: (360 + 180) / 360 - 1 = 0.5, and with a scale of 0.5 the range -1 to 1 lands
    // on 0 to 1.
    const glm::vec2 shift = (glm::vec2(pixels.x, pixels.y) * 2.0f + glm::vec2(pixels.z, pixels.w)) / size - 1.0f;
    const glm::mat4 toRect =
        glm::translate(glm::mat4(1), glm::vec3(shift, 0)) * glm::scale(glm::mat4(1), glm::vec3(scale, 1));

    std::vector<Entry> entries;
    std::size_t sequence = 0;
    const glm::vec3 eye = camera.object().position();
    for (Object* object : engine_.scene().live()) {
        if (!object->activeInHierarchy() || !camera.sees(object->layer())) continue;
        for (auto* renderer : object->getAll<Renderer>()) {
            if (!renderer->enabled()) continue;
            // Counts the renderers in scene order and ends the key, so ties keep that order from
            // frame to frame.
            ++sequence;
            // Negated in the key, so that the farthest sorts first: with the eye at z = -10, an
            // object at z = 5 has -15 and comes before one at z = 1 with -11.
            const float distance = glm::dot(object->position() - eye, camera.sortAxis);
            if (const SortingGroup* group = groupOf(*object)) {
                // All members of a group share the first four parts of the key, taken from the
                // group, and so stay together; their own layers and distances only order them
                // among themselves. The object's index keeps two groups at the same place from
                // mixing.
                const float groupDistance = glm::dot(group->object().position() - eye, camera.sortAxis);
                entries.push_back(
                    {{group->sortingLayer, group->sortingOrder, -groupDistance, group->object().ref().index() + 1,
                      renderer->sortingLayer, renderer->sortingOrder, -distance, sequence},
                     renderer});
            } else {
                // The fourth part is 0 here and the index plus one for groups, so at equal layer,
                // order and distance a lone renderer is drawn before a group.
                entries.push_back(
                    {{renderer->sortingLayer, renderer->sortingOrder, -distance, 0, 0, 0, 0, sequence}, renderer});
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

    glEnable(GL_SCISSOR_TEST);
    into.bind();
    // The scissor limits glClear as well as drawing, so a camera's background fills only its own
    // rectangle.
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    if (camera.clear) {
        const Color c = camera.background;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Applied from right to left: the world goes into the camera's full clip space first and is
    // then squeezed into its rectangle.
    batch_.begin(into, toRect * view.viewProjection());
    for (const auto& entry : entries) entry.renderer->draw(batch_, plain_);
    batch_.end();
    glDisable(GL_SCISSOR_TEST);
}

void Painter::paint() {
    render::Target& screen = display_.screen();
    const Letterbox box{{360, 780}, {screen.width(), screen.height()}};
    const glm::vec4 area = box.area();
    // Clears the whole window, so this colour is what shows around the canvas.
    screen.clear(bars);

    std::vector<const Camera*> cameras;
    for (Object* object : engine_.scene().live())
        if (object->activeInHierarchy())
            for (auto* camera : object->getAll<Camera>())
                if (camera->enabled()) cameras.push_back(camera);
    // A stable sort leaves cameras of equal depth in scene order.
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });

    // The world, at the render scale, stretched over the canvas's place with nearest sampling.
    const glm::ivec2 worldSize =
        glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(area.z, area.w) * renderScale)));
    // Made anew only when the window or the render scale changes its size in pixels.
    if (!world_ || world_->width() != worldSize.x || world_->height() != worldSize.y)
        world_ = std::make_unique<render::Target>(worldSize.x, worldSize.y);
    bool anyWorld = false;
    for (const Camera* camera : cameras)
        if (camera->world) {
            // Only the first world camera clears the target; the later ones draw over what is
            // there.
            if (!anyWorld) world_->clear({0, 0, 0, 1});
            anyWorld = true;
            paintCamera(*camera, *world_, worldSize);
        }
    const glm::mat4 windowPixels = glm::ortho(0.0f, float(screen.width()), 0.0f, float(screen.height()), -1.0f, 1.0f);
    // Without a world camera the target may still hold an older picture, so it is not drawn.
    if (anyWorld) {
        render::Quad quad;
        quad.corners = {glm::vec3(area.x, area.y, 0),
                        {area.x + area.z, area.y, 0},
                        {area.x + area.z, area.y + area.w, 0},
                        {area.x, area.y + area.w, 0}};
        batch_.begin(screen, windowPixels);
        batch_.draw(quad, worldPass ? *worldPass : plain_, world_->texture().get());
        batch_.end();
    }
    // Interface cameras draw at the window's resolution, straight onto it.
    for (const Camera* camera : cameras)
        if (!camera->world) {
            glEnable(GL_SCISSOR_TEST);
            screen.bind();
            glScissor(int(area.x), int(area.y), int(area.z), int(area.w));
            glDisable(GL_SCISSOR_TEST);
        }
    // Applied from right to left: canvas units grow to window pixels, move to the area's corner
    // and then go to clip space.
    const glm::mat4 canvasToClip = windowPixels * glm::translate(glm::mat4(1), glm::vec3(area.x, area.y, 0)) *
                                   glm::scale(glm::mat4(1), glm::vec3(box.scale(), box.scale(), 1));
    // Each overlay has a batch of its own, so a later one covers an earlier one.
    for (auto& overlay : overlays_) {
        batch_.begin(screen, canvasToClip);
        overlay(batch_, canvasToClip, box);
        batch_.end();
    }
}

// Follows the same formula as paint() does for its target, with at least one pixel each way; the
// two must change together.
glm::ivec2 Painter::worldSize() const {
    const glm::vec4 area = letterbox().area();
    return glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(area.z, area.w) * renderScale)));
}

Image Painter::picture() {
    return display_.screen().readPixels();
}

}  // namespace felumora
