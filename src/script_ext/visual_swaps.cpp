/*
 * Applies script steps to sprites, particles, materials, meshes, texts and animators, and swings
 * one text's colour every frame. A step's RunInstant typically resolves its target for the
 * invoker, finds the component there, writes the new value and returns whether the step is done.
 * The two fades work in RunOverFrames instead: they note a start time, write once per pass and
 * yield until the time is over. Targets may be missing or may go while a fade runs, so each lookup
 * is checked before it is written to.
 */
#include "script_ext/visual_swaps.h"

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "platform/animation/animator.h"
#include "platform/draw/particles.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"

namespace felumora {

namespace {

// Gives null both for a target that resolves to no object and for an object without the component,
// so callers need a single check.
template <class T>
T* componentOf(Engine& engine, const TargetObject& target, ObjectRef invoker) {
    const Object* object = target.resolve(engine, invoker).get();
    return object ? object->get<T>() : nullptr;
}

Renderer* rendererOf(Engine& engine, const TargetObject& target, ObjectRef invoker) {
    return componentOf<Renderer>(engine, target, invoker);
}

/// Changes the main texture offset of the target renderer's own material copy.
template <class Change>
void moveOffset(Engine& engine, const TargetObject& target, ObjectRef invoker, Change&& change) {
    if (Renderer* renderer = rendererOf(engine, target, invoker)) {
        // The offset is read from the same copy it is written to, so repeated steps build on each
        // other.
        const MaterialRef own = renderer->material();
        own->setMainTextureOffset(change(own->mainTextureOffset()));
    }
}

/// Puts the material on the renderer unless it shows it already; true when it changed.
bool wear(MeshRenderer& renderer, const MaterialRef& material) {
    if (renderer.drawMaterial() == material) return false;
    renderer.setMaterial(material);
    return true;
}

/// Each renderer to fade, looked up once when the fade starts.
std::vector<ComponentRef<Renderer>> renderersToFade(Object& object, bool withChildren) {
    std::vector<ComponentRef<Renderer>> found;
    if (withChildren) {
        // Among children only active and enabled renderers are taken; without children the
        // object's own renderer is taken even when it is disabled.
        for (Renderer* renderer : object.getAllInChildren<Renderer>())
            if (renderer->isActiveAndEnabled()) found.emplace_back(renderer);
    } else if (Renderer* own = object.get<Renderer>()) {
        found.emplace_back(own);
    }
    return found;
}

}  // namespace

bool ActionMyChangeColor::RunInstant(ObjectRef invoker, ActionList&, int) {
    // False leaves the work to RunOverFrames; a duration of zero or less is finished here.
    if (duration > 0) return false;
    if (SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = color.get(engine(), invoker);
    return true;
}

FrameRoutine ActionMyChangeColor::RunOverFrames(ObjectRef invoker, ActionList&, int) {
    if (!spriteRenderer) {
        co_yield 0;
        co_return;
    }
    // Both ends are read once, so a colour source that changes during the fade has no effect, and
    // blending from a fixed start makes the fade even.
    const Color start = spriteRenderer->color, end = color.get(engine(), invoker);
    const float length = duration;
    const double began = engine().clock().unscaledTime();
    bool waited = false;
    for (;;) {
        // A zero length counts as over at once, so no frame divides by it.
        const float elapsed = static_cast<float>(engine().clock().unscaledTime() - began);
        // The end needs a share above 1. With a length of 2, a pass at 1 second blends by 0.5, one
        // at exactly 2 blends by 1, and the first one after that writes the end colour and stops.
        const bool over = length > 0 ? elapsed / length > 1 : true;
        SpriteRenderer* sprite = spriteRenderer.get();
        // The sprite can be destroyed between two frames, so it is fetched again on each pass.
        if (!sprite) break;
        if (over) {
            sprite->color = end;
            break;
        }
        sprite->color = blend(start, end, elapsed / length);
        co_yield 0;  // the frame's wait; the last one is the step's jump
        waited = true;
    }
    // The last yield carries the step's jump, so a run that ended on its first pass must still
    // yield once.
    if (!waited) co_yield 0;
}

FrameRoutine ActionMaterialTransitionValue::RunOverFrames(ObjectRef invoker, ActionList&, int) {
    Object* object = targetObject.resolve(engine(), invoker).get();
    if (!object) {
        co_yield 0;
        co_return;
    }
    // The list holds references, not raw pointers, so a renderer that goes during the fade is
    // skipped below. Children added later are not faded.
    const auto renderers = renderersToFade(*object, applyToChildObjects);
    const double began = engine().clock().time();
    bool waited = false;
    for (;;) {
        const float elapsed = static_cast<float>(engine().clock().time() - began);
        if (!(elapsed <= duration)) break;
        const float t = progress(elapsed, duration);
        for (const auto& renderer : renderers) {
            Renderer* alive = renderer.get();
            // The drawn material is asked first, so a renderer without this property is passed
            // over before its own copy is requested.
            if (!alive || !alive->drawMaterial() || !alive->drawMaterial()->has(propertyName)) continue;
            const MaterialRef own = alive->material();
            // The target is read anew on every pass, and each pass starts from the value the last
            // one left. From 0 toward 1 with shares 0.25, 0.5 and 0.75 the value goes 0.25, 0.625,
            // 0.906, ahead of an even fade.
            if (propertyValueType == ValueType::Float) {
                if (const auto now = own->floatProperty(propertyName))
                    own->set(propertyName, *now + (number.get(engine(), invoker) - *now) * t);
            } else if (const auto now = own->colorProperty(propertyName)) {
                own->set(propertyName, blend(*now, color.get(engine(), invoker), t));
            }
        }
        co_yield 0;
        waited = true;
    }
    if (!waited) co_yield 0;
}

bool ActionMyChangeTgtColor::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (auto* sprite = componentOf<SpriteRenderer>(engine(), spriteRendererTGT, invoker))
        sprite->color = color.get(engine(), invoker);
    return true;
}

bool ActionMyChangeFXColor::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (auto* particles = componentOf<ParticleSystem>(engine(), FXobj, invoker))
        particles->startColor = FXgoC.get(engine(), invoker);
    return true;
}

