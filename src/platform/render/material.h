#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "common/color.h"
#include "platform/render/program.h"
#include "platform/render/texture.h"

namespace felumora::render {

/// How something is drawn: a program, its main texture with offset and scale, a colour, and named
/// properties that the program reads as uniforms of the same names. A name that the program does not
/// read is kept all the same, so a material can be moved to another program without losing settings.
/// A copy is a material of its own: changing it leaves the original alone (textures stay shared).
class Material {
public:
    using Property = std::variant<Color, float, glm::vec4, std::shared_ptr<Texture>>;

    Material() : revision_(nextRevision()) {}
    explicit Material(std::shared_ptr<Texture> mainTexture) : Material() { mainTexture_ = std::move(mainTexture); }

    /// Without a program of its own a material draws with the sprite program.
    const std::shared_ptr<Program>& program() const { return program_; }
    void setProgram(std::shared_ptr<Program> program);

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> texture);

    Color color() const { return color_; }
    void setColor(Color color);

    /// Texture coordinates are multiplied by the scale, then the offset is added.
    glm::vec2 mainTextureOffset() const { return offset_; }
    glm::vec2 mainTextureScale() const { return scale_; }
    void setMainTextureOffset(glm::vec2 offset);
    void setMainTextureScale(glm::vec2 scale);

    void set(std::string_view name, Property value);
    bool has(std::string_view name) const { return properties_.contains(name); }
    /// A property of that kind; nothing when it is unset or of another kind.
    std::optional<Color> colorProperty(std::string_view name) const { return get<Color>(name); }
    std::optional<float> floatProperty(std::string_view name) const { return get<float>(name); }
    std::optional<glm::vec4> vectorProperty(std::string_view name) const { return get<glm::vec4>(name); }
    std::shared_ptr<Texture> textureProperty(std::string_view name) const;
    const std::map<std::string, Property, std::less<>>& properties() const { return properties_; }

    /// Changes with every setting, so that a batch can tell a changed material from the one it has.
    std::uint64_t revision() const { return revision_; }

    /// Hands everything to the program, which must be in use: the main texture (or `mainOverride` when
    /// given) on unit 0, texture properties on the units after it. Without a texture a draw samples white.
    void sendTo(const Program& program, const Texture* mainOverride = nullptr) const;

private:
    template <class T>
    std::optional<T> get(std::string_view name) const {
        const auto found = properties_.find(name);
        if (found == properties_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
    void changed();
    static std::uint64_t nextRevision();

    std::shared_ptr<Program> program_;
    std::shared_ptr<Texture> mainTexture_;
    Color color_ = Color::white();
    glm::vec2 offset_{0, 0}, scale_{1, 1};
    std::map<std::string, Property, std::less<>> properties_;
    std::uint64_t revision_;
};

}  // namespace felumora::render
