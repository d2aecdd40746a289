/*
 * Lists canvases and their graphics from back to front. Painting can follow the lists as they are,
 * while EventSystem::raycast walks them backwards to find the topmost graphic.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/engine/scene.h"

namespace felumora::ui {

std::vector<Canvas*> canvasesInOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Object* object : scene.live())
        if (object->activeInHierarchy())
            for (Canvas* canvas : object->getAll<Canvas>())
                if (canvas->enabled()) canvases.push_back(canvas);
    // The stable sort keeps canvases of equal sort order in scene order, so their stacking does
    // not change between calls.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

namespace {

void collect(const Object& object, const Canvas& root, std::vector<Graphic*>& into) {
    if (!object.activeSelf()) return;
    // An enabled nested canvas ends the walk here, or its graphics would be listed twice. A
    // disabled one does not, and its graphics join the outer canvas.
    if (const Canvas* own = object.get<Canvas>(); own && own != &root && own->enabled()) return;
    for (Graphic* graphic : object.getAll<Graphic>())
        if (graphic->enabled()) into.push_back(graphic);
    for (const ObjectRef& child : object.children())
        if (const Object* below = child.get()) collect(*below, root, into);
}

}  // namespace

std::vector<Graphic*> graphicsInOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    if (canvas.object().activeInHierarchy()) collect(canvas.object(), canvas, graphics);
    return graphics;
}

}  // namespace felumora::ui
