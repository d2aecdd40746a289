#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "common/image.h"
#include "platform/render/batch.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/target.h"

namespace felumora {

class Engine;
class Camera;

/// Where the canvas lies on the window: the game is laid out once on a fixed canvas and fitted to any window,
/// with bars where the shapes differ.
struct Letterbox {
    glm::ivec2 canvas{360, 780};
    glm::ivec2 window{360, 780};

    /// The canvas's rectangle on the window, in pixels from the bottom-left: x, y, width, height.
    glm::vec4 area() const;
    float scale() const { return area().z / canvas.x; }
    /// A window point (pixels from the bottom-left) on the canvas, and back.
    glm::vec2 toCanvas(glm::vec2 windowPoint) const;
    glm::vec2 toWindow(glm::vec2 canvasPoint) const;
};

/// Draws a frame: every world camera's view at the render scale, fitted into the canvas, then the
/// interface at the window's own resolution on top.
class Painter {
public:
    Painter(Engine& engine, render::Display& display);

    Letterbox letterbox() const;
    /// The world picture's share of the window's resolution, 0.1 to 1.
    float renderScale = 0.5625f;
    render::Material* worldPass = nullptr;  // a full-screen effect for the world picture, or none
    Color bars{0.06f, 0.05f, 0.07f, 1};

    /// Draws that run after the world, with a batch on the window and the canvas-to-window matrix.
    using Overlay = std::function<void(render::Batch& batch, const glm::mat4& canvasToClip, const Letterbox& box)>;
    void addOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

    void paint();
    /// The world picture's size in pixels, at the render scale, for the window as it is.
    glm::ivec2 worldSize() const;
    /// What the window shows after the last paint, row 0 at the bottom.
    Image picture();

    render::Display& display() { return display_; }

private:
    void paintCamera(const Camera& camera, render::Target& into, glm::vec2 size);

    Engine& engine_;
    render::Display& display_;
    render::Batch batch_;
    render::Material plain_;
    std::unique_ptr<render::Target> world_;
    std::vector<Overlay> overlays_;
};

}  // namespace felumora
