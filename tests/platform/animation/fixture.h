/*
 * Gives animator tests a running engine, one object with a sprite renderer, and short ways from
 * animation text to a playing Animator. Text becomes controllers, the sprite names of their frames
 * are put in the shared library, and only then is the Animator added. After that the tests step
 * the engine and ask which sprite the renderer holds. The members depend on their order: the
 * object comes from the engine's scene and the renderer from the object.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/loader.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace felumora::testing {

/// A real engine with a sprite library that knows every frame of the controllers it is given, and one object
/// that shows them.
struct AnimatorTest : ::testing::Test {
    Engine engine;
    std::shared_ptr<SpriteLibrary> sprites = std::make_shared<SpriteLibrary>();
    Object& object = engine.scene().create("cat");
    SpriteRenderer& renderer = object.add<SpriteRenderer>();

    AnimatorTest() { engine.provide(sprites); }

    static Controllers read(std::string_view text) { return readAnimations(text, "test.animation"); }

    void know(const AnimationController& controller) {
        for (const auto& layer : controller.layers)
            for (const auto& state : layer.states)
                for (const auto& frame : state.clip ? state.clip->frames : std::vector<AnimationFrame>{}) {
                    // A name without the placeholder is one sprite. With the codes DLRU,
                    // "cat_{facing}" becomes cat_D, cat_L, cat_R and cat_U. The facing is
                    // dereferenced without a check, so a controller with such frames needs its
                    // facing line.
                    const auto at = frame.sprite.find(AnimationClip::facingPlaceholder);
                    if (at == std::string::npos) {
                        sprites->add({frame.sprite});
                        continue;
                    }
                    for (const char code : controller.facing->codes) {
                        std::string name = frame.sprite;
                        sprites->add({name.replace(at, AnimationClip::facingPlaceholder.size(), 1, code)});
                    }
                }
    }

    Animator& play(const std::shared_ptr<AnimationController>& controller, Object* on = nullptr) {
        know(*controller);
        return (on ? *on : object).add<Animator>(controller);
    }
    Animator& play(std::string_view text, std::string_view name = "test") {
        return play(read(text).at(std::string(name)));
    }

    void run(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame(seconds);
    }
    std::string shown() const { return renderer.sprite ? renderer.sprite->name : ""; }
};

}  // namespace felumora::testing
