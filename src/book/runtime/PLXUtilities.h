#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vantry {

class Node;

/// Small helpers that pages, elements and the toolkit share.
class PLXUtilities {
public:
    static constexpr float lerp(float a, float b, float t) { return (b - a) * t + a; }
    /// From one range to another, without clamping.
    static constexpr float mapValue(float value, float fromMin, float fromMax, float toMin, float toMax) {
        return (toMax - toMin) * (value - fromMin) / (fromMax - fromMin) + toMin;
    }
    static Vec2 getRelativePositionToAnchorPoint(const Node* node, Vec2 point);

    /// Steps emitters ahead, so that their particles have already spread when they are first seen.
    static void updateParticles(const std::vector<Node*>& nodes, int steps, float dt);
    static void updateParticle(Node* node, int steps, float dt) { updateParticles({node}, steps, dt); }

    /// Pauses or resumes the node and everything below it, stencils included.
    static void pauseChildren(Node* node, bool pause);
    /// Holds or releases the physics world of the current page, if it has one.
    static void pausePhysicsChildren(bool pause);

    /// Combines the text with the repeated key. Doing it twice gives the text back.
    static std::string XOREncrypt(std::string text, const std::string& key);
    static std::string XORDecrypt(const std::string& text, const std::string& key) {
        return XOREncrypt(text, key);
    }
};

}  // namespace vantry
