/*
 * Answers yes-or-no questions about scene objects for condition lists. A test looks up its object
 * through the engine, then reads one fact, such as a sprite, a tag, a component or a distance.
 * Lookups can come back empty, so the pointer is checked before anything is read through it. Some
 * tests keep the object and answer in fields; for the renderer and the sound source, the kept
 * value also steers later tests.
 */
#include "script_ext/object_conditions.h"

#include <glm/geometric.hpp>

#include "common/numbers.h"
#include "common/text.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "script_ext/object_queries.h"

namespace felumora {

bool showsFacing(const SpriteRenderer* renderer, const std::string& facing) {
    if (!renderer || !renderer->sprite || renderer->sprite->name.empty()) return false;
    const std::string& name = renderer->sprite->name;
    // Only the last character counts: "walk_4" gives "4", and a facing of two characters never
    // matches. The check for an empty name keeps length minus one a valid start.
    return text::substring(name, text::length(name) - 1) == facing;
}

namespace {

const SpriteRenderer* spriteRendererOf(Engine& engine, const TargetObject& target, ObjectRef invoker) {
    const Object* object = target.resolve(engine, invoker).get();
    return object ? object->get<SpriteRenderer>() : nullptr;
}

}  // namespace

bool ConditionSpriteName::Test(ObjectRef target) {
    return showsFacing(spriteRendererOf(engine(), targetGameObject, target), spritename);
}

bool ConditionMySpriteEqualSprite::Test(ObjectRef target) {
    const SpriteRenderer* renderer = spriteRendererOf(engine(), targetGameObject, target);
    return renderer && renderer->sprite == mysp;
}

bool ConditionNotTexXY::Test(ObjectRef invoker) {
    const Object* object = target.resolve(engine(), invoker).get();
    if (!object) return false;
    // A renderer already held is used even if the target now resolves to another object.
    if (!render) render = object->get<Renderer>();
    const Renderer* renderer = render.get();
    if (!renderer) return false;
    const auto material = renderer->drawMaterial();
    // No material counts as offset (0, 0), so it can still match a wanted offset of zero.
    const glm::vec2 shown = material ? material->mainTextureOffset() : glm::vec2(0, 0);
    const glm::vec2 wanted = offset.get(engine(), invoker);
    if (equal) return approximately(shown.x, wanted.x) && approximately(shown.y, wanted.y);
    return shown.x != wanted.x || shown.y != wanted.y;
}

bool ConditionAudioSourceIsPlaying::Test() {
    // Once the flag is set the source is no longer read, so losing it does not change the answer.
    if (!isPlaying)
        if (const AudioSource* source = audioSource.get(); source && source->isPlaying()) isPlaying = true;
    return isPlaying;
}

bool ConditionDistance::Test(ObjectRef target) {
    const Object* a = objectA.resolve(engine(), target).get();
    const Object* b = objectB.resolve(engine(), target).get();
    if (!a || !b) return false;
    const float apart = glm::distance(a->position(), b->position());
    const float wanted = distance.get(engine(), target);
    switch (compare) {
        case Compare::Equals:
            return approximately(apart, wanted);
        case Compare::IsDifferent:
            return !approximately(apart, wanted);
        case Compare::GreaterThan:
            return apart > wanted;
        case Compare::LessThan:
            return apart < wanted;
    }
    return false;
}

bool ConditionNotTag::Test(ObjectRef target) {
    const Object* object = targetGameObject.resolve(engine(), target).get();
    return !object || !object->compareTag(conditionTag);
}

bool ConditionParentCheck::Test(ObjectRef target) {
    ParentCheck_obj = ParentCheckOBJ.resolve(engine(), target);
    const Object* object = ParentCheck_obj.get();
    // childrenOf leaves out references to objects that are gone, so an object with only such
    // children answers no.
    return object && !childrenOf(*object).empty();
}

bool ConditionIsGameObjectActive::Test(ObjectRef target) {
    GO = gameObjectToCheck.get(engine(), target);
    const Object* object = GO.get();
    satisfied =
        object && (basisOfCheck == TypeOfActive::ActiveAsSelfOnly ? object->activeSelf() : object->activeInHierarchy());
    return satisfied;
}

bool ConditionIsComponentInGameObject::Test(ObjectRef target) {
    GO = gameObjectToCheck.get(engine(), target);
    compStr = stringOfComponentToCheck.get(engine(), target);
    const Object* object = GO.get();
    // Storing null for a missing object drops the component an earlier test found, which would
    // otherwise decide the answer below.
    compo = object ? findComponent(*object, compStr) : nullptr;
    satisfied = compo.get() != nullptr;
    return satisfied;
}

bool ConditionIsLVComponentInGameObject::Test(ObjectRef) {
    GO = gameObjectToCheck.get(engine());
    const Object* object = GO.get();
    satisfied = object && ownListVariable(*object);
    return satisfied;
}

bool ConditionIsNotVariableGameObject::Test(ObjectRef target) {
    const auto held = variable.Read(engine(), target);
    if (!held) return false;
    // Pointers are compared, so an empty variable and an unresolved compareTo count as the same
    // and answer no.
    return asObject(*held).get() != compareTo.resolve(engine(), target).get();
}

}  // namespace felumora
