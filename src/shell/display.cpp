/*
 * Sets the window size and drawing scale, smooths the world picture, and holds the frame counter,
 * the memory trim and the scan for empty component slots. The smoothing passes share one slot, the
 * painter's `worldPass`: an enabled pass puts its material there in each late update, sets the
 * parameters from the current picture size, and takes the material out when disabled.
 */
#include "shell/display.h"

#include <malloc.h>

#include <functional>

#include "common/log.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/render/display.h"
#include "script_ext/number_actions.h"

namespace felumora {

namespace {

// The world picture is drawn through these as one textured quad, so they take the sprite program's inputs.
constexpr const char* passVertex = R"(
attribute vec3 position;
attribute vec2 uv;
attribute vec4 vertexColor;
uniform mat4 viewProjection;
varying vec2 textureCoordinate;
void main() {
    textureCoordinate = uv;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Finds edges by the brightness of four neighbours half a texel away, and blurs along them only.
constexpr const char* fxaaFragment = R"(
precision mediump float;
uniform sampler2D mainTexture;
uniform vec4 _rcpFrame;
uniform vec4 _rcpFrameOpt;
varying vec2 textureCoordinate;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 at = textureCoordinate;
    vec2 half_ = _rcpFrameOpt.zw;
    float nw = luma(texture2D(mainTexture, at + vec2(-half_.x, half_.y)).rgb);
    float ne = luma(texture2D(mainTexture, at + vec2(half_.x, half_.y)).rgb);
    float sw = luma(texture2D(mainTexture, at + vec2(-half_.x, -half_.y)).rgb);
    float se = luma(texture2D(mainTexture, at + vec2(half_.x, -half_.y)).rgb);
    vec4 centre = texture2D(mainTexture, at);
    float m = luma(centre.rgb);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, -8.0, 8.0) * _rcpFrame.xy;
    vec3 a = 0.5 * (texture2D(mainTexture, at - dir * (1.0 / 6.0)).rgb + texture2D(mainTexture, at + dir * (1.0 / 6.0)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture2D(mainTexture, at - dir * 0.5).rgb + texture2D(mainTexture, at + dir * 0.5).rgb);
    float lb = luma(b);
    gl_FragColor = vec4((lb < lo || lb > hi) ? a : b, centre.a);
}
)";

// Softens only where the neighbours differ by more than the threshold, then sharpens back by the sharpness.
constexpr const char* mobileFragment = R"(
precision mediump float;
uniform sampler2D mainTexture;
uniform vec4 _texel;
uniform float _Sharpness;
uniform float _Threshold;
varying vec2 textureCoordinate;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 at = textureCoordinate;
    vec4 centre = texture2D(mainTexture, at);
    vec3 n = texture2D(mainTexture, at + vec2(0.0, _texel.y)).rgb;
    vec3 s = texture2D(mainTexture, at - vec2(0.0, _texel.y)).rgb;
    vec3 e = texture2D(mainTexture, at + vec2(_texel.x, 0.0)).rgb;
    vec3 w = texture2D(mainTexture, at - vec2(_texel.x, 0.0)).rgb;
    float contrast = max(max(luma(n), luma(s)), max(luma(e), luma(w))) - min(min(luma(n), luma(s)), min(luma(e), luma(w)));
    vec3 soft = (n + s + e + w + centre.rgb * 4.0) / 8.0;
    vec3 sharp = centre.rgb + (centre.rgb - soft) * (_Sharpness * 0.1);
    gl_FragColor = vec4(contrast > _Threshold ? soft : sharp, centre.a);
}
)";

void resize(Engine& engine, glm::ivec2 size) {
    if (auto* display = engine.service<render::Display>()) {
        display->setFullScreen(false);
        display->setSize(size);
    }
}

}  // namespace

void SetRes::LowRes() {
    resize(engine(), {380, 800});
}

void SetRes::HighRes() {
    resize(engine(), {720, 1560});
}

bool ActionSetResH::RunInstant(ObjectRef, ActionList&, int) {
    resize(engine(), {720, 1560});
    log::info("720, 1560");
    return true;
}

bool ActionSetResL::RunInstant(ObjectRef, ActionList&, int) {
    resize(engine(), {360, 780});
    return true;
}

// The clamp keeps the world from shrinking to nothing or being drawn above the window's
// resolution: 0.5625 makes a 720 pixel width 405, and 2 counts as 1. The scale stays on the
// painter until it is set again.
bool ActionSetResizeBuffers::RunInstant(ObjectRef, ActionList&, int) {
    if (auto* painter = engine().service<Painter>()) painter->renderScale = std::clamp(newRes, 0.1f, 1.0f);
    return true;
}

// Before `start` has run the material may not exist yet, as FXAA2 makes its own there; lateUpdate
// then installs it. Enabling again later takes effect here at once.
void WorldPass::onEnable() {
    if (auto* painter = engine().service<Painter>(); painter && started) painter->worldPass = passMaterial();
}

// Takes out this component's own material only, so disabling one pass does not switch off another
// that has since taken the slot.
void WorldPass::onDisable() {
    if (auto* painter = engine().service<Painter>(); painter && painter->worldPass == passMaterial())
        painter->worldPass = nullptr;
}