bool ActionMyChangeTexture::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (auto* sprite = componentOf<SpriteRenderer>(engine(), target, invoker)) sprite->sprite = mysprite;
    return true;
}

bool ActionMyChangeMaterial::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (auto* renderer = componentOf<MeshRenderer>(engine(), target, invoker)) renderer->setMaterial(myMtr);
    return true;
}

bool ActionMyChangeMesh::RunInstant(ObjectRef invoker, ActionList&, int) {
    auto* filter = componentOf<MeshFilter>(engine(), changeMesh_obj, invoker);
    if (!filter) return false;
    filter->mesh = gogoMesh;
    return true;
}

bool ActionMyCheckChangeMaterial::RunInstant(ObjectRef invoker, ActionList&, int) {
    auto* renderer = componentOf<MeshRenderer>(engine(), mtrChangetarget, invoker);
    // False has two causes here: no renderer, or the material is already on it.
    return renderer && wear(*renderer, GOmat);
}

bool ActionMyCheckChangeMesh::RunInstant(ObjectRef invoker, ActionList&, int) {
    auto* text = componentOf<MeshFilter>(engine(), card_text, invoker);
    auto* type = componentOf<MeshFilter>(engine(), cardt_tp, invoker);
    auto* back = componentOf<MeshFilter>(engine(), card_bk, invoker);
    // All parts are found before the first is written, so a card never ends up with only some of
    // its new meshes.
    if (!text || !type || !back) return false;
    text->mesh = Mesh_text;
    type->mesh = Mesh_type;
    back->mesh = Mesh_back;
    return true;
}

bool ActionMyCheckChangeCardmat::RunInstant(ObjectRef invoker, ActionList&, int) {
    auto* image = componentOf<MeshRenderer>(engine(), changeMat_img, invoker);
    auto* text = componentOf<MeshRenderer>(engine(), changeMat_text, invoker);
    auto* type = componentOf<MeshRenderer>(engine(), changeMat_tp, invoker);
    auto* back = componentOf<MeshRenderer>(engine(), changeMat_bk, invoker);
    if (!image || !text || !type || !back) return false;
    // The results of `wear` are dropped: the step is done even if all four parts already showed
    // their materials.
    wear(*image, Mat_img);
    wear(*text, Mat_text);
    wear(*type, Mat_type);
    wear(*back, Mat_text);
    return true;
}

bool ActionMaterialTexture2D::RunInstant(ObjectRef, ActionList&, int) {
    // This writes to the given material itself, not to a renderer's copy, so everything that draws
    // with it changes.
    if (!material) return true;
    TextureRef picture = texture.get(engine());
    if (property == "_MainTex")
        material->setMainTexture(std::move(picture));
    else
        material->set(property, std::move(picture));
    return true;
}

bool ActionMaterialmainTexture::RunInstant(ObjectRef, ActionList&, int) {
    if (material) material->setMainTexture(textures);
    return true;
}

bool ActionChangeTextureOffset::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (Renderer* renderer = rendererOf(engine(), target, invoker)) {
        const MaterialRef own = renderer->material();
        // Scale and offset are replaced, not added to, so running the step twice gives the same
        // look.
        own->setMainTextureScale(scale.get(engine(), invoker));
        own->setMainTextureOffset(offset.get(engine(), invoker));
    }
    return true;
}

