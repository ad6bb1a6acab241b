/*
 * Gives story pages their common steps: init sets up touches and element readers before the loader
 * builds the page's children, and helpers place text, dialogs and music.
 */
#include "book/pages/StoryPage.h"

namespace vantry {

bool StoryPage::init() {
    if (!PLXTextPage::init()) return false;
    listenForTouches();
    registerElements();
    return true;
}

void StoryPage::listenForTouches() {
    addTouchListener(touchHandlersOf(this));
}

Node* StoryPage::moveTextIntoPicture() {
    Node* holder = inBackground("textPH");
    textImage->moveToParent(holder);
    if (!manager->isIpad()) textImage->setPosition({});
    return holder;
}

Node* StoryPage::loadHiddenDialog(int index, Node* holder) {
    loadDialogWithIndex(index, holder);
    holder->setOpacity(0);
    return holder;
}

void StoryPage::turnForwardWithFade(float seconds) {
    whenTurningIsAllowed([this, seconds] {
        // Set inside the callback, so the transition changes only if the turn is really made.
        manager->setFadeTransition(true);
        manager->setFadeTransitionTime(seconds);
        // Names the base class because a page's own override may have called this function, and a
        // virtual call would come back to it.
        PLXTextPage::turnForwardPage();
    });
}

void StoryPage::setPageTrack(float value) {
    audio().setParameter(bookModel().getCurrentTrackName(), value);
}

void ScoredPage::onEnter() {
    StoryPage::onEnter();
    if (manager->isIpad()) audio().setParameter("pags_ch1", static_cast<float>(bookModel().getCurrentPage()));
}

}  // namespace vantry
