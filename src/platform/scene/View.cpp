/*
 * Fits the design area to the screen; setFrameSize resets the design size, so setDesignResolution
 * comes after it.
 */
#include "platform/scene/View.h"

#include <algorithm>

namespace vantry {

void View::setFrameSize(Size pixels) {
    frameSize = designSize = pixels;
    scale = 1;
}

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    designSize = size;
    scale = frameSize.width / size.width;
    if (policy == ResolutionPolicy::showAll) {
        scale = std::min(scale, frameSize.height / size.height);
    } else {
        // A 2048 by 1536 frame and design width 1024 give scale 2 and height 768.
        designSize.height = std::ceil(frameSize.height / scale);
    }
}

Rect View::getViewport() const {
    const Size covered = designSize * scale;
    return {frameSize.center() - covered.center(), covered};
}

}  // namespace vantry