bool ActionChangeTextureOffsetCOPY::RunInstant(ObjectRef invoker, ActionList&, int) {
    const Object* source = from.resolve(engine(), invoker).get();
    const Object* destination = target.resolve(engine(), invoker).get();
    // A missing object reports not done, while a missing renderer or material further down counts
    // as done.
    if (!source || !destination) return false;
    const Renderer* original = source->get<Renderer>();
    Renderer* copy = destination->get<Renderer>();
    // The source is only read, through the material it draws with; just the destination is asked
    // for its own copy.
    const MaterialRef shown = original ? original->drawMaterial() : nullptr;
    if (!shown || !copy) return true;
    const MaterialRef own = copy->material();
    own->setMainTextureScale(shown->mainTextureScale());
    own->setMainTextureOffset(shown->mainTextureOffset());
    return true;
}

bool ActionChangeTextureOffsetX::RunInstant(ObjectRef invoker, ActionList&, int) {
    // Adds to both parts of the offset. With (0.1, 0) three runs from (0, 0) end near (0.3, 0).
    moveOffset(engine(), TextureOffsetXtarget, invoker, [&](glm::vec2 at) { return at + offsetXY; });
    return true;
}

bool ActionChangeTextureOffsetXminus::RunInstant(ObjectRef invoker, ActionList&, int) {
    moveOffset(engine(), target, invoker, [&](glm::vec2 at) { return at - offsetXY; });
    return true;
}

bool ActionChangeTextureOffsetYminus::RunInstant(ObjectRef invoker, ActionList&, int) {
    // Both x and y move, whichever sign is chosen: (0.5, 0.5) with (0.1, 0.2) becomes (0.4, 0.3)
    // or (0.6, 0.7).
    moveOffset(engine(), target, invoker, [&](glm::vec2 at) { return isminus ? at - offsetXY : at + offsetXY; });
    return true;
}

bool ActionChangeTextureOffsetY::RunInstant(ObjectRef invoker, ActionList&, int) {
    moveOffset(engine(), target, invoker, [&](glm::vec2 at) { return glm::vec2(at.x, myY.constant); });
    return true;
}

bool ActionMyChangeTextListColor::RunInstant(ObjectRef, ActionList&, int) {
    if (ChangeTextColor_textList.empty()) return false;
    // This keeps index `i` inside the colour list below. Three texts with two colours change
    // nothing, unless all share one colour. A text that is gone still counts and keeps its place.
    if (!isAllChangetextListColor && ChangeTextColor_textList.size() != ChangeTextColorList.size()) return false;
    for (std::size_t i = 0; i < ChangeTextColor_textList.size(); ++i)
        if (ui::Text* text = ChangeTextColor_textList[i].get())
            text->color = isAllChangetextListColor ? AllChangetextListColor : ChangeTextColorList[i];
    return true;
}

bool ActionMyChangeTextListcount::RunInstant(ObjectRef invoker, ActionList&, int) {
    ui::Text* shown = text.get();
    const ListVariable* list = mylistVariable.name.empty() ? nullptr : mylistVariable.find(engine(), invoker);
    if (!shown || !list) return false;
    myListcount = std::to_string(list->count());
    shown->text = myListcount;
    return true;
}

bool MyActionAnimate::RunInstant(ObjectRef invoker, ActionList&, int) {
    const Object* object = animator.resolve(engine(), invoker).get();
    // An object that is itself switched off is left alone, and the step still counts as done.
    Animator* playing = object && object->activeSelf() ? object->get<Animator>() : nullptr;
    if (!playing) return true;
    switch (parameterType) {
        case ParameterType::Float: {
            const auto value = parameterFloatV.Read(engine(), invoker);
            // A variable that cannot be read, or holds something other than a float, leaves the
            // parameter as it was.
            if (const float* x = value ? std::get_if<float>(&*value) : nullptr) playing->setFloat(parameterName, *x);
            break;
        }
        case ParameterType::Int:
            playing->setInteger(parameterName, parameterInteger);
            break;
        case ParameterType::Bool:
            playing->setBool(parameterName, parameterBool);
            break;
        case ParameterType::Trigger:
            playing->setTrigger(parameterName);
            break;
    }
    return true;
}

namespace {

/// 0 to 1 and back to 0 every two units of `t`.
float pingPong(double t) {
    // Brings `t` into 0 up to 2, then measures the distance from the peak at 1. For 3.25 the rest
    // is 1.25 and the result 0.75; for 2.5 it is 0.5 and 0.5.
    const double within = t - std::floor(t / 2) * 2;
    return static_cast<float>(1 - std::fabs(within - 1));
}

}  // namespace

void TextColor::start() {
    myText = object().get<ui::Text>();
    if (ui::Text* text = myText.get()) text->color = from;
}

void TextColor::update() {
    ui::Text* text = myText.get();
    if (!text) return;
    // Written as a negation so that a NaN duration also ends here, and the division below never
    // sees zero.
    if (!(switchDuration > 0)) {
        text->color = to;  // no swing to make: the far colour at once
        return;
    }
    // The phase comes from the game clock, not from the start of this component, so texts with
    // equal durations swing together. With a duration of 2, time 3 gives 1.5 and thus the halfway
    // colour.
    text->color = blend(from, to, pingPong(engine().clock().time() / switchDuration));
}

}  // namespace felumora
