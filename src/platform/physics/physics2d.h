#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/colliders2d.h"
#include "platform/physics/layers.h"
#include "platform/physics/listener.h"
#include "platform/physics/rigidbody2d.h"

class b2World;

namespace felumora {

class Engine;

/// Where a 2D ray met a collider.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0, 0};
    glm::vec2 normal{0, 0};
    float distance = 0;
    Object& object() const { return collider->object(); }
};

/// The 2D world of one engine: it steps the bodies after every fixed step, tells listeners what touched, and
/// answers ray and overlap questions. One world unit is one metre of the simulation. Layers collide by a
/// 32 x 32 matrix, all with all until told otherwise.
class Physics2D {
public:
    /// The engine's world, made and hooked into its fixed step on first use.
    static Physics2D& install(Engine& engine);

    explicit Physics2D(Engine& engine);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    ~Physics2D();

    static constexpr glm::vec2 gravity{0, -9.81f};

    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersCollide(int a, int b) const;

    /// Rays see every collider they cross, those they start inside at distance 0. A direction of zero length
    /// sees nothing.
    std::optional<RaycastHit2D> raycast(glm::vec2 origin, glm::vec2 direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        QueryFilter filter = {});
    /// Every collider on the ray once, nearest first.
    std::vector<RaycastHit2D> raycastAll(glm::vec2 origin, glm::vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         QueryFilter filter = {});
    /// The colliders that hold the point or overlap the shape, in the order they joined the world.
    std::vector<Collider2D*> overlapPoint(glm::vec2 point, QueryFilter filter = {});
    std::vector<Collider2D*> overlapCircle(glm::vec2 center, float radius, QueryFilter filter = {});
    std::vector<Collider2D*> overlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees = 0,
                                        QueryFilter filter = {});

    /// One fixed step: bodies follow their objects, the world moves, moving bodies write back, listeners hear.
    void step();

    // For the components.
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);

private:
    struct PairKey {
        std::uint64_t first = 0, second = 0;
        bool trigger = false;
        friend auto operator<=>(const PairKey&, const PairKey&) = default;
    };
    struct Pair {
        Collider2D* a = nullptr;  // the one that joined first
        Collider2D* b = nullptr;
        glm::vec2 normal{0, 0};  // from a towards b
        std::vector<glm::vec2> points;
    };
    enum class Phase { enter, stay, exit };
    struct Event {
        Phase phase;
        PairKey key;
        Pair pair;
    };
    class Filter;

    void prepare();
    void followObject(Rigidbody2D& body);
    void rebuild(Collider2D& collider);
    void dropFixtures(Collider2D& collider);
    void moveBodies(std::vector<std::pair<Rigidbody2D*, glm::vec2>>& restore);
    void writeBack();
    std::vector<Event> compareContacts();
    void deliver(const std::vector<Event>& events, const Collider2D* unheard = nullptr);
    void tell(Collider2D& own, Collider2D& other, const Event& event, bool ownIsA);
    bool passes(const Collider2D& collider, const QueryFilter& filter) const;
    std::vector<Collider2D*> inOrder(std::vector<Collider2D*> found) const;

    Engine* engine_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::map<PairKey, Pair> touching_;
    std::array<std::uint32_t, layerCount> collides_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace felumora
