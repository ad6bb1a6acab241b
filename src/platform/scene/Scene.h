#pragma once

#include "platform/scene/Node.h"

namespace vantry {

/// A node as large as the design area.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    bool init() override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    /// Steps the scene's components, such as a physics world.
    void step(float dt);
};

}  // namespace vantry
