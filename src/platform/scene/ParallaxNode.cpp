/*
 * Shifts each layer against the node's own movement, so that only the layer's ratio of that
 * movement shows in the scene. The shift is worked out again on entering, on setPosition and on
 * every update, but applied only when the summed position has changed.
 */
#include "platform/scene/ParallaxNode.h"

namespace vantry {
namespace {

Vec2 layerPosition(Vec2 displacement, Vec2 ratio, Vec2 offset) {
    // With displacement 100, ratio 0.25 and offset 10 the layer gets 10 - 75 = -65, which shows at
    // 100 - 65 = 35 in the scene.
    return offset + displacement * (ratio - Vec2{1, 1});
}

}  // namespace

void ParallaxNode::addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset) {
    layers.push_back({layer, ratio, offset});
    layer->setPosition(layerPosition(placedFor, ratio, offset));
    addChild(layer, z);
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // Layers are plain pointers, so the entry goes before the child can be destroyed.
    std::erase_if(layers, [child](const LayerPlacement& layer) { return layer.node == child; });
    Node::removeChild(child, cleanup);
}

void ParallaxNode::setPosition(Vec2 newPosition) {
    Node::setPosition(newPosition);
    placeLayers();
}

void ParallaxNode::onEnter() {
    // Ancestors move without telling, so look again every frame.
    scheduleUpdate();
    placeLayers();
    Node::onEnter();
}

void ParallaxNode::update(float) {
    placeLayers();
}

Vec2 ParallaxNode::positionInScene() const {
    Vec2 sum;
    // Adds positions alone; the scale and rotation of ancestors do not count.
    for (const Node* node = this; node; node = node->getParent()) sum += node->getPosition();
    return sum;
}

void ParallaxNode::placeLayers() {
    const Vec2 displacement = positionInScene();
    // At rest the layers are left alone, so that an action may move one.
    if (std::exchange(placedFor, displacement) == displacement) return;
    for (const auto& [node, ratio, offset] : layers)
        node->setPosition(layerPosition(displacement, ratio, offset));
}

}  // namespace vantry
