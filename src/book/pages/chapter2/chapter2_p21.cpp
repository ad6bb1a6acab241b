/*
 * The first touch starts a slow zoom, and from then on update works out the size of two lights
 * from the scale reached, until they are small enough to be stopped.
 */
#include "book/pages/chapter2/chapter2_p21.h"

#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter2/View_chapter2_P21_maelis.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {
namespace {

constexpr PerDevice<float> closeUpScale{.tablet = 1.1f, .phone = 1.3f};
constexpr double smallestLight = 320;

}  // namespace

void chapter2_p21::registerElements() {
    registerReaders<View_chapter2_P21_maelisReader>();
}

void chapter2_p21::onEnter() {
    StoryPage::onEnter();
    // On a tablet only "bg" grows; on a phone the whole background does, and the page's text is
    // taken away.
    zoomNode = manager->isIpad() ? inBackground("bg") : background();
    if (!manager->isIpad()) removeText();
    luz = require<ParticleSystem>(zoomNode, "luz");
    luz2 = require<ParticleSystem>(zoomNode, "luz2");
    PLXUtilities::updateParticle(require(zoomNode, "polvo"), 400, 0.1f);
}

bool chapter2_p21::onTouchBegan(Touch*, Event*) {
    if (std::exchange(armed, false)) {
        zooming = true;
        zoomNode->runAction(easeInOut(scaleTo(8, closeUpScale)));
    }
    return true;
}

void chapter2_p21::update(float dt) {
    StoryPage::update(dt);
    if (!zooming) return;
    // A scale of 0.8 gives size 400, and 0.96 gives 320. Beyond that both lights stop, although
    // the zoom itself goes on to 1.1 or 1.3.
    const double size = (1.1 - zoomNode->getScale()) * 500 + 250;
    zooming = size >= smallestLight;
    for (ParticleSystem* light : {luz, luz2}) {
        light->setStartSize(static_cast<float>(size));
        if (!zooming) light->stop();
    }
}

}  // namespace vantry
