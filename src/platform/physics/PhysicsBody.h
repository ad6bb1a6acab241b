#pragma once

#include <optional>
#include <vector>

#include "platform/physics/PhysicsShape.h"
#include "platform/scene/Component.h"

namespace vantry {

class PhysicsWorld;

/// Makes its node a rigid body in the scene's world, for as long as the node is on the stage.
///
/// The body sits at the middle of the node's content and takes on its scale. Moving the node moves the
/// body, and the other way round. Velocities are in the world's points and radians per second, anticlockwise.
class PhysicsBody : public Component {
public:
    using Shapes = std::vector<RefPtr<PhysicsShape>>;

    /// Dynamic, and without shapes so far.
    static PhysicsBody* create() { return make<PhysicsBody>(); }
    /// Without shapes and immovable but through its node: something to pin other bodies to.
    static PhysicsBody* createStatic();
    static PhysicsBody* createBox(Size size, const PhysicsMaterial& material);
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material);
    /// Four static walls that reach `border` to either side of the box's edges.
    static PhysicsBody* createEdgeBox(Size size, const PhysicsMaterial& material, float border);

    ~PhysicsBody() override;

    /// Null when the node has none.
    static PhysicsBody* of(const Node* node);
    /// Takes the place of the body that `node` had.
    void attachTo(Node* node);
    Node* getNode() const { return getOwner(); }
    /// Null while the node is not on the stage.
    PhysicsWorld* getWorld() const { return world; }

    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }

    void addShape(PhysicsShape* shape);
    const Shapes& getShapes() const { return shapes; }
    PhysicsShape* getFirstShape() const { return shapes.empty() ? nullptr : shapes.front().get(); }
    /// For all the shapes it has now.
    void setFilter(const PhysicsFilter& filter);

    /// That of its shapes until one is set. The moment of inertia follows from it and from the shapes.
    float getMass() const;
    void setMass(float newMass);
    /// A body of infinite mass is not dynamic either.
    bool isDynamic() const { return dynamic && std::isfinite(getMass()); }
    void setDynamic(bool moves);
    bool isRotationEnabled() const { return rotationEnabled; }
    void setRotationEnabled(bool enabled);
    bool isGravityEnabled() const { return gravityEnabled; }
    void setGravityEnabled(bool enabled) { gravityEnabled = enabled; }

    /// A velocity falls by the factor e^-damping each second.
    float getLinearDamping() const { return linearDamping; }
    void setLinearDamping(float damping) { linearDamping = damping; }
    float getAngularDamping() const { return angularDamping; }
    void setAngularDamping(float damping) { angularDamping = damping; }
    float getVelocityLimit() const { return velocityLimit; }
    void setVelocityLimit(float limit) { velocityLimit = limit; }
    float getAngularVelocityLimit() const { return angularVelocityLimit; }
    void setAngularVelocityLimit(float limit) { angularVelocityLimit = limit; }

    /// Inside a contact callback, the velocity that the body came with.
    Vec2 getVelocity() const { return velocity; }
    void setVelocity(Vec2 newVelocity);
    float getAngularVelocity() const { return angularVelocity; }
    void setAngularVelocity(float newVelocity);

    /// Takes every joint that holds this body out of the world.
    void removeJoints();

    void onEnter() override;
    void onExit() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsJoint;

    void join(PhysicsWorld& newWorld, cpSpace* space);
    void leave();
    void rebuild();
    bool isSimulated() const;
    Vec2 middleOfNode() const;

    void followNode();
    void leadNode();
    void beginStep(Vec2 gravity, double dt);
    void endStep();

    int tag = 0;
    Shapes shapes;
    std::optional<float> mass;
    bool dynamic = true;
    bool rotationEnabled = true;
    bool gravityEnabled = true;
    float linearDamping = 0;
    float angularDamping = 0;
    float velocityLimit = physicsInfinity;
    float angularVelocityLimit = physicsInfinity;
    Vec2 velocity;
    float angularVelocity = 0;

    PhysicsWorld* world = nullptr;
    PhysicsHandle<cpBody> handle;
    /// The node's place and the body's angle when the two last agreed.
    std::optional<Transform> agreedPlace;
    double agreedAngle = 0;
    /// What the node's place does to the shapes besides turning and moving them.
    Transform stretch;
    bool needsRebuild = true;
};

}  // namespace vantry
