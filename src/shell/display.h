#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/render/material.h"
#include "platform/render/program.h"
#include "platform/script/action.h"
#include "platform/ui/graphics.h"

namespace felumora {

/// Buttons that set the window's size.
class SetRes : public Component {
public:
    void LowRes();   // 380 x 800
    void HighRes();  // 720 x 1560
};

class ActionSetResH : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

class ActionSetResL : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Sets the share of the window's resolution at which the world is drawn.
class ActionSetResizeBuffers : public ScriptAction {
public:
    float newRes = 0.5625f;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// A full-screen smoothing pass over the world picture while the component is enabled.
class WorldPass : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

protected:
    /// The material to draw through, or none when this device cannot.
    virtual render::Material* passMaterial() = 0;
    /// Sets the material's parameters for a picture of this size.
    virtual void prepare(render::Material& material, glm::ivec2 picture) = 0;
};

/// Fast approximate anti-aliasing, reading "_rcpFrame" and "_rcpFrameOpt".
class FXAA2 : public WorldPass {
public:
    std::shared_ptr<render::Program> shader = fxaaShader();
    std::shared_ptr<render::Material> mat;

    static std::shared_ptr<render::Program> fxaaShader();
    void start() override;

protected:
    render::Material* passMaterial() override { return mat.get(); }
    void prepare(render::Material& material, glm::ivec2 picture) override;
};

/// A lighter smoothing for phones, reading "_Sharpness" and "_Threshold".
class mobileFXAA : public WorldPass {
public:
    mobileFXAA() = default;
    explicit mobileFXAA(float threshold) : Threshold(threshold) {}
    std::shared_ptr<render::Material> material = std::make_shared<render::Material>();
    float Sharpness = 2;
    float Threshold = 0.1f;

    static std::shared_ptr<render::Program> mobileShader();
    void start() override;

protected:
    render::Material* passMaterial() override { return material.get(); }
    void prepare(render::Material& material, glm::ivec2 picture) override;
};

class mobileFXAA2 : public mobileFXAA {
public:
    mobileFXAA2() : mobileFXAA(0.3f) {}
};

/// Shows the frame rate, once a second.
class FPSDisplay : public Component {
public:
    ComponentRef<ui::Text> targetText;
    std::string displayFormat = "{0:F1} FPS";
    int tick = 0;
    float elapsed = 0;
    float fps = 0;

    void start() override;
    void update() override;
};

/// The engine has no collected heap; this hands unused memory back to the system, the nearest thing.
class ActionGCCollect : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Scans every object for component slots that hold nothing, and logs what it finds.
class ActionFindMissingScripts : public ScriptAction {
public:
    bool triggerFinding = false;
    std::string findResults;
    int go_count = 0, components_count = 0, missing_count = 0;

    bool RunInstant(ObjectRef, ActionList&, int) override { return true; }
    void awake() override { FindInSelected(); }
    void start() override { FindInSelected(); }
    void FindInSelected();

protected:
    virtual bool recursive() const { return false; }
    void visit(const Object& object);
};

class ActionFindMissingScriptsRecursive : public ActionFindMissingScripts {
protected:
    bool recursive() const override { return true; }
};

}  // namespace felumora
