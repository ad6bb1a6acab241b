/*
 * Keeps the settings of one light and an adjustable bulb that stands for it. Code and drags both
 * move it through `setLightPos`, which sets the bulb, the world position and the label together.
 * `init` must have succeeded first, since the bulb, label and touch exist only from then on.
 */
#include "book/toolkit/lights/PLXMultiLightEffect.h"

#include "book/runtime/mstd.h"
#include "book/toolkit/PLXTouch.h"
#include "platform/base/Journal.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace vantry {

bool PLXMultiLightEffect::init() {
    if (!Node::init() || !addBulb()) return false;
    scheduleUpdate();
    return true;
}

bool PLXMultiLightEffect::addBulb() {
    const std::string file = "Images/lightbulb.png";
    bulb = Sprite::create(file);
    if (!bulb) {
        reportMissing("image " + file);
        return false;
    }
    addChild(bulb, 1);

    label = Label::create();
    label->setTextColor({255, 0, 0});
    label->setScale(2.5f);
    bulb->addChild(label);
    bulb->setCascading(true);
    // Hidden until debug mode. The opacity cascades, so the label disappears with the bulb.
    bulb->setOpacity(0);
    touch = PLXGestures::createTouch(bulb);
    return true;
}

void PLXMultiLightEffect::update(float dt) {
    Node::update(dt);
    // Overwrites the brightness each frame while crackling, so a value from `setBrightness` lasts
    // only until the next update.
    if (crackling) brightness = cracklingLight.update(dt);
}

void PLXMultiLightEffect::setLightPos(Vec2 point) {
    bulb->setPosition(point);
    // Without a space node, `point` is taken as a world position already.
    lightPos = spaceNode.get() ? spaceNode.get()->convertToWorldSpace(point) : point;
    label->setString("( x: " + mstd::to_string(point.x) + ", y: " + mstd::to_string(point.y) + " )");
}

void PLXMultiLightEffect::setupCrackling(float minPeriod, float maxPeriod, float minBrightness,
                                         float maxBrightness) {
    cracklingLight.setup(minPeriod, maxPeriod, minBrightness, maxBrightness);
    crackling = true;
}

void PLXMultiLightEffect::setDebugMode(bool on) {
    bulb->setOpacity(on ? 255 : 0);
    if (on) {
        touch->setOnTouchMovedEventListener([this](Touch* finger, Event*) { dragTo(finger->getLocation()); });
    } else {
        touch->removeOnTouchMovedEventListener();
    }
}

void PLXMultiLightEffect::dragTo(Vec2 worldPoint) {
    // Undoes the conversion that `setLightPos` is about to make, so the light ends up under the
    // finger.
    setLightPos(spaceNode.get() ? spaceNode.get()->convertToNodeSpace(worldPoint) : worldPoint);
}

}  // namespace vantry
