#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/world.h"

namespace felumora {

void Rigidbody2D::setBodyType(BodyType type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(world::toWorld(type));
    // The change drops the body's contacts; standing it where it is makes the next step look for them again
    // before it compares, so a walker that stops inside a trigger does not leave and re-enter it.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

glm::vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 velocity = body_->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::setVelocity(glm::vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

glm::vec2 Rigidbody2D::position() const {
    if (!body_) return glm::vec2(object().position());
    const b2Vec2 at = body_->GetPosition();
    return {at.x, at.y};
}

void Rigidbody2D::onEnable() {
    Physics2D::install(engine()).add(*this);
}

void Rigidbody2D::onDisable() {
    if (auto* physics = engine().service<Physics2D>()) physics->remove(*this);
}

}  // namespace felumora
