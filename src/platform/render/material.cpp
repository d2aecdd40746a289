/*
 * Holds a material's settings and turns them into GL uniforms and texture bindings. Every setter
 * ends in changed(), which draws a new number from one shared counter; sendTo() later reads the
 * settings back and pushes them into the program in use. Repainting a texture leaves the revision
 * as it was, since the pixels belong to the texture.
 */
#include "platform/render/material.h"

#include <atomic>

namespace felumora::render {
namespace {

// One count for all materials, so that a copy that changes never matches its original's revision.
std::atomic<std::uint64_t> revisions{0};

// A texture of one white pixel stands in for a missing one, so the colours alone show.
const Texture& white() {
    static Texture shared(Image(1, 1, Pixel{255, 255, 255, 255}));
    return shared;
}

void sendTexture(GLint location, int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    texture.bind();
    glUniform1i(location, unit);
}

struct PropertySender {
    GLint location;
    int& unit;

    void operator()(Color value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(glm::vec4 value) const { glUniform4f(location, value.x, value.y, value.z, value.w); }
    void operator()(const std::shared_ptr<Texture>& value) const {
        sendTexture(location, unit++, value ? *value : white());
    }
};

}  // namespace

std::uint64_t Material::nextRevision() {
    return ++revisions;
}

// Setters call this even when the new value equals the old one, so a new revision need not mean a
// visible difference.
void Material::changed() {
    revision_ = nextRevision();
}

void Material::sendTo(const Program& program, const Texture* mainOverride) const {
    const Texture* main = mainOverride ? mainOverride : mainTexture_.get();
    sendTexture(program.uniform("mainTexture"), 0, main ? *main : white());
    glUniform4f(program.uniform("color"), color_.r, color_.g, color_.b, color_.a);
    // With scale (0.5, 0.5) and offset (0.5, 0) the sprite program maps u from 0..1 to 0.5..1 and
    // v to 0..0.5: the lower right quarter.
    glUniform4f(program.uniform("mainTextureTiling"), scale_.x, scale_.y, offset_.x, offset_.y);
    int unit = 1;
    for (const auto& [name, value] : properties_) {
        const GLint location = program.uniform(name);
        // A name the program does not read gives -1 and is skipped, so it uses up no texture unit:
        // with textures "glow" and "mask" set and only "mask" read, "mask" gets unit 1.
        if (location >= 0) std::visit(PropertySender{location, unit}, value);
    }
    // Texture::bind() acts on whichever unit is active; without this, later binds would land on
    // the last property's unit.
    glActiveTexture(GL_TEXTURE0);
}

void Material::setProgram(std::shared_ptr<Program> program) {
    program_ = std::move(program);
    changed();
}

void Material::setMainTexture(std::shared_ptr<Texture> texture) {
    mainTexture_ = std::move(texture);
    changed();
}

void Material::setColor(Color color) {
    color_ = color;
    changed();
}

void Material::setMainTextureOffset(glm::vec2 offset) {
    offset_ = offset;
    changed();
}

void Material::setMainTextureScale(glm::vec2 scale) {
    scale_ = scale;
    changed();
}

void Material::set(std::string_view name, Property value) {
    const auto found = properties_.find(name);
    if (found == properties_.end())
        properties_.emplace(std::string(name), std::move(value));
    else
        found->second = std::move(value);
    changed();
}

std::shared_ptr<Texture> Material::textureProperty(std::string_view name) const {
    const auto found = properties_.find(name);
    if (found == properties_.end() || !std::holds_alternative<std::shared_ptr<Texture>>(found->second)) return {};
    return std::get<std::shared_ptr<Texture>>(found->second);
}

}  // namespace felumora::render
