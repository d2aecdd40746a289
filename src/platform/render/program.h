#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/gl.h"

namespace felumora::render {

/// A GPU program made of a vertex and a fragment shader in GLSL ES 1.00.
/// It is compiled when first used, so materials can be set up before there is a GPU.
/// A program that does not compile says so once in the log and draws nothing.
///
/// Names the drawing code gives every program that declares them:
///   attributes  position (vec3), uv (vec2), vertexColor (vec4)
///   uniforms    viewProjection (mat4), mainTexture (sampler2D), color (vec4),
///               mainTextureTiling (vec4: scale in xy, offset in zw)
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The program that draws sprites: texture × vertex colour × material colour, with straight alpha.
    static std::shared_ptr<Program> sprite();

    /// Whether this GPU compiles and links the program.
    bool supported() const;

    /// Makes it the current program; false when it cannot be used.
    bool use() const;
    /// Where a uniform is; -1 for a name the program does not read.
    GLint uniform(std::string_view name) const;
    GLint attribute(const char* name) const;

private:
    bool build() const;

    std::string vertexSource_, fragmentSource_;
    // Compiling is a cache of the sources, made on first use.
    mutable gl::Name name_;
    mutable bool failed_ = false;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace felumora::render
