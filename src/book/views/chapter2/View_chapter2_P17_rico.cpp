/*
 * Loads the figure that the custom property names and sends him on one walk of two legs, with
 * random times and a pause between.
 */
#include "book/views/chapter2/View_chapter2_P17_rico.h"

namespace vantry {
namespace {

float turningPointOf(const std::string& variant) {
    // Variant "2" has 0 on both legs; another that turns at 200 ends at -200.
    if (variant == "2") return 0;
    return variant == "3" ? -randomBetween(80, 180) : randomBetween(160, 270);
}

}  // namespace

void View_chapter2_P17_rico::onEnter() {
    ElementView::onEnter();
    const std::string variant = customPropertyOf(*this);
    addSkeleton("spine_chapter2_p17_rico" + variant);
    loop("caminar");

    const float x = turningPointOf(variant);
    const float y = skeleton->getPositionY();
    runAction(sequence({moveTo(randomBetween(5, 10), {x, y}), delay(randomBetween(1, 4)),
                        moveTo(randomBetween(5, 10), {-x, y})}));
}

}  // namespace vantry
