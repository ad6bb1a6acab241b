/*
 * Puts one of three fragment shaders on a node and feeds it its uniforms. The shader goes on
 * first, and a failure there returns false before a uniform is set; the two blur setters count on
 * that same order.
 */
#include "book/runtime/PLXFilters.h"

#include "book/runtime/PLXShaders.h"

namespace vantry {

bool PLXBlackAndWhite::init(Node* node) {
    if (!PLXShaders::apply(node, "example_GreyScale.fsh")) return false;
    PLXShaders::setUniform(node, "value", 0.5f);
    return true;
}

bool PLXSepia::init(Node* node) {
    return PLXShaders::apply(node, "example_Sepia.fsh");
}

bool PLXBlur::initWithRadiusAndSampleStep(Node* node, float radius, float step) {
    if (!PLXShaders::apply(node, "example_Blur.fsh")) return false;
    const Vec2 size = PLXShaders::sizeOf(*node).toVec2();
    // A skeleton gets half its size: at 400 by 200 the shader is told 200 by 100, while a sprite
    // of that size gets 400 by 200.
    PLXShaders::setUniform(node, "resolution", PLXShaders::isSpine(node) ? size / 2 : size);
    setBlurRadius(node, radius);
    setBlurSampleStep(node, step);
    return true;
}

void PLXBlur::setBlurRadius(Node* node, float radius) {
    PLXShaders::setUniform(node, "blurRadius", radius);
}

void PLXBlur::setBlurSampleStep(Node* node, float step) {
    PLXShaders::setUniform(node, "sampleNum", step);
}

}  // namespace vantry
