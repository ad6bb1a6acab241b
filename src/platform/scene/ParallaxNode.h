#pragma once

#include "platform/scene/Node.h"

namespace vantry {

/// A node whose layers follow only a part of its movement across the scene.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return make<ParallaxNode>(); }

    /// With ratio (0, 0) the layer stays at `offset` in the scene; with (1, 1) it moves with this node.
    void addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset);

    void removeChild(Node* child, bool cleanup = true) override;
    void setPosition(Vec2 newPosition) override;
    void onEnter() override;
    void update(float dt) override;

private:
    struct LayerPlacement {
        Node* node;
        Vec2 ratio;
        Vec2 offset;
    };

    Vec2 positionInScene() const;
    void placeLayers();

    std::vector<LayerPlacement> layers;
    Vec2 placedFor;
};

}  // namespace vantry
