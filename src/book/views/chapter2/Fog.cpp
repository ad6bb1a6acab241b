#include "book/views/chapter2/Fog.h"

namespace vantry {
namespace {

constexpr Color soot{40, 7, 0};

}  // namespace

// Stacks two loops of one skeleton: grey layers draw separate speeds from 0.4 to 0.8 and so drift
// apart, while orange ones share a speed and differ by the upper one's tint.
void Fog::onEnter() {
    ElementView::onEnter();
    const bool grey = customPropertyOf(*this) == "1";
    const auto addLayer = [&] {
        Skeleton* layer = addSkeleton(skeletonName);
        layer->setAnimation(0, grey ? "gris" : "naranja", true)
            .setTimeScale(grey ? randomBetween(0.4f, 0.8f) : orangeSpeed);
        return layer;
    };
    addLayer();
    Skeleton* upper = addLayer();
    if (!grey) upper->setColor(soot);
}

}  // namespace vantry
