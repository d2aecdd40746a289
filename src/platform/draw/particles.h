#pragma once

#include <vector>

#include "platform/draw/renderers.h"
#include "platform/render/batch.h"

namespace felumora {

/// A small emitter of sparks, petals and dust: particles rise from a circle around its object, move, fade
/// and go. They live in the world, so they stay where they were born when the object moves on.
class ParticleSystem : public Renderer {
public:
    FELUMORA_COPYABLE(ParticleSystem)

    SpriteRef sprite;  // a plain square when none
    Color startColor = Color::white();
    float startSize = 0.25f;  // world units
    float lifetime = 1;
    float speedMin = 0.5f, speedMax = 1.5f;
    float radius = 0.2f;
    float ratePerSecond = 10;
    glm::vec3 gravity{0, 0, 0};
    int maxParticles = 100;
    bool playOnAwake = true, looping = true;
    float duration = 1;  // of one pass, when not looping

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    /// Puts out this many particles at once.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void awake() override;
    void update() override;
    void draw(render::Batch& batch, const render::Material& fallback) const override;

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, lifetime, size;
        Color color;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, owed_ = 0;
};

/// A segmented arrow between two world points, for aiming: dashes that grow more opaque towards the head.
class ArrowStrip : public Renderer {
public:
    FELUMORA_COPYABLE(ArrowStrip)

    glm::vec3 start{0, 0, 0}, end{1, 0, 0};
    int segments = 8;
    float width = 0.18f;
    Color color{1, 0.85f, 0.3f, 1};

    /// Builds the shape from `start` and `end`; it keeps that shape until the next Rebuild.
    void Rebuild();
    void draw(render::Batch& batch, const render::Material& fallback) const override;

private:
    std::vector<render::Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace felumora
