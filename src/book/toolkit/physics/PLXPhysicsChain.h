#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/runtime/Reader.h"
#include "book/toolkit/physics/FingerJoint.h"
#include "book/toolkit/physics/PLXDraggableCustom.h"
#include "platform/sound/Sound.h"

namespace vantry {

/// Makes a hanging chain of its children: "anchorPoint", the links, and perhaps a "head". A finger drags a
/// link or, anywhere else, an unseen ball that pushes the chain about.
///
/// The scene must have physics, and the shape cache the bodies. The settings count from the next entering.
class PLXPhysicsChain : public Node {
public:
    PLX_SCENE_CLASS(PLXPhysicsChain)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// A loop that is heard while the chain is dragged and moves.
    void setChainFX(const std::string& name);

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

    /// Marks the links among the children. Their bodies are this with 1 and 2 by turns, or else `shapeNames`.
    std::string nameFilter = "chain";
    std::vector<std::string> shapeNames;
    bool linksDraggable = true;
    /// When links that cannot be dragged touch a tagged shape.
    std::function<void()> onContactBegin;

    int linkForce = 20000;
    int ballForceMultiplier = 2;
    int ballForce = linkForce * ballForceMultiplier;
    int ballRadius = 50;
    int ballMass = 8500;

    /// What each frame takes off the velocities.
    float dampingX = 1.0f;
    float dampingY = 1.0f;
    float linkAngularDamping = 0.2f;
    float headAngularDamping = 0.1f;

private:
    static bool compChainList(const Node* first, const Node* second);

    bool isLink(const Node& node) const { return node.getName().find(nameFilter) != std::string::npos; }
    void setReferences();
    void setupPhysics(PhysicsWorld& world);
    void setupBall(const PhysicsWorld& world);
    void parkBall();
    /// At `point` in the world.
    void placeBall(Vec2 point);
    PLXDraggableCustom* makeDraggable(Node* node, const std::string& shapeName);
    void makeLink(std::size_t index);
    void updateFXs(float dt);
    void updateChain();

    Node* anchor = nullptr;
    std::vector<Node*> links;
    Node* head = nullptr;
    std::vector<RefPtr<PLXDraggableCustom>> draggables;
    bool dragging = false;

    RefPtr<Node> ballNode;
    std::optional<FingerJoint> ballHold;

    FMOD::Channel fxChannel;
    float fxVolume = 0;
    bool soundOn = false;
};
using PLXPhysicsChainReader = Reader<PLXPhysicsChain>;

}  // namespace vantry
