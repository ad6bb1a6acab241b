/*
 * Lets the reader drag a painting that carries the page's text, with a sound that follows the
 * movement. The drag listeners report each start and move to `dragSound`, which `update` drives.
 */
#include "book/special/PLXDragPage.h"

#include "book/runtime/Require.h"
#include "book/toolkit/physics/TableTop.h"

namespace vantry {

void PLXDragPage::onEnter() {
    // Has to come first, because it creates the `textImage` that `putTextOn` moves.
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
    // Going through world space keeps the holder where it is on the screen; its old parent is
    // needed for that, so the move comes last.
    holder->setPosition(
        painting->convertToNodeSpace(holder->getParent()->convertToWorldSpace(holder->getPosition())));
    // On a painting scaled to 0.5, a holder of scale 1 becomes 2 and keeps its apparent size.
    holder->setScale(holder->getScale() / painting->getScale());
    holder->moveToParent(painting);
}

void PLXDragPage::createPaintingPhysics(Node* painting) {
    dragger = createPaintingDragger(this, painting);
    dragSound.start(customPropertyOf(*painting));
    const auto noteMovement = [this] { dragSound.noteMovement(); };
    setDragListeners(*dragger, {.began = noteMovement, .moved = noteMovement});
}

void PLXDragPage::update(float dt) {
    PLXTextPage::update(dt);
    dragSound.update(dt);
}

}  // namespace vantry
