/*
 * Before drawing, gives the stencil an alpha-test program whose vertex shader depends on whether
 * it is a skeleton.
 */
#include "book/toolkit/PLXClippingNode.h"

#include "platform/skeleton/Skeleton.h"

namespace vantry {

void PLXClippingNode::visit(Renderer& renderer, const Transform& parentTransform) {
    // From a threshold of 1 upwards the stencil's program is left alone.
    if (getStencil() && getAlphaThreshold() < 1) {
        const bool isSkeleton = dynamic_cast<Skeleton*>(getStencil());
        setProgram(getStencil(),
                   prepareAlphaTest(isSkeleton ? VertexShader::nodeSpace : VertexShader::viewSpace));
    }
    drawClipped(renderer, parentTransform);
}

}  // namespace vantry
