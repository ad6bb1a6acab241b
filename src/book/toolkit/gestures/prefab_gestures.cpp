/*
 * Moves a picture with one finger and turns it with two, and keeps page swiping off meanwhile.
 * TouchBegan claims every touch, counts those that hit the picture and tells the recogniser.
 * TouchMoved chooses by the counts: a single finger moves the node directly, while two go on to
 * the recogniser, whose rotations come back through onGestureRotation. Ended and cancelled touches
 * both pass through letGo, which lowers the counts and allows swiping again once they are zero.
 */
#include "book/toolkit/gestures/prefab_gestures.h"

#include "book/runtime/PLXManager.h"
#include "book/runtime/Require.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

constexpr std::string_view imageOneName = "imagen1";
constexpr std::string_view imageTwoName = "imagen2";
constexpr float soundBurst = 0.1f;
/// In degrees. Past this the fingers have jumped rather than turned.
constexpr float largestTurn = 50;

}  // namespace

bool prefab_gestures::init() {
    if (!Node::init()) return false;
    initGestureRecognizer();
    return true;
}

void prefab_gestures::initGestureRecognizer() {
    recognizer = makeRef<TSimpleGestureRecognizer>();
    recognizer->setGestureHandler(this);
    recognizer->setPinchEnabled(false);
    recognizer->setTapRequiresDoubleTapRecognitionToFail(false);
    addTouchListener({.began = std::bind_front(&prefab_gestures::TouchBegan, this),
                      .moved = std::bind_front(&prefab_gestures::TouchMoved, this),
                      .ended = std::bind_front(&prefab_gestures::TouchEnded, this),
                      .cancelled = std::bind_front(&prefab_gestures::TouchCancelled, this)});
}

void prefab_gestures::onEnter() {
    Node::onEnter();
    if (const std::string sound = customPropertyOf(*this); !sound.empty()) dragSound.start(sound);
}

bool prefab_gestures::TouchBegan(Touch* touch, Event* event) {
    findImages();
    ++fingersDown;
    if (hits(touch)) {
        if (bothImages) ++touchCount;
        if (int* counter = ownCounter()) ++*counter;
        hub().setCanSwipe(false);
        if (bothImages) event->stopPropagation();
    }
    // The recogniser hears of fingers beside the picture too, so one of those can take a slot
    // there; its moves are passed on only while they hit the picture.
    recognizer->onTouchBegan(touch, event);
    return true;
}

void prefab_gestures::TouchMoved(Touch* touch, Event* event) {
    if (!hits(touch)) return;
    // touchCount stays 0 until both images have been found, so for a lone picture the counter
    // under its name decides.
    if (imageTouches() == 1 || touchCount == 1) {
        if (touchCount <= 1) follow(touch->getDelta());
        dragSound.hearFor(soundBurst);
    }
    if ((imageTouches() == 2 || touchCount == 2) && !bothImagesAreTurning()) {
        recognizer->onTouchMoved(touch, event);
    }
}

void prefab_gestures::TouchEnded(Touch* touch, Event* event) {
    letGo(touch);
    recognizer->onTouchEnded(touch, event);
}

void prefab_gestures::TouchCancelled(Touch* touch, Event* event) {
    letGo(touch);
    recognizer->onTouchCancelled(touch, event);
}

bool prefab_gestures::onGestureRotation(TGestureRotation* gesture) {
    // Only one picture turns at a time, so all share these.
    static int lastID = -1;
    static float base = 0;

    const float turn = gesture->getRotation();
    if (std::exchange(lastID, gesture->getID()) != gesture->getID()) base = getRotation();
    // With the picture at 38 and a base of 30, a turn that leaps from 8 to 70 would set 100, which
    // is 62 away. An offset of -70 and a base of 38 keep it at 38, and a turn of 75 then gives 43.
    // The recogniser's leap from 180 to -180 is absorbed in the same way.
    if (std::abs(getRotation() - (turn + base + rotationOffset)) > largestTurn) {
        rotationOffset = -turn;
        base = getRotation();
    }
    setRotation(turn + base + rotationOffset);
    return false;
}

void prefab_gestures::findImages() {
    if (!imageOne.get()) {
        imageOne.reset(getParent()->getChildByName(imageOneName));
        imageTwo.reset(getParent()->getChildByName(imageTwoName));
    }
    if (imageOne.get() && imageTwo.get()) bothImages = true;
}

bool prefab_gestures::hits(const Touch* touch) {
    // The child's box is in this node's space, so the point is brought there first; the test then
    // still holds after the node has been moved or turned.
    return requireChildAt(this, 0)->getBoundingBox().contains(convertToNodeSpace(touch->getLocation()));
}

int* prefab_gestures::ownCounter() {
    if (getName() == imageOneName) return &imageOneTouches;
    return getName() == imageTwoName ? &imageTwoTouches : nullptr;
}

bool prefab_gestures::bothImagesAreTurning() const {
    const auto isTurning = [](const WeakNode& node) {
        const auto* image = dynamic_cast<const prefab_gestures*>(node.get());
        return image && image->imageTouches() == 2;
    };
    return isTurning(imageOne) && isTurning(imageTwo);
}

void prefab_gestures::follow(Vec2 step) {
    const Vec2 wanted = getPosition() + step;
    // Each axis is tested alone, so a picture stopped at one edge can still slide along it.
    if (wanted.x > 0 && wanted.x < visibleSize().width) setPositionX(wanted.x);
    if (wanted.y > 0 && wanted.y < visibleSize().height) setPositionY(wanted.y);
}

void prefab_gestures::letGo(const Touch* touch) {
    const auto* second = dynamic_cast<const prefab_gestures*>(imageTwo.get());
    if (imageOneTouches == 2 || (second && second->imageTwoTouches == 0)) pendingOutsideRelease = true;

    if (hits(touch)) {
        countReleaseInside();
    } else {
        countReleaseOutside();
    }
    // A finger that slid off the picture lowers one counter at most, and must not hold the page for ever.
    if (--fingersDown == 0) touchCount = imageOneTouches = imageTwoTouches = 0;

    if (touchCount == 0 && imageTouches() == 0) hub().setCanSwipe(true);
    // The next rotation takes a new base. A leftover offset of, say, -40 would make the picture
    // jump by about 40 degrees, which is under largestTurn and so would not be corrected.
    rotationOffset = 0;
}

void prefab_gestures::countReleaseInside() {
    if (int* counter = ownCounter(); counter && *counter > 0) --*counter;
    if (touchCount > 0) --touchCount;
}

// Lowers one counter at most. With two fingers on a lone imagen1, the first release outside takes
// 2 to 1 and leaves the flag that letGo() has set; the second uses up the flag to reach 0.
void prefab_gestures::countReleaseOutside() {
    if (touchCount > 0) {
        --touchCount;
    } else if (imageTwoTouches > 0) {
        --imageTwoTouches;
    } else if (imageOneTouches > 1 || (imageOneTouches == 1 && std::exchange(pendingOutsideRelease, false))) {
        --imageOneTouches;
    }
}

}  // namespace vantry
