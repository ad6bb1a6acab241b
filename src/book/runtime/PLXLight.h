#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace vantry {

class Node;
class ProgramState;

/// A point light on a sprite or a skeleton, shaded through a normal map. The setters follow an `init`.
class PLXLight {
public:
    static bool init(Node* node) { return initWithNormalMap(node, "default_NRM.png"); }
    /// Starts with a white light of brightness 2 above the middle of the node, and no ambient light.
    static bool initWithNormalMap(Node* node, const std::string& normalMapFile);

    /// `position` is in the node's own space.
    static void setLightPos(Node* node, Vec2 position, float height);
    static void setLightColor(Node* node, Color color);
    static void setAmbientLightColor(Node* node, Color color);
    static void setBrightness(Node* node, float brightness);
    /// The distance at which nothing is left of the light.
    static void setLightCutoffRadius(Node* node, float radius);
    /// The fraction of that distance at which half of it is left.
    static void setLightHalfRadius(Node* node, float fraction);

    /// Tells a lighting program where the node's picture lies in its texture.
    static void setSheetPlacement(ProgramState& state, const Node* node);
};

}  // namespace vantry
