/*
 * Runs the 2D simulation alongside the engine's objects and turns its contacts into enter, stay
 * and exit calls. Components register through add, and prepare builds collider fixtures later,
 * before a step or a query. A step carries object poses into the world, advances it, writes moved
 * bodies back, then compares the contacts with touching_, the set from the step before. Bodies
 * must follow their objects before colliders are rebuilt, since the pieces are laid out relative
 * to the body. Listeners run last and may remove colliders, so enter and stay events are looked up
 * in touching_ before they are told.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/world.h"

namespace felumora {

using namespace world;

/// Keeps layers apart that the matrix says do not meet.
class Physics2D::Filter : public b2ContactFilter {
public:
    explicit Filter(const Physics2D& physics) : physics_(physics) {}
    // The world asks this when it pairs two fixtures, not at each step, so a changed matrix
    // reaches standing contacts only once the fixtures are remade.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return physics_.layersCollide(owner(a)->object().layer(), owner(b)->object().layer());
    }

private:
    const Physics2D& physics_;
};

Physics2D& Physics2D::install(Engine& engine) {
    if (auto* existing = engine.service<Physics2D>()) return *existing;
    auto physics = std::make_shared<Physics2D>(engine);
    engine.provide(physics);
    engine.addSystem(Engine::Phase::afterFixedStep, [physics] { physics->step(); });
    return *physics;
}

Physics2D::Physics2D(Engine& engine)
    : engine_(&engine),
      filter_(std::make_unique<Filter>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {
    // Bodies that sleep miss the triggers that code moves into them, and a small town gains nothing from it.
    world_->SetAllowSleeping(false);
    world_->SetContactFilter(filter_.get());
    collides_.fill(everyLayer);
}

Physics2D::~Physics2D() {
    // The components outlive the world when the engine closes; they must not reach into it afterwards.
    for (auto* collider : colliders_) collider->link_ = {};
    for (auto* body : bodies_) body->body_ = nullptr;
}

// Both rows are written, because layersCollide reads only the row of its first argument: ignoring
// 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. A number without a layer bit changes nothing.
void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!layerBit(a) || !layerBit(b)) return;
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}})
        collides_[from] = ignore ? collides_[from] & ~layerBit(to) : collides_[from] | layerBit(to);
    // Remade fixtures meet afresh under the new matrix; the touches that stay are kept by the comparison.
    for (auto* collider : colliders_) collider->link_.stale = true;
}

bool Physics2D::layersCollide(int a, int b) const {
    if (!layerBit(a) || !layerBit(b)) return true;
    return (collides_[a] & layerBit(b)) != 0;
}

void Physics2D::add(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    // The serial is given once and outlives remove, so a collider switched off and on keeps its
    // place in pair keys and query results.
    if (!collider.link_.serial) collider.link_.serial = nextSerial_++;
    colliders_.push_back(&collider);  // it gets its fixtures before the next step or query
}

// Pairs leave touching_ before anyone hears, so a listener that removes another collider in turn
// does not report the same pair twice, and enter or stay events for it still waiting in an outer
// deliver are dropped.
void Physics2D::remove(Collider2D& collider) {
    const auto at = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (at == colliders_.end()) return;
    colliders_.erase(at);
    dropFixtures(collider);
    // Whatever it touched hears now, while it still exists, rather than at a step it may not live to see.
    std::vector<Event> exits;
    for (auto pair = touching_.begin(); pair != touching_.end();) {
        if (pair->second.a == &collider || pair->second.b == &collider) {
            exits.push_back({Phase::exit, pair->first, pair->second});
            pair = touching_.erase(pair);
        } else {
            ++pair;
        }
    }
    // Its own side hears only when the collider alone was switched off; a hidden or dying object hears nothing.
    deliver(exits, collider.enabled() ? &collider : nullptr);
}

void Physics2D::add(Rigidbody2D& body) {
    if (body.body_) return;
    const Pose pose = poseOf(body.object());
    b2BodyDef made;
    made.type = toWorld(body.type_);
    made.position = {pose.position.x, pose.position.y};
    made.angle = pose.angle;
    made.linearVelocity = {body.velocity_.x, body.velocity_.y};
    made.gravityScale = body.gravityScale_;
    made.fixedRotation = body.freezeRotation_;
    made.enabled = body.simulated_;
    body.body_ = world_->CreateBody(&made);
    // Matches the new body's pose, so followObject does not mistake the start for a move by code.
    body.lastPosition_ = pose.position;
    body.lastAngle_ = pose.angle;
    bodies_.push_back(&body);
}

void Physics2D::remove(Rigidbody2D& body) {
    if (!body.body_) return;
    std::erase(bodies_, &body);
    // Read while the b2Body still exists, so a body enabled again goes on at its old velocity.
    body.velocity_ = body.velocity();
    // Its colliders lose their fixtures with it; those still shown move to another body before the next step.
    for (auto* collider : colliders_)
        if (collider->link_.body == body.body_) {
            // Destroying the body below frees its fixtures too, so the links are only emptied
            // here.
            collider->link_.body = nullptr;
            collider->link_.fixtures.clear();
            collider->link_.built.clear();
        }
    world_->DestroyBody(std::exchange(body.body_, nullptr));
}

void Physics2D::step() {
    prepare();
    std::vector<std::pair<Rigidbody2D*, glm::vec2>> restore;
    moveBodies(restore);
    world_->Step(Clock::fixedDeltaTime, 8, 3);
    // The borrowed velocity was for this step alone. Giving the old one back before deliver lets
    // listeners read the body's own speed.
    for (auto& [body, velocity] : restore)
        if (body->body_) body->body_->SetLinearVelocity({velocity.x, velocity.y});
    writeBack();
    deliver(compareContacts());
}

void Physics2D::prepare() {
    for (auto* body : bodies_) followObject(*body);
    for (auto* collider : colliders_) rebuild(*collider);
}

void Physics2D::followObject(Rigidbody2D& body) {
    const Pose pose = poseOf(body.object());
    // The object is compared with the pose last exchanged, not with the b2Body, so a difference
    // means that code moved it. SetTransform then places the body outright, without sweeping
    // through what lies between.
    if (samePose(pose, {body.lastPosition_, body.lastAngle_})) return;
    body.body_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
    body.lastPosition_ = pose.position;
    body.lastAngle_ = pose.angle;
}

void Physics2D::rebuild(Collider2D& collider) {
    Rigidbody2D* carrier = nullptr;
    // The nearest body at or above the object carries the collider; one that has no b2Body at the
    // moment is passed over.
    for (Object* at = &collider.object(); at && !carrier; at = at->parent().get())
        if (auto* body = at->get<Rigidbody2D>(); body && body->body_) carrier = body;
    const Pose frame = carrier ? Pose{carrier->lastPosition_, carrier->lastAngle_} : poseOf(collider.object());
    // In the carrier's frame the pieces stay the same while both move together: a body at (5, 0)
    // with a child at (7, 0) gives an offset of (2, 0), and still does at (9, 0) and (11, 0). The
    // frame has no scale, so the object's scale shows in the pieces.
    auto pieces = collider.outline(glm::inverse(frameOf(frame)) * collider.object().worldMatrix());
    auto& link = collider.link_;
    // A collider without a carrier stands on a static body of its own. Null means it has none yet,
    // which forces a build.
    b2Body* target = carrier ? carrier->body_ : link.ownsBody ? link.body : nullptr;
    const int layer = collider.object().layer();
    if (target && link.body == target && !link.stale && layer == link.builtLayer && similar(pieces, link.built) &&
        collider.isTrigger == link.builtTrigger) {
        if (link.ownsBody && !samePose(frame, poseOf(*link.body)))
            link.body->SetTransform({frame.position.x, frame.position.y}, frame.angle);
        return;
    }
    // This resets the link and destroys a body the collider owned, so target may dangle until it
    // is made anew below.
    dropFixtures(collider);
    if (!carrier) {
        b2BodyDef still;
        still.position = {frame.position.x, frame.position.y};
        still.angle = frame.angle;
        target = world_->CreateBody(&still);
        link.ownsBody = true;
    }
    link.body = target;
    link.fixtures = makeFixtures(*target, pieces, collider.isTrigger, reinterpret_cast<std::uintptr_t>(&collider));
    link.built = std::move(pieces);
    link.builtTrigger = collider.isTrigger;
    link.builtLayer = layer;
}

void Physics2D::dropFixtures(Collider2D& collider) {
    auto& link = collider.link_;
    if (link.body && link.ownsBody) {
        // Destroying an owned body frees its fixtures with it; a carrier's body lives on, so there
        // they go one by one.
        world_->DestroyBody(link.body);
    } else if (link.body) {
        for (auto* fixture : link.fixtures) link.body->DestroyFixture(fixture);
    }
    link = {.serial = link.serial};
}

void Physics2D::moveBodies(std::vector<std::pair<Rigidbody2D*, glm::vec2>>& restore) {
    const float step = Clock::fixedDeltaTime;
    for (auto* body : bodies_) {
        if (!body->moveTarget_) continue;
        // The target is used up even when the body is not simulated, so an old request does not
        // fire once it is switched on again.
        const glm::vec2 target = *std::exchange(body->moveTarget_, std::nullopt);
        if (!body->simulated_) continue;
        if (body->type_ == BodyType::fixed) {
            body->body_->SetTransform({target.x, target.y}, body->body_->GetAngle());
            continue;
        }
        // Moving by a velocity for one step lets the world stop the body at whatever is in the way.
        restore.emplace_back(body, body->velocity());
        // With a step of 0.02 s, a target 0.1 units away gives a velocity of 5.
        const glm::vec2 through = (target - body->position()) / step;
        body->body_->SetLinearVelocity({through.x, through.y});
    }
}

void Physics2D::writeBack() {
    for (auto* body : bodies_) {
        const Pose now = poseOf(*body->body_);
        const Pose before{body->lastPosition_, body->lastAngle_};
        // The last pose changes only when something is written, so drift too small to count adds
        // up until it does.
        if (samePose(now, before)) continue;
        Object& object = body->object();
        object.setPosition({now.position.x, now.position.y, object.position().z});
        // Equal positions leave only the angles to compare. The turn since the last pose goes on
        // top of the present rotation, so a tilt out of the plane is kept.
        if (!samePose({now.position, now.angle}, {now.position, before.angle}))
            object.setRotation(glm::angleAxis(now.angle - before.angle, glm::vec3(0, 0, 1)) * object.rotation());
        body->lastPosition_ = now.position;
        body->lastAngle_ = now.angle;
    }
}

std::vector<Physics2D::Event> Physics2D::compareContacts() {
    std::map<PairKey, Pair> now;
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider2D* first = owner(contact->GetFixtureA());
        Collider2D* second = owner(contact->GetFixtureB());
        // The order of fixtures in a contact is not fixed, so the pair is sorted by serial: 7
        // touching 3 becomes the key (3, 7), and the normal is turned round to point from 3 to 7.
        const bool flipped = first->link_.serial > second->link_.serial;
        if (flipped) std::swap(first, second);
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // The trigger flag is part of the key, so a collider that becomes a trigger while touching
        // ends one contact and begins another.
        const PairKey key{first->link_.serial, second->link_.serial, trigger};
        // Colliders of several pieces can have several contacts; these share one entry, which
        // gathers all their points but keeps the first normal.
        Pair& pair = now[key];
        pair.a = first;
        pair.b = second;
        if (trigger) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        if (pair.points.empty())
            pair.normal = glm::vec2(manifold.normal.x, manifold.normal.y) * (flipped ? -1.0f : 1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            pair.points.emplace_back(manifold.points[i].x, manifold.points[i].y);
    }
    std::vector<Event> events;
    for (const auto& [key, pair] : touching_)
        if (!now.contains(key)) events.push_back({Phase::exit, key, pair});
    for (const auto& [key, pair] : now)
        if (!touching_.contains(key)) events.push_back({Phase::enter, key, pair});
    for (const auto& [key, pair] : now)
        if (touching_.contains(key)) events.push_back({Phase::stay, key, pair});
    touching_ = std::move(now);
    return events;
}

void Physics2D::deliver(const std::vector<Event>& events, const Collider2D* unheard) {
    // A listener may end a contact while hearing about it; what comes after for that pair is then stale.
    const auto current = [&](const Event& event) {
        return event.phase == Phase::exit || touching_.contains(event.key);
    };
    for (const Event& event : events) {
        if (!current(event)) continue;
        if (event.pair.a != unheard) tell(*event.pair.a, *event.pair.b, event, true);
        // Asked again, because the first side's listeners may have removed either collider.
        if (!current(event)) continue;
        if (event.pair.b != unheard) tell(*event.pair.b, *event.pair.a, event, false);
    }
}

void Physics2D::tell(Collider2D& own, Collider2D& other, const Event& event, bool ownIsA) {
    // Listed before any call, because a listener may add components to the object whose list is
    // being read.
    std::vector<Component*> hearers;
    const auto gather = [&](const Object& object) {
        for (const auto& component : object.components()) hearers.push_back(component.get());
    };
    gather(own.object());
    // The body's object hears about colliders below it; when it is the collider's own object,
    // gathering again would tell each component twice.
    if (auto* body = own.attachedRigidbody(); body && &body->object() != &own.object()) gather(body->object());
    Collision2D collision{&other, &own, other.attachedRigidbody()};
    if (event.phase != Phase::exit) {
        // The stored normal runs from a to b, but each side wants its own push: with a on the left
        // and (1, 0) stored, a hears (-1, 0) and b hears (1, 0).
        collision.normal = ownIsA ? -event.pair.normal : event.pair.normal;
        collision.points = event.pair.points;
    }
    for (Component* component : hearers) {
        auto* listener = dynamic_cast<PhysicsListener*>(component);
        if (!listener || !component->awoken || !component->isActiveAndEnabled() || !component->object().owns(component))
            continue;
        switch (event.phase) {
            case Phase::enter:
                event.key.trigger ? listener->onTriggerEnter2D(other) : listener->onCollisionEnter2D(collision);
                break;
            case Phase::stay:
                event.key.trigger ? listener->onTriggerStay2D(other) : listener->onCollisionStay2D(collision);
                break;
            case Phase::exit:
                event.key.trigger ? listener->onTriggerExit2D(other) : listener->onCollisionExit2D(collision);
                break;
        }
    }
}

Object& Collision2D::object() const {
    return collider->object();
}

}  // namespace felumora
