#pragma once

// Shader effects for a sprite or a skeleton. `PLXShaders` says when they fail.

namespace vantry {

class Node;

/// Drains a node's colour.
class PLXBlackAndWhite {
public:
    static bool init(Node* node);
};

/// Browns a node like an old photograph.
class PLXSepia {
public:
    static bool init(Node* node);
};

/// Puts a node out of focus. The setters follow an `init`.
class PLXBlur {
public:
    static bool init(Node* node) { return initWithRadiusAndSampleStep(node, 10, 4); }
    static bool initWithRadiusAndSampleStep(Node* node, float radius, float step);
    static void setBlurRadius(Node* node, float radius);
    /// How many samples are taken along the radius.
    static void setBlurSampleStep(Node* node, float step);
};

}  // namespace vantry