// Repeated each frame, so that a changed picture size reaches the shader. With several passes
// enabled, the last to update is the one that stays in the slot.
void WorldPass::lateUpdate() {
    auto* painter = engine().service<Painter>();
    render::Material* material = passMaterial();
    if (!painter || !material) return;
    painter->worldPass = material;
    // The pass reads the world picture, so its steps are that picture's texels.
    prepare(*material, painter->worldSize());
}

std::shared_ptr<render::Program> FXAA2::fxaaShader() {
    static const auto program = std::make_shared<render::Program>(passVertex, fxaaFragment);
    return program;
}

// On an unsupported device `mat` is not made, so `passMaterial` has nothing to install. A `mat`
// assigned beforehand is kept with its own program.
void FXAA2::start() {
    if (!shader || !shader->supported()) {
        log::error("FXAA is not supported on this device.");
        setEnabled(false);
        return;
    }
    if (!mat) {
        mat = std::make_shared<render::Material>();
        mat->setProgram(shader);
    }
}

// The fragment program reads the one-texel steps in `_rcpFrame` and the half-texel offsets in the
// last two parts of `_rcpFrameOpt`: 0.0025 and 0.00125 across for a picture 400 wide. It limits
// the blur direction to 8 texels per axis and samples up to half of that away, so it reaches 4
// texels to each side.
void FXAA2::prepare(render::Material& material, glm::ivec2 picture) {
    const float w = float(picture.x), h = float(picture.y);
    material.set("_rcpFrame", glm::vec4(1 / w, 1 / h, 0, 0));
    material.set("_rcpFrameOpt", glm::vec4(2 / w, 2 / h, 0.5f / w, 0.5f / h));
}

std::shared_ptr<render::Program> mobileFXAA::mobileShader() {
    static const auto program = std::make_shared<render::Program>(passVertex, mobileFragment);
    return program;
}

void mobileFXAA::start() {
    if (material && !material->program()) material->setProgram(mobileShader());
}

// Set again each frame, so changed fields show in the next picture. With the defaults, a pixel
// whose four neighbours differ in brightness by more than 0.1 takes the blurred colour; any other
// moves away from the blur by 2 * 0.1 = 0.2 of its difference from it.
void mobileFXAA::prepare(render::Material& pass, glm::ivec2 picture) {
    pass.set("_Sharpness", Sharpness);
    pass.set("_Threshold", Threshold);
    pass.set("_texel", glm::vec4(1.0f / picture.x, 1.0f / picture.y, 0, 0));
}

void FPSDisplay::start() {
    if (!targetText.get())
        if (auto* found = object().getInChildren<ui::Text>(true)) targetText = found;
}

// Averages over at least a second instead of showing each frame's own rate: 61 frames in 1.02 s
// give 59.8. The excess over the second is dropped with the reset.
void FPSDisplay::update() {
    ++tick;
    elapsed += engine().clock().deltaTime();
    if (elapsed < 1) return;
    fps = tick / elapsed;
    tick = 0;
    elapsed = 0;
    if (auto* text = targetText.get()) {
        const float values[] = {fps};
        if (auto shown = formula::compose(displayFormat, values)) text->text = *shown;
    }
}

// `malloc_trim` is a glibc call that returns free heap memory to the system; objects still in use
// are untouched.
bool ActionGCCollect::RunInstant(ObjectRef, ActionList&, int) {
    ::malloc_trim(0);
    log::info("Garbage Collection");
    return true;
}

void ActionFindMissingScripts::visit(const Object& object) {
    ++go_count;
    int slot = 0;
    for (const auto& component : object.components()) {
        ++components_count;
        if (!component) {
            ++missing_count;
            std::string path = object.name();
            // Puts each ancestor's name in front, so an object C in B in A reads A/B/C.
            for (const Object* up = object.parent().get(); up; up = up->parent().get()) path = up->name() + "/" + path;
            log::warning("{} has an empty script attached in position: {}", path, slot);
            findResults += fmt::format("{} has an empty script in position{} , {}./n", path, slot, object.name());
        }
        // Counted for empty slots too, so the logged position is the index in the object's
        // component list.
        ++slot;
    }
}

// Both awake and start run this scan, so the results and counters are reset each time.
void ActionFindMissingScripts::FindInSelected() {
    findResults.clear();
    go_count = components_count = missing_count = 0;
    const std::function<void(const Object&)> below = [&](const Object& object) {
        for (const auto& child : object.children())
            if (const Object* found = child.get()) {
                visit(*found);
                below(*found);
            }
    };
    // With the recursive scan a chain A, B, C gives 1 + 2 + 3 = 6 visits, so the totals count
    // visits, not objects, and an empty slot in C is reported three times.
    for (const ObjectRef& ref : engine().scene().all()) {
        visit(*ref);
        // The deep scan visits each object again for each of its ancestors.
        if (recursive()) below(*ref);
    }
    const auto summary = fmt::format("Searched {} GameObjects, {} components, found {} missing", go_count,
                                     components_count, missing_count);
    log::info("{}", summary);
    findResults += "   /n/n" + summary;
}

}  // namespace felumora
