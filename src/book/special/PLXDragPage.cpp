#include "book/special/PLXDragPage.h"

#include <algorithm>

#include "book/runtime/Require.h"
#include "book/runtime/SoundEffects.h"
#include "book/toolkit/physics/TableTop.h"

namespace vantry {
namespace {

constexpr int framesUntilMovingLapses = 10;
constexpr float idleTimeBeforeFading = 0.02f;
constexpr float swellPerSecond = 1.5f;
constexpr float fadePerSecond = 2.5f;

}  // namespace

void PLXDragPage::onEnter() {
    PLXTextPage::onEnter();
    Node* painting = require(this, "background/image");
    putTextOn(painting);
    createPaintingPhysics(painting);
}

void PLXDragPage::onExit() {
    PLXTextPage::onExit();
    dragger = nullptr;
}

// The scene has the holder beside the painting, where a drag would leave it behind.
void PLXDragPage::putTextOn(Node* painting) {
    Node* holder = require(this, "background/textPlaceHolder");
    textImage->moveToParent(holder);
    holder->setPosition(
        painting->convertToNodeSpace(holder->getParent()->convertToWorldSpace(holder->getPosition())));
    holder->setScale(holder->getScale() / painting->getScale());
    holder->moveToParent(painting);
}

void PLXDragPage::createPaintingPhysics(Node* painting) {
    dragger = createPaintingDragger(this, painting);
    dragSound = loopSilentFX(std::string(customPropertyOf(*painting)));
    const auto noteMovement = [this] { moving = true; };
    setDragListeners(*dragger, {.began = noteMovement, .moved = noteMovement});
}

void PLXDragPage::update(float dt) {
    PLXTextPage::update(dt);
    if (moving) {
        idleTime = 0;
        if (movingFrames > framesUntilMovingLapses) {
            movingFrames = 0;
            moving = false;
        }
        ++movingFrames;
        if (volume < 1) changeVolumeBy(swellPerSecond * dt);
    } else {
        idleTime += dt;
        if (idleTime >= idleTimeBeforeFading && volume > 0) changeVolumeBy(-fadePerSecond * dt);
    }
}

void PLXDragPage::changeVolumeBy(float step) {
    volume = std::clamp(volume + step, 0.0f, 1.0f);
    dragSound.setVolume(volume);
}

}  // namespace vantry
