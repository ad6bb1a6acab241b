#pragma once

#include <functional>
#include <vector>

#include "platform/base/CallList.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsJoint.h"

namespace vantry {

class Scene;

/// Two shapes that have just begun to touch, in no particular order.
struct PhysicsContact {
    RefPtr<PhysicsShape> shapeA;
    RefPtr<PhysicsShape> shapeB;

    /// Whether either shape belongs to the body of `node`.
    bool involves(const Node* node) const;
};

/// The component that moves the bodies of a scene, in fixed steps.
class PhysicsWorld : public Component {
public:
    using ContactCallback = std::function<void(const PhysicsContact&)>;

    /// Together these keep a body from crossing a wall: it moves at most 10 points in a step.
    static constexpr double stepSeconds = 1.0 / 600;
    static constexpr float topSpeed = 6000;

    /// A scene with a world.
    static Scene* createScene();
    /// The world of the scene that `node` is, or is in; null when there is none.
    static PhysicsWorld* of(Node* node);

    PhysicsWorld();
    ~PhysicsWorld() override;

    void setGravity(Vec2 newGravity) { gravity = newGravity; }
    /// The world's seconds per second of the scene; 0 holds it still.
    float getSpeed() const { return speed; }
    void setSpeed(float newSpeed) { speed = newSpeed; }

    /// In the order of their arrival.
    const std::vector<RefPtr<PhysicsBody>>& getBodies() const { return bodies; }
    const std::vector<RefPtr<PhysicsJoint>>& getJoints() const { return joints; }
    std::vector<PhysicsShape*> shapesAt(Vec2 point);

    /// Never null, but the joint holds nothing unless both bodies are in this world.
    PhysicsJoint* addPinJoint(PhysicsBody* a, PhysicsBody* b, Vec2 point);

    /// The callback runs between two steps and may change anything. `key` only serves to remove it.
    void addContactListener(const void* key, ContactCallback callback);
    void removeContactListener(const void* key);

    void stepScene(float dt) override;

private:
    friend class PhysicsBody;

    struct Listener {
        const void* key = nullptr;
        ContactCallback callback;
    };

    struct RecentContact {
        PhysicsContact contact;
        std::int64_t step = 0;
    };

    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    void removeJointsOf(const PhysicsBody& body);

    void followNodes();
    void leadNodes();
    void step();
    bool beginContact(cpArbiter* arbiter);
    void noteContact(PhysicsShape* a, PhysicsShape* b);
    void reportContacts();

    Vec2 gravity{0, -98};
    float speed = 1;
    double unspentSeconds = 0;
    std::int64_t steps = 0;

    PhysicsHandle<cpSpace> space;
    std::vector<RefPtr<PhysicsBody>> bodies;
    std::vector<PhysicsBody*> parentsFirst;
    std::vector<RefPtr<PhysicsJoint>> joints;
    std::vector<PhysicsContact> newContacts;
    std::vector<RecentContact> recentContacts;
    CallList<Listener> listeners;
};

}  // namespace vantry
