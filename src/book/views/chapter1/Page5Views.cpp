/*
 * Moves the figures of a page by actions on the element, while the skeleton only plays its walk in
 * place.
 */
#include "book/views/chapter1/Page5Views.h"

namespace vantry {
namespace {

constexpr float pacingLeftEnd = 100;
constexpr PerDevice<float> pacingRightEnd{.tablet = 1500, .phone = 750};
constexpr PerDevice<Vec2> colbryStop{.tablet = {350, 0}, .phone = {170, 0}};

}  // namespace

void View_chapter1_P5_plantas::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter1_p5_plantas");
    loop("viento");
}

void View_chapter1_P5_vandrel::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter1_p5_vandrel");
    loop("caminar").setTimeScale(0.8f);
    walk();
}

void View_chapter1_P5_vandrel::walk() {
    // The flag starts false, so the first leg goes left to 100, unmirrored. The second goes right,
    // to 1500 on a tablet or 750 on a phone, with the skeleton mirrored.
    const bool toTheRight = std::exchange(nextLegRight, !nextLegRight);
    const Vec2 end{toTheRight ? pacingRightEnd.get() : pacingLeftEnd, getPositionY()};
    skeleton->setScale(toTheRight ? -1 : 1, 1);
    runAction(sequence(moveTo(randomBetween(7, 9), end), call([this] { walk(); })));
}

void View_chapter1_P5_colbry::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter1_p5_colbry");
    loop("caminar").setTimeScale(1.2f);
    mix({{"caminar", "reposo"}});
}

void View_chapter1_P5_colbry::animate() {
    if (!std::exchange(armed, false)) return;
    // He walks on the spot for 3.5 seconds more, moves for 4.5, and comes to rest 8 seconds after
    // the call.
    runAction(sequence(delay(3.5f), easeOut(moveTo(4.5f, colbryStop)), call([this] { loop("reposo"); })));
}

}  // namespace vantry
