/*
 * Helpers for anchors, emitters, pausing and text. They keep no state between calls: each works on
 * its arguments or, for physics, on the current scene.
 */
#include "book/runtime/PLXUtilities.h"

#include "book/runtime/PLXManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ClippingNode.h"

namespace vantry {

Vec2 PLXUtilities::getRelativePositionToAnchorPoint(const Node* node, Vec2 point) {
    // In a box of 200 by 100 with its anchor in the middle, the point (150, 80) becomes (50, 30).
    return point - node->getBoundingBox().size.toVec2() * node->getAnchorPoint();
}

void PLXUtilities::updateParticles(const std::vector<Node*>& nodes, int steps, float dt) {
    // An emitter may remove itself when it has run out.
    const Node::Children held(nodes.begin(), nodes.end());
    for (int step = 0; step < steps; ++step) {
        for (Node* node : held) {
            if (node) node->update(dt);
        }
    }
}

void PLXUtilities::pauseChildren(Node* node, bool pause) {
    if (!node) return;
    // A stencil is not among the clipper's children, so the walk below would miss it. A null
    // stencil ends at the first check.
    if (const auto* clipper = dynamic_cast<ClippingNode*>(node)) pauseChildren(clipper->getStencil(), pause);
    if (pause) {
        node->pause();
    } else {
        node->resume();
    }
    for (Node* child : node->getChildren()) pauseChildren(child, pause);
}

void PLXUtilities::pausePhysicsChildren(bool pause) {
    Scene* scene = hub().getCurrentScene();
    if (PhysicsWorld* world = scene ? PhysicsWorld::of(scene) : nullptr) world->setSpeed(pause ? 0 : 1);
}

std::string PLXUtilities::XOREncrypt(std::string text, const std::string& key) {
    if (key.empty()) return text;
    // The key starts over when it runs out: with three characters in the key, the text's fourth
    // meets the first again. An empty key has returned above, as the remainder would divide by
    // zero.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
    return text;
}

}  // namespace vantry
