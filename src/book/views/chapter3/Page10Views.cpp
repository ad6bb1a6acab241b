/*
 * Plays the two figures of a farewell, each at rest until its own method is called: saluda()
 * raises a hand and returns to rest by timer, and teOrdenoQueCamines() starts the walk cycle and
 * moves the skeleton, while update() puts the smoke at a bone's position.
 */
#include "book/views/chapter3/Page10Views.h"

namespace vantry {
namespace {

constexpr PerDevice<float> hesitation{.tablet = 0, .phone = 0.5f};

}  // namespace

void View_chapter3_P10_rey::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter3_p10_rey");
    mixBothWays("reposo", "transicion");
    mix({{"transicion", "mano"}});
    mix({{"mano", "reposo"}}, 3);
    loop("reposo");
}

void View_chapter3_P10_rey::saluda() {
    playOnce("transicion", "mano", 1);
    runAction(after(5.5f, [this] { loop("reposo", 1); }));
}

void View_chapter3_P10_vandrel::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter3_p10_vandrel");
    mix({{"reposo", "caminar"}});
    loop("reposo");
    smoke = require(this, "humo");
    refBone = skeleton->findBone("ref");
}

void View_chapter3_P10_vandrel::update(float) {
    smoke->setPosition(refBone.getWorldPosition());
}

void View_chapter3_P10_vandrel::teOrdenoQueCamines() {
    loop("caminar");
    // The present y is kept, so only x changes; on a phone the slide starts half a second after
    // the legs.
    runAction(sequence(delay(hesitation), easeInOut(moveTo(8, {-800, skeleton->getPosition().y}))));
}

}  // namespace vantry
