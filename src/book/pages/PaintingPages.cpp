/*
 * Turns a page's picture into a physics body that can be dragged. Entering moves the text into the
 * picture, lets the page decorate it, and only then builds the body.
 */
#include "book/pages/PaintingPages.h"

#include "book/toolkit/physics/TableTop.h"

namespace vantry {
namespace {

constexpr PerDevice<float> letterWordsScale{.tablet = 1.0f, .phone = 0.62f};

}  // namespace

void PaintingPage::onEnter() {
    StoryPage::onEnter();
    textImage->moveToParent(inBackground("textPH"));
    decorate(inBackground("image"));
    createPaintingPhysics();
}

void PaintingPage::onExit() {
    StoryPage::onExit();
    // Lets go of the body on exit; entering again builds a new one.
    draggable = nullptr;
}

void PaintingPage::createPaintingPhysics() {
    draggable = createPaintingDragger(this, inBackground("image"));
    setDragListeners(*draggable, soundWhileDragging(loopSilentFX(slidingSoundName)));
}

void chapter1_p11::decorate(Node* picture) {
    Node* dialog = require(picture, "dialog");
    loadDialogWithIndex(1, dialog);
    // A language may lack the words, and the letter is blank then.
    if (!dialog->getChildren().empty()) dialog->getChildren().front()->setScale(letterWordsScale);
}

}  // namespace vantry
