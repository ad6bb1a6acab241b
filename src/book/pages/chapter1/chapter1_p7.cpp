/*
 * Sets up a firelit room in parallax layers. onEnter builds the layers first, because the fire,
 * the wall, the fireplace and the table are looked up inside the node that makeLayers returns.
 * Lighting follows, then the crackle and the chimney loop. Each flicker runs the inherited step
 * and then sets the table's own brightness.
 */
#include "book/pages/chapter1/FiresidePages.h"
#include "book/toolkit/PLXParallax.h"
#include "book/views/chapter1/FiresideViews.h"

namespace vantry {
namespace {

constexpr PerDevice<float> rightLimit{.tablet = 50, .phone = -80};
constexpr PerDevice<float> leftLimit{.tablet = -50, .phone = -130};

/// Five layers at the chimney wall, then those in front of it.
std::vector<Vec2> layerRatios() {
    if (hub().isIpad()) {
        // The tablet has eleven layers, the first five at 0.1 and six added by resize with default
        // values. The phone has nine, five plus four.
        std::vector<Vec2> ratios(5, Vec2{0.1f, 0.1f});
        ratios.resize(11);
        return ratios;
    }
    std::vector<Vec2> ratios(5, Vec2{0.5f, 0.1f});
    ratios.insert(ratios.end(), {{0.8f, 0}, {0.5f, 0.1f}, {0.8f, 0}, {1, 0}});
    return ratios;
}

}  // namespace

void chapter1_p7::registerElements() {
    registerReaders<PLXParallaxReader, View_chapter1_P7_fireplaceReader, View_chapter1_P7_shadowReader>();
}

void chapter1_p7::onEnter() {
    HearthPage::onEnter();
    Node* layers = makeLayers();
    findFire(layers, {.sizeVariance = 220, .seconds = 1});

    Node* wall = require(layers, "background");
    lightRoom(wall, 2000);
    PLXLight::setLightPos(wall, require(layers, "reja")->getPosition(), fireHeight);
    lightElement(require<View_chapter1_P7_fireplace>(layers, "fireplace"));
    table = require(layers, "table");
    PLXLight::init(table);
    PLXLight::setLightCutoffRadius(table, 1500);

    crackle.firePlace();
    playChimneyLoop();
}

Node* chapter1_p7::makeLayers() {
    auto* parallax = require<PLXParallax>(this, "parallaxContainer");
    parallax->initWithRatios(layerRatios(), rightLimit, leftLimit, 50, -50, false, false, 0.2f, 0.15f, true);
    return parallax->parallaxNode;
}

void chapter1_p7::flicker(float dt) {
    HearthPage::flicker(dt);
    // The table gets half the brightness that holds after the inherited step, so 0.8 gives 0.4.
    PLXLight::setBrightness(table, brightness / 2);
}

void chapter1_p7::turnForwardPage() {
    handChimneyLoopOver([this] { manager->turnForwardPage(); });
}

}  // namespace vantry
