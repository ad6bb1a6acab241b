/*
 * Builds the arrow and menu buttons from the device's scene file and hands what the reader does
 * with them to the current page. Releasing an arrow asks for a turn, releasing the menu button
 * opens the menu, and touches on the layer itself go to the shared swipe detector while swiping is
 * allowed. With no current page, the buttons ask for nothing.
 */
#include "book/runtime/PLXPageControls.h"

#include "book/runtime/PLXPage.h"
#include "book/runtime/PLXSwipe.h"
#include "book/runtime/Require.h"
#include "platform/ui/LayoutPass.h"

namespace vantry {
namespace {

PLXSwipe& swipe() {
    return *PLXSwipe::sharedPLXSwipe();
}

/// An arrow shows only while it is pressed.
void onArrowTouched(Direction direction, ui::Widget* arrow, TouchPhase phase) {
    // Without this return, a finger that moves while it holds an arrow would hide it.
    if (phase == TouchPhase::moved) return;
    arrow->setOpacity(phase == TouchPhase::began ? 255 : 0);
    if (PLXPage* page = PLXPage::current(); page && phase == TouchPhase::ended) page->requestTurn(direction);
}

void onMenuButtonTouched(ui::Widget*, TouchPhase phase) {
    if (PLXPage* page = PLXPage::current(); page && phase == TouchPhase::ended) page->showMenu();
}

}  // namespace

bool PLXPageControls::init() {
    if (!Layer::init()) return false;
    addTouchListener(touchHandlersOf(this));
    createButtons();
    return true;
}

void PLXPageControls::createButtons() {
    registerReaders<PLXButtonsSceneReader>();
    Node* buttons =
        SceneLoader::instance().load("PLX/ui/buttons/buttons_" + bookModel().getDevice() + ".csb");
    // A bare root replaces a file that cannot be loaded, and the three lookups below then fill it
    // with invisible buttons.
    if (!buttons) buttons = PLXButtonsScene::create();
    buttons->setContentSize(visibleSize());
    ui::layOut(*buttons);

    rightButton = require<ui::Button>(buttons, "rightButton");
    leftButton = require<ui::Button>(buttons, "leftButton");
    menuButton = require<ui::Button>(buttons, "menuButton");
    rightButton->setTouchCallback(std::bind_front(onArrowTouched, Direction::forward));
    leftButton->setTouchCallback(std::bind_front(onArrowTouched, Direction::back));
    menuButton->setTouchCallback(onMenuButtonTouched);

    addChild(buttons);
    setName("buttons");
}

bool PLXPageControls::onTouchBegan(Touch* touch, Event* event) {
    if (canSwipe) swipe().onTouchBegan(touch, event);
    // The touch is claimed even while swiping is off, so that its end still arrives here and is
    // forgotten.
    return true;
}

void PLXPageControls::onTouchMoved(Touch* touch, Event* event) {
    if (canSwipe) swipe().onTouchMoved(touch, event);
}

void PLXPageControls::onTouchEnded(Touch* touch, Event* event) {
    if (canSwipe) swipe().onTouchEnded(touch, event);
    // Swiping may have gone off since the touch began; left tracked, it would block every later swipe.
    swipe().forget(touch);
}

void PLXPageControls::onTouchCancelled(Touch* touch, Event*) {
    swipe().forget(touch);
}

}  // namespace vantry
