/*
 * Prepares pages on which things slide without gravity inside a wall. `createPaintingDragger` lays
 * the table top before it makes the dragger. A page can then pass the result of
 * `soundWhileDragging`, or listeners of its own, to `setDragListeners`.
 */
#include "book/toolkit/physics/TableTop.h"

#include "book/runtime/PLXManager.h"
#include "platform/base/Journal.h"

namespace vantry {
namespace {

constexpr float wallBorder = 10;
constexpr float paintingForceFactor = 1'000'000;
constexpr float paintingMass = 50'000;
/// After the scene's own listeners, so that buttons and the menu come first.
constexpr int paintingTouchPriority = 1;

}  // namespace

void layTableTop(Node* page, Size size, float wallDensity) {
    PhysicsWorld* world = PhysicsWorld::of(page);
    if (!world) return reportMissing("physics world of " + page->getName());
    world->setGravity({});

    Node* wall = Node::create();
    wall->setPosition(visibleSize().center());
    const PhysicsMaterial material{.density = wallDensity, .restitution = 0, .friction = 1};
    PhysicsBody::createEdgeBox(size, material, wallBorder)->attachTo(wall);
    page->addChild(wall);
}

RefPtr<DraggableBox> createPaintingDragger(Node* page, Node* painting) {
    const Size screen = visibleSize();
    const Size picture = painting->getBoundingBox().size;
    // The box grows by the whole picture, which is half of it on each side. With a screen 1000
    // wide and a picture 200 wide it is 1200, so the picture's middle can reach the screen's edge.
    layTableTop(page, {screen.width + picture.width, screen.height + picture.height}, physicsInfinity);

    RefPtr<DraggableBox> dragger =
        DraggableBox::create(painting, page->getScene(), paintingForceFactor, paintingTouchPriority);
    dragger->getPhysicsBody()->setMass(paintingMass);
    return dragger;
}

void setDragListeners(Draggable& dragger, DragListeners listeners) {
    // Swiping goes off before the page's listener runs and comes back after its last one, so both
    // run with it off.
    dragger.setOnTouchBeganEventListener([began = std::move(listeners.began)] {
        hub().setCanSwipe(false);
        began();
    });
    dragger.setOnTouchMovedEventListener(std::move(listeners.moved));
    dragger.setOnTouchEndedEventListener([ended = std::move(listeners.ended)] {
        ended();
        hub().setCanSwipe(true);
    });
}

DragListeners soundWhileDragging(FMOD::Channel loop) {
    return {.moved = [loop]() mutable { loop.setVolume(1); },
            .ended = [loop]() mutable { loop.setVolume(0); }};
}

}  // namespace vantry
