#pragma once

#include "platform/render/material.h"
#include "platform/render/target.h"

namespace felumora::render {

/// Draws one texture over the whole of a target, through a material: the step that stretches the world
/// picture onto the window, and the place for a full-screen effect. Blending is off, so the picture
/// replaces what was there. The texture is sampled with its own filter; a target's is nearest.
///
/// A material's own program uses the vertex shader below, and reads the picture from mainTexture;
/// its named vector and float properties arrive as uniforms of those names.
class FullScreenPass {
public:
    FullScreenPass();
    ~FullScreenPass();
    FullScreenPass(const FullScreenPass&) = delete;
    FullScreenPass& operator=(const FullScreenPass&) = delete;

    /// The vertex shader that a pass program is built on: gives `textureCoordinate` from 0 to 1.
    static const char* vertexSource();

    /// Without a material the picture is copied as it is.
    void draw(const Texture& picture, Target& into, const Material* material = nullptr);

private:
    Material copy_;
    gl::Name corners_;
};

}  // namespace felumora::render
