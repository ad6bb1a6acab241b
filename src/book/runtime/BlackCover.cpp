/*
 * Makes sprites from one black picture; the cover enlarges it 10000 times, so even a single pixel
 * would span 10000 units.
 */
#include "book/runtime/BlackCover.h"

#include "platform/base/Journal.h"

namespace vantry {

Sprite* createBlackSolid() {
    constexpr const char* file = "Images/blackSolid.jpg";
    Sprite* solid = Sprite::create();
    if (!solid->setFile(file)) reportMissing(file);
    return solid;
}

Sprite* createBlackCover() {
    Sprite* cover = createBlackSolid();
    cover->setScale(10000);
    return cover;
}

}  // namespace vantry
