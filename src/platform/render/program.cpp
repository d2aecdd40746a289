/*
 * Keeps shader sources and compiles them lazily: supported(), use(), uniform() and attribute() all
 * go through build() when there is no valid program yet. The result, the failure flag and the
 * uniform locations are caches tied to one GL context. The built-in sprite program is an ordinary
 * instance that callers share.
 */
#include "platform/render/program.h"

#include "common/log.h"

namespace felumora::render {
namespace {

constexpr const char* spriteVertex = R"(
attribute vec3 position;
attribute vec2 uv;
attribute vec4 vertexColor;
uniform mat4 viewProjection;
uniform vec4 mainTextureTiling;
varying vec2 textureCoordinate;
varying vec4 tint;
void main() {
    textureCoordinate = uv * mainTextureTiling.xy + mainTextureTiling.zw;
    tint = vertexColor;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// GLSL ES gives fragment shaders no default float precision, so it is declared here. A white
// vertex colour and a white material colour leave the texture unchanged; an alpha of 0.5 in either
// halves the alpha.
constexpr const char* spriteFragment = R"(
precision mediump float;
uniform sampler2D mainTexture;
uniform vec4 color;
varying vec2 textureCoordinate;
varying vec4 tint;
void main() {
    gl_FragColor = texture2D(mainTexture, textureCoordinate) * tint * color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length and reports 0 when there is no log. At least
    // one byte is kept, and the loop below trims the zero along with trailing newlines.
    std::string text(std::max(length, 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

// A compiled shader, or 0 with the compiler's words in the log.
GLuint compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    log::error("a {} shader does not compile: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
               infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Program::~Program() {
    gl::deleteProgram(name_);
}

std::shared_ptr<Program> Program::sprite() {
    static const auto shared = std::make_shared<Program>(spriteVertex, spriteFragment);
    return shared;
}

bool Program::supported() const {
    return name_.valid() || build();
}

bool Program::use() const {
    if (!supported()) return false;
    glUseProgram(name_.id);
    return true;
}

GLint Program::uniform(std::string_view name) const {
    if (!supported()) return -1;
    const std::string key(name);
    const auto found = uniforms_.find(key);
    if (found != uniforms_.end()) return found->second;
    // A -1 is cached as well, so a name the program does not read costs one GL query, not one for
    // each draw.
    return uniforms_[key] = glGetUniformLocation(name_.id, key.c_str());
}

GLint Program::attribute(const char* name) const {
    return supported() ? glGetAttribLocation(name_.id, name) : -1;
}

bool Program::build() const {
    // A program that failed in this context fails again; a new context gets a new try.
    if (failed_ && name_.context == gl::currentContext()) return false;
    // Without a context nothing is recorded as failed, so asking too early does no harm and the
    // next call tries again.
    if (gl::currentContext() == 0) return false;
    // Locations belong to one linked program, so those from an earlier context must go before the
    // new one is asked.
    uniforms_.clear();
    name_ = {0, gl::currentContext()};
    // Set before the work starts, so that each early return below leaves the failure recorded;
    // only a successful link clears it.
    failed_ = true;
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource_);
    // Both shaders are compiled before this test, so one attempt logs the errors of both. GL
    // ignores the deletion of shader 0.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is attached is only marked here; GL frees it when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log::error("a program does not link: {}", infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    name_.id = program;
    failed_ = false;
    return true;
}

}  // namespace felumora::render
