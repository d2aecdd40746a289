/*
 * Simulates short-lived particles and draws each as one quad, and builds an aiming arrow as a
 * small mesh. ParticleSystem::update() ages and moves the particles that exist, drops the expired
 * ones, then turns the emission rate into calls to Emit(); draw() just reads the resulting list.
 * ArrowStrip separates the two differently: Rebuild() fills the vertex and index lists on demand,
 * and draw() hands over those same lists until the next Rebuild().
 */
#include "platform/draw/particles.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/render/batch.h"
#include "platform/render/material.h"

namespace felumora {

void ParticleSystem::awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
}

// Ends the emission but not the particles: update() keeps moving, ageing and removing those
// already out.
void ParticleSystem::Stop() {
    playing_ = false;
}

// Stops early once maxParticles are alive; the rest of the count is dropped, not saved for later.
// One direction serves for both the offset and the velocity, so particles fly straight out from
// the centre.
void ParticleSystem::Emit(int count) {
    Random& random = engine().random();
    const glm::vec3 centre = object().position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        const float angle = random.range(0.0f, 6.2831853f);
        const glm::vec3 direction(std::cos(angle), std::sin(angle), 0);
        particles_.push_back({centre + direction * random.range(0.0f, radius),
                              direction * random.range(speedMin, speedMax), 0, lifetime, startSize, startColor});
    }
}

void ParticleSystem::update() {
    const float dt = engine().clock().deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    // The frame that reaches the duration emits nothing more. Particles were moved above this
    // point, so they live on after the pass ends.
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    // The fraction is carried between frames, or a low rate would never emit. At 10 per second and
    // 0.025 s a frame, 0.25 is owed each time, and one particle comes out every fourth frame.
    owed_ += ratePerSecond * dt;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    Emit(due);
}

void ParticleSystem::draw(render::Batch& batch, const render::Material& fallback) const {
    const auto own = drawMaterial();
    const render::Material& material = own ? *own : fallback;
    for (const auto& p : particles_) {
        // The square is laid out along the world axes, so the object's rotation and scale do not
        // affect it.
        const float half = p.size * 0.5f;
        Color color = p.color;
        color.a *= 1 - p.age / p.lifetime;  // they fade as they age
        render::Quad quad;
        quad.corners = {p.position + glm::vec3(-half, -half, 0), p.position + glm::vec3(half, -half, 0),
                        p.position + glm::vec3(half, half, 0), p.position + glm::vec3(-half, half, 0)};
        if (sprite)
            quad.uvs = {glm::vec2{sprite->uvMin.x, sprite->uvMin.y},
                        {sprite->uvMax.x, sprite->uvMin.y},
                        {sprite->uvMax.x, sprite->uvMax.y},
                        {sprite->uvMin.x, sprite->uvMax.y}};
        quad.color = color;
        batch.draw(quad, material, sprite ? sprite->texture.get() : nullptr);
    }
}

void ArrowStrip::Rebuild() {
    vertices_.clear();
    indices_.clear();
    const glm::vec3 along = end - start;
    // Length is measured in x and y alone. Dividing the full vector by it gives `forward` a unit
    // xy part, while z still climbs evenly from start to end. Arrows too short to have a direction
    // leave the lists empty, and draw() then skips them.
    const float length = glm::length(glm::vec2(along));
    if (length < 1e-4f || segments < 1) return;
    const glm::vec3 forward = along / length;
    const glm::vec3 side = glm::vec3(-forward.y, forward.x, 0) * (width * 0.5f);
    // Short arrows give 35% of their length to the head, long ones a fixed 2.5 widths. With width
    // 0.18, length 1 gives a head of 0.35 and length 2 a head of 0.45.
    const float head = std::min(length * 0.35f, width * 2.5f);
    const float body = length - head;
    const float step = body / segments;
    const auto quad = [&](glm::vec3 a, glm::vec3 b, float alphaA, float alphaB, float scale) {
        const auto first = static_cast<std::uint16_t>(vertices_.size());
        Color ca = color, cb = color;
        ca.a *= alphaA;
        cb.a *= alphaB;
        vertices_.push_back({a - side * scale, {0, 0}, ca});
        vertices_.push_back({b - side * scale, {1, 0}, cb});
        vertices_.push_back({b + side * scale, {1, 1}, cb});
        vertices_.push_back({a + side * scale, {0, 1}, ca});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(first + i));
    };
    // Dashes with gaps between them, fading in from the start.
    for (int i = 0; i < segments; ++i) {
        // Each dash fills 70% of its step. With 8 segments the first runs from alpha 0.25 to about
        // 0.32, and the last ends near 0.97.
        const glm::vec3 a = start + forward * (step * i), b = start + forward * (step * (i + 0.7f));
        quad(a, b, 0.25f + 0.75f * i / segments, 0.25f + 0.75f * (i + 0.7f) / segments, 1);
    }
    // The head: a triangle, wider than the shaft.
    const auto first = static_cast<std::uint16_t>(vertices_.size());
    const glm::vec3 base = start + forward * body;
    vertices_.push_back({base - side * 2.2f, {0, 0}, color});
    vertices_.push_back({end, {1, 0.5f}, color});
    vertices_.push_back({base + side * 2.2f, {0, 1}, color});
    for (int i : {0, 1, 2}) indices_.push_back(static_cast<std::uint16_t>(first + i));
}

void ArrowStrip::draw(render::Batch& batch, const render::Material& fallback) const {
    if (vertices_.empty()) return;
    const auto own = drawMaterial();
    batch.draw(vertices_, indices_, own ? *own : fallback);
}

}  // namespace felumora
