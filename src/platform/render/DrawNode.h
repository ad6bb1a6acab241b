#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace vantry {

/// Plain shapes, kept until they are cleared.
class DrawNode : public Drawable {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// Between two opposite corners.
    void drawSolidRect(Vec2 from, Vec2 to, const ColorF& fill);
    void clear() { shapes.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct Shape {
        Rect box;
        ColorF fill;
    };

    std::vector<Shape> shapes;
};

}  // namespace vantry
