/*
 * Each stored rectangle is drawn as an untextured quad, its fill multiplied by the node's
 * displayed colour.
 */
#include "platform/render/DrawNode.h"

#include "platform/render/Boxes.h"
#include "platform/render/Renderer.h"

namespace vantry {

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, const ColorF& fill) {
    // The corners may come in either order: (5, 1) and (2, 3) give a box at (2, 1), 3 wide and 2
    // high.
    shapes.push_back({boxAround({from}, {to}), fill});
}

void DrawNode::draw(Renderer& renderer, const Transform& transform) {
    const ColorF tint = getDisplayedColor();
    for (const auto& [box, fill] : shapes) {
        renderer.drawQuad(materialWith(nullptr), makeQuad(box, Pixel::from(fill * tint)), transform);
    }
}

}  // namespace vantry
