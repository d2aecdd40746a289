/*
 * Applies one-shot changes to scene objects and drives three small components through their start
 * and update hooks. Most steps resolve their object against the invoker in the call itself, guard
 * the change with a null check, and return true on both paths so that their list moves on. The two
 * bulk switches walk backwards, and the layer step recurses through the hierarchy.
 */
#include "script_ext/object_state.h"

#include <variant>

#include "platform/draw/painter.h"
#include "platform/draw/renderers.h"
#include "platform/input/input_state.h"

namespace felumora {

bool ActionOBJsSetActive::RunInstant(ObjectRef target, ActionList&, int) {
    // The switch is read again for each object found, so a source that changes during the walk can
    // give later entries another state.
    for (auto entry = targelist.rbegin(); entry != targelist.rend(); ++entry)
        if (Object* object = entry->resolve(engine(), target).get()) object->setActive(SetActive.get(engine(), target));
    return true;
}

bool ActionOBJListSetActive::RunInstant(ObjectRef target, ActionList&, int) {
    const ListVariable* list = OBJlist.name.empty() ? nullptr : OBJlist.find(engine(), target);
    if (!list) return true;
    for (const ObjectRef& entry : objectsLastToFirst(*list))
        if (Object* object = entry.get()) object->setActive(SetActive.get(engine(), target));
    return true;
}

bool ActionMySetActive::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto value = MyActive.Read(engine());
    // Only a stored bool counts: a number or text makes get_if return null, and nothing is
    // converted.
    const bool* active = value ? std::get_if<bool>(&*value) : nullptr;
    if (!active) return true;
    if (Object* object = target.resolve(engine(), invoker).get()) object->setActive(*active);
    return true;
}

namespace {

// A child that fails the activity test ends the walk on its branch, so shown objects beneath it
// keep their layer too. The starting object is set without that test.
void putOnLayer(Object& object, int layer) {
    object.setLayer(layer);
    for (Object* child : childrenOf(object))
        if (child->activeInHierarchy()) putOnLayer(*child, layer);
}

}  // namespace

bool ActionChangeLayer::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (Object* object = target.resolve(engine(), invoker).get()) putOnLayer(*object, layer);
    return true;
}

bool ActionRenameGameObject::RunInstant(ObjectRef, ActionList&, int) {
    if (Object* object = target.get()) object->setName(newName);
    return true;
}

bool ActionInstantiateToVariable::RunInstant(ObjectRef invoker, ActionList&, int) {
    const Object* original = template_.resolve(engine(), invoker).get();
    if (!original) return true;
    // The place is resolved before the copy exists, so making the copy can't affect where it goes.
    const auto place = initLocation.resolve(engine(), invoker);
    Object& copy = engine().scene().instantiate(*original);
    if (place) {
        copy.setPosition(place->position);
        copy.setRotation(place->rotation);
    }
    assignToVariable.Write(engine(), Value(copy.ref()), invoker);
    return true;
}

bool ActionsortingOrder::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (const Object* object = target.resolve(engine(), invoker).get())
        if (auto* group = object->get<SortingGroup>()) group->sortingOrder = toInt(sortingOrder.get(engine(), invoker));
    return true;
}

bool ActionTransformX::RunInstant(ObjectRef invoker, ActionList&, int) {
    Object* object = target.resolve(engine(), invoker).get();
    const auto place = position.resolve(engine(), invoker);
    if (!object || !place) return true;
    if (positionRelativity == RELATIVE::Local) {
        // The point's world x is stored unconverted. Under an unrotated, unscaled parent at x 10,
        // a point at x 4 leaves the object at world x 14.
        object->local.position.x = place->position.x;
    } else {
        glm::vec3 world = object->position();
        world.x = place->position.x;
        object->setPosition(world);
    }
    return true;
}

bool ActionChangetransparencySortAxis::RunInstant(ObjectRef, ActionList&, int) {
    if (Camera* camera = target.get()) camera->sortAxis = {0, 0, 1};
    return true;
}

void Xchildren::update() {
    const std::vector<Object*> children = childrenOf(object());
    // Adding 1 to the index, rather than subtracting 1 from the unsigned size, keeps an empty list
    // from wrapping round. With three children, 0 and 1 move out and 2 stays.
    for (std::size_t at = 0; at + 1 < children.size(); ++at) children[at]->setParent({}, true);
}

void fmc::update() {
    const auto* input = engine().service<input::InputState>();
    const ObjectRef eye = engine().scene().findWithTag("MainCamera");
    const Camera* camera = eye ? eye->get<Camera>() : nullptr;
    if (!input || !camera) return;
    constexpr float depth = 30;
    pos = glm::vec3(input->pointer(), depth);
    // The pointer is in window pixels; the camera draws on its part of the letterboxed canvas.
    const auto* painter = engine().service<Painter>();
    const Letterbox box = painter ? painter->letterbox() : Letterbox{};
    const glm::vec2 canvas(box.canvas);
    // The camera's rectangle holds fractions of the canvas. On a 1920 by 1080 canvas, a rectangle
    // at (0.5, 0) sized (0.5, 1) gives corner (960, 0) and size (960, 1080), so canvas point
    // (1440, 540) becomes (480, 540) within the view.
    const glm::vec2 corner = glm::vec2(camera->rect.x, camera->rect.y) * canvas;
    const glm::vec2 size = glm::vec2(camera->rect.z, camera->rect.w) * canvas;
    if (size.x <= 0 || size.y <= 0) return;
    object().setPosition(camera->screenToWorld(box.toCanvas(input->pointer()) - corner, size, depth));
}

void waitdestroy::start() {
    // The name links the delayed call to this body, so both strings must match. Only the component
    // is removed; its object stays.
    method("go", [this] { object().removeComponent(this); });
    invoke("go", 10);
}

}  // namespace felumora
