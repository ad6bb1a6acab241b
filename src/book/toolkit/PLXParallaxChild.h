#pragma once

namespace vantry {

/// Mixed into a node that sits directly in a parallax layer. The move into the layer stops the node's actions
/// and its update; this hook is where it takes them up again.
class PLXParallaxChild {
public:
    virtual void addedToParallax() {}

protected:
    ~PLXParallaxChild() = default;
};

}  // namespace vantry
