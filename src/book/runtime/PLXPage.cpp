/*
 * Runs the life of a page around the shared hub. On entering, a page puts the hub's turning and
 * transition settings back to their defaults, brings the music up and reports itself for logging.
 * Requests to turn pass through checks for a page that is leaving or inactive, and then reach the
 * hub, which builds the next scene. A turn that comes too early waits in a single slot and is
 * tried again on each update.
 */
#include "book/runtime/PLXPage.h"

#include "book/online/PLXLoggingManager.h"
#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXNativeServices.h"
#include "book/runtime/PLXSwipe.h"
#include "platform/base/Journal.h"

namespace vantry {

PLXPage* PLXPage::current() {
    auto* page = dynamic_cast<PLXPage*>(hub().currentPageNode);
    // The hub may already point to a page that is built but not yet running, or to a node of
    // another type; both give null.
    return page && page->isRunning() ? page : nullptr;
}

bool PLXPage::init() {
    if (!Node::init()) return false;
    // Kept so that requestTurn can tell whether anything has been reported missing since this page
    // began.
    missingReportsAtStart = countMissingReports();
    manager = PLXManager::sharedPLXManager();
    audio().stopAllFX();
    return true;
}

void PLXPage::onEnter() {
    Node::onEnter();
    // By now the transition that brought this page in has been chosen, so clearing the requests
    // affects only the next one.
    resetHubDefaults();
    bringMusicUp();
    const PLXBookModel& model = bookModel();
    PLXLoggingManager::getInstance()->setPage(
        model.getTrackedPage(model.getCurrentChapter(), model.getCurrentPage()));
}

void PLXPage::resetHubDefaults() {
    manager->setCanSwipe(true);
    manager->setCanTurnPage(true);
    manager->setFadeTransition(false);
    manager->setCrossFadeTransition(false);
    manager->setFadeTransitionColor(Color::black());
    manager->setSlideInTransition(false);
    manager->stopAmbientOnPageLoad = true;
    manager->setCrossFadeTransitionTime(1.2f);
    manager->setFadeTransitionTime(2.4f);
    manager->setPageTurnTransitionTime(PLXManager::pageTurnTime);
    manager->setSlideInTransitionTime(1.2f);
}

void PLXPage::bringMusicUp() {
    audio().resetFadeMusicValues();
    // Muted music is left alone, and music already at its normal volume needs no fade.
    if (!audio().isMusicMuted() && audio().getMusicVolume() != PLXAudioManager::normalMusicVolume) {
        audio().fadeInMusicWithDuration(1.0f);
    }
    // The listener outlives the page when the next scene is no page of ours.
    audio().setOnFadeMusicEndEventListener([] {
        if (PLXPage* page = current()) page->fadeMusicDidEnd();
    });
}

void PLXPage::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    PLXSwipe::sharedPLXSwipe()->resetProperties();
}

void PLXPage::update(float dt) {
    audio().update(dt);
    PLXLoggingManager::getInstance()->update(dt);
    // The slot is emptied before the call, so a turn that still has to wait can store itself again
    // without being wiped afterwards.
    if (waitingTurn) whenTurningIsAllowed(std::exchange(waitingTurn, nullptr));
}

void PLXPage::whenTurningIsAllowed(std::function<void()> turn) {
    if (isLeaving()) return;
    if (manager->canTurnPage) {
        turn();
    } else {
        // There is one slot, so a newer request replaces the one that was waiting.
        waitingTurn = std::move(turn);
    }
}

void PLXPage::requestTurn(Direction direction) {
    // The arrows can still be hit as they slide away from the menu, which has paused the page.
    if (!isActive()) return;
    // Once the count has changed, the request goes straight to turn() and passes by
    // turnForwardPage and turnBackPage.
    if (countMissingReports() != missingReportsAtStart) {
        turn(direction);
    } else if (direction == Direction::forward) {
        turnForwardPage();
    } else {
        turnBackPage();
    }
}

void PLXPage::showMenu() {
    manager->showMenu();
    turnFlashOff();
}

void PLXPage::turnForwardPage() {
    turn(Direction::forward);
}

void PLXPage::turnBackPage() {
    turn(Direction::back);
}

void PLXPage::turn(Direction direction) {
    if (isLeaving()) return;
    turnFlashOff();
    // Set before the hub turns, because that call builds the next scene at once. Going back means
    // that the next page is reached from its right-hand neighbour.
    manager->setComingFromRightPage(direction == Direction::back);
    manager->setComingFromLeftPage(direction == Direction::forward);
    if (direction == Direction::forward) {
        manager->turnForwardPage();
    } else {
        manager->turnBackPage();
    }
}

void PLXPage::turnFlashOff() {
    PLXFlashlight::switchFlash(false);
}

}  // namespace vantry
