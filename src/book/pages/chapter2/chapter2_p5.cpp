/*
 * Builds a physics table on which two coins can be dragged, along with a sack body on a tablet.
 * init loads the body outlines, which onEnter then needs to make the bodies by name. The coins'
 * contact listeners both hand the first coin's shape to one speed check, which plays the sound
 * loaded on entry. onExit lets go of the bodies again.
 */
#include "book/pages/chapter2/chapter2_p5.h"

#include <cmath>

#include "book/toolkit/physics/PhysicsShapeCache.h"
#include "book/toolkit/physics/TableTop.h"

namespace vantry {
namespace {

// The book's data spells the files so. "penique" is a penny, "fondo" the background.
constexpr const char* coinFile = "PhysicsShapes/chapter2/p5/shape_chaprter2_p5_coin.plist";
constexpr const char* sackFile = "PhysicsShapes/chapter2/p5/shape_chaprter2_p5_sack.plist";
constexpr const char* coinBody = "imagen_chapter2_penique2_ipad_p5";
constexpr const char* sackBody = "fondo_chapter2_ipad_p5";

constexpr float wallDensity = 0.1f;
constexpr float forceFactor = 150'000;
constexpr int touchPriority = 1;
constexpr float bodyMass = 50'000;
constexpr int coin1Tag = 1;
constexpr int coin2Tag = 2;
constexpr float clinkingSpeed = 200;

// The contact listeners tell the coins apart by this tag. A body without shapes is left untagged.
void tagFirstShape(const Draggable& coin, int tag) {
    if (PhysicsShape* shape = coin.getPhysicsBody()->getFirstShape()) shape->setTag(tag);
}

}  // namespace

bool chapter2_p5::init() {
    if (!StoryPage::init()) return false;
    PhysicsShapeCache::getInstance()->addShapesWithFile(coinFile);
    // The sack's outlines are loaded under the same condition that setupPhysics uses to make its
    // body.
    if (manager->isIpad()) PhysicsShapeCache::getInstance()->addShapesWithFile(sackFile);
    return true;
}

void chapter2_p5::onEnter() {
    StoryPage::onEnter();
    textImage->moveToParent(inBackground("textPH"));
    setupPhysics();
    clinkSound = loadFX("fx_chapter2_p5_monedas");
}

void chapter2_p5::onExit() {
    StoryPage::onExit();
    coin1Drag = nullptr;
    coin2Drag = nullptr;
    sackDrag = nullptr;
}

void chapter2_p5::setupPhysics() {
    layTableTop(this, visibleSize(), wallDensity);
    coin1Drag = makeDraggable(inBackground("coin1"), coinBody);
    coin2Drag = makeDraggable(inBackground("coin2"), coinBody);
    if (manager->isIpad()) sackDrag = makeDraggable(background(), sackBody);
    // listenToCoins dereferences both coins, so if either body could not be made there is neither
    // a sliding loop nor a clink. Both coins share the one looping channel.
    if (coin1Drag && coin2Drag) listenToCoins(loopSilentFX(slidingSoundName));
}

RefPtr<PLXDraggableCustom> chapter2_p5::makeDraggable(Node* node, const std::string& bodyName) {
    RefPtr<PLXDraggableCustom> draggable =
        PLXDraggableCustom::create(node, bodyName, getScene(), forceFactor, touchPriority);
    if (draggable) draggable->getPhysicsBody()->setMass(bodyMass);
    return draggable;
}

void chapter2_p5::listenToCoins(FMOD::Channel dragChannel) {
    tagFirstShape(*coin1Drag, coin1Tag);
    tagFirstShape(*coin2Drag, coin2Tag);
    setDragListeners(*coin1Drag, soundWhileDragging(dragChannel));
    setDragListeners(*coin2Drag, soundWhileDragging(dragChannel));

    // Both hear of a contact between the coins; in either order of its shapes, exactly one of them acts.
    coin1Drag->setOnContactBeginEventListener([this](const PhysicsContact& contact) {
        if (contact.shapeB->getTag() == coin2Tag) clinkIfFast(*contact.shapeA);
    });
    coin2Drag->setOnContactBeginEventListener([this](const PhysicsContact& contact) {
        if (contact.shapeB->getTag() == coin1Tag) clinkIfFast(*contact.shapeB);
    });
}

void chapter2_p5::clinkIfFast(const PhysicsShape& firstCoin) const {
    // Only sideways speed counts, in either direction: a velocity of (-250, 0) clinks, while (0,
    // 900) or exactly 200 sideways stays silent.
    if (std::abs(firstCoin.getBody()->getVelocity().x) > clinkingSpeed) playFX(clinkSound);
}

}  // namespace vantry
