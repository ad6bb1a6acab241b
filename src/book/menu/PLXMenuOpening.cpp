/*
 * Runs a showing of the menu from opening to closing. The state goes from closed through opening
 * and open to closing, and back to closed once the time for the menu button's return has passed.
 * Opening stops page turning, pauses the page and lays a blur over it; choices made meanwhile go
 * into selected, and closing compares them with atOpen to decide whether to resume the page, turn
 * to another or reload. endShowing() takes down the strip and lets the sound effects resume, and
 * vanish() cuts a showing short when the scene is replaced.
 */
#include "book/menu/PLXMenu.h"
#include "book/menu/PLXScrollView.h"
#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXManager.h"
#include "book/runtime/PLXPageControls.h"
#include "book/runtime/PLXUtilities.h"
#include "book/runtime/Require.h"
#include "platform/action/Actions.h"
#include "platform/input/EventDispatcher.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"

namespace vantry {
namespace {

constexpr int menuZOrder = 10;

constexpr Vec2 menuButtonOffset{0, 110};
constexpr float menuButtonHideDuration = 0.5f;
constexpr Vec2 arrowOffset{110, 0};
constexpr float arrowRotation = 90;
constexpr float arrowDuration = 0.5f;

constexpr float quietMusicVolume = 0.1f;
constexpr float savedMusicFraction = 0.05f;
constexpr float musicFadeDuration = 0.7f;

/// The right arrow moves by `offset`, and the left one the other way.
void moveArrows(Vec2 offset, float rotation) {
    const auto move = [rotation](Node* arrow, Vec2 by) {
        arrow->runAction(
            spawn(easeInOut(moveBy(arrowDuration, by)), easeInOut(rotateTo(arrowDuration, rotation))));
    };
    move(hub().pageControls->leftButton, -offset);
    move(hub().pageControls->rightButton, offset);
}

void allowTurning(bool allowed) {
    hub().setCanSwipe(allowed);
    hub().canTurnPage = allowed;
}

}  // namespace

void PLXMenu::moveToScene(Scene& scene) {
    // The strip lasts from showMenu() to endShowing(), so it tells a showing that is being
    // interrupted from one that has already wrapped up.
    if (strip) vanish();
    // No clean-up: after a jump the menu still has its closing to finish, in the new scene.
    removeFromParent(false);
    scene.addChild(this, menuZOrder);
}

// Opening

void PLXMenu::showMenu() {
    if (state != State::closed || !isUsable()) return;
    // A paused page would never hear its fingers lift. Losing one may make it turn, and take the menu along.
    EventDispatcher::instance().cancelTouches();
    if (!isRunning()) return;

    if (onShow) onShow();
    // Creates the strip that showMenuMainLogic() fills, so it has to come first.
    loadThumbnailsScrollView(stripPlaceholderName);
    state = State::opening;
    showMenuManagerLogic();
    showMenuAudioLogic();
    showMenuMainLogic();
    menuButtonHideAnimationStart();
    pageControlsHideAnimationStart();
    updateChapterImage(0);
}

/// A menu made of invisible stand-ins would shut the reader in.
bool PLXMenu::isUsable() const {
    return pageHolder->isVisible() && require(pageHolder, stripPlaceholderName)->isVisible();
}

void PLXMenu::showMenuManagerLogic() {
    allowTurning(false);
    const PLXBookModel& book = bookModel();
    // Both start as one snapshot; later choices change selected alone, and atOpen stays as the
    // measure for closing.
    atOpen = selected = {.chapter = book.getCurrentChapter(),
                         .page = book.getCurrentPage(),
                         .chapterName = book.getCurrentChapterName(),
                         .language = book.getLanguage()};
    languageIndex = book.getLanguagePosition(selected.language);
}

void PLXMenu::showMenuAudioLogic() {
    audio().pauseAllFX();
    Settings::instance().set("playingFX", false);
    // A volume of 0.8 is saved as 0.04. Muted music keeps the value saved earlier.
    if (!audio().isMusicMuted()) savedMusicVolume = audio().getMusicVolume() * savedMusicFraction;
    musicTargetVolume = quietMusicVolume;
    scheduleUpdate();
}

void PLXMenu::showMenuMainLogic() {
    shiftThumbnailBackground(+1);
    createThumbnails();
    // Scrolling needs thumbnailWidth, which createThumbnails() has just measured. Pages count from
    // 1, indexes from 0.
    selectThumbnailLogic(selected.page - 1, true);
    updateChapterButtonsVisibility();
    updateLanguageForLabels();
    toggleMusic(false);
    controlNodesRecursively(hub().currentPageNode, true);
    controlScenePhysics(true);
    // The page is paused first: the blur sprite joins it afterwards, so the pause does not catch
    // its fade-in.
    createBlur();
}

// The menu keeps the time of the button's moves itself, because the button goes with its page.
void PLXMenu::menuButtonHideAnimationStart() {
    hub().pageControls->menuButton->runAction(easeInOut(moveBy(menuButtonHideDuration, -menuButtonOffset)));
    runAction(after(menuButtonHideDuration, [this] { menuButtonHideAnimationEnded(); }));
}

void PLXMenu::pageControlsHideAnimationStart() {
    moveArrows(arrowOffset, arrowRotation);
}

void PLXMenu::showMenuAnimationStart() {
    pageHolder->runAction(
        sequence(easeInOut(moveBy(showDuration, panelOffset)), call([this] { showMenuAnimationEnded(); })));
}

void PLXMenu::showMenuAnimationEnded() {
    if (shownBanner.sprite && !shownBanner.sprite->hasRunningActions()) changeBannerImage();
    state = State::open;
}

// Closing

void PLXMenu::hideMenu() {
    if (state != State::open) return;
    state = State::closing;
    hideMenuAudioLogic();
    hideMenuMainLogic();
    hideMenuAnimationStart();
}

void PLXMenu::hideMenuAudioLogic() {
    musicTargetVolume = PLXAudioManager::normalMusicVolume;
}

void PLXMenu::hideMenuMainLogic() {
    blurSprite->runAction(fadeOut(hideDuration));
    stopBanner();
    // The model learns the new language now; the page is reloaded only when the panel has left.
    if (selected.language != atOpen.language) bookModel().setLanguage(selected.language);
}

void PLXMenu::hideMenuAnimationStart() {
    pageHolder->runAction(
        sequence(easeInOut(moveTo(hideDuration, panelHome)), call([this] { hideMenuAnimationEnded(); })));
}

void PLXMenu::hideMenuAnimationEnded() {
    // This must come before the turn: with the strip gone, moveToScene() does not call vanish(),
    // which would cancel the timer that ends the closing.
    endShowing();
    menuButtonShowAnimationStart();
    pageControlsShowAnimationStart();
    turnToPageLogic();
    if (selected.language != atOpen.language) hub().forcePageReload();
    shiftThumbnailBackground(-1);
    // A copy is called, so the listener may replace or clear onHideEnded while it runs.
    if (const auto listener = onHideEnded) listener();
}

void PLXMenu::menuButtonShowAnimationStart() {
    hub().pageControls->menuButton->runAction(easeInOut(moveBy(hideDuration, menuButtonOffset)));
    runAction(after(hideDuration, [this] { menuButtonShowAnimationEnded(); }));
}

void PLXMenu::pageControlsShowAnimationStart() {
    moveArrows(-arrowOffset, 0);
}

void PLXMenu::turnToPageLogic() {
    const std::pair from{atOpen.chapter, atOpen.page};
    const std::pair to{selected.chapter, selected.page};
    if (to == from) {
        controlNodesRecursively(hub().currentPageNode, false);
        controlScenePhysics(false);
        return;
    }
    // Pairs compare chapter first, then page: from chapter 1, page 9 to chapter 2, page 1 is
    // forward; from page 5 to page 3 of one chapter is back.
    hub().turnToPage(selected.page, selected.chapter, to < from ? Direction::back : Direction::forward);
    Scene* leaving = Director::instance().getRunningScene();
    leaving->removeChild(leaving->getChildByName("menuScene"), false);
}

void PLXMenu::menuButtonShowAnimationEnded() {
    state = State::closed;
    allowTurning(true);
    std::exchange(blurSprite, nullptr)->removeFromParent();
}

// Leaves at once, without sliding the panel or fading the blur. turnToPageLogic() and onHideEnded
// are left out; the reload alone replaces the page, while the timer still brings the state back to
// closed.
void PLXMenu::hideMenuAndForceReload() {
    if (state != State::open) return;
    state = State::closing;
    hideMenuAudioLogic();
    blurSprite->setOpacity(0);
    stopBanner();
    pageHolder->setPosition(panelHome);
    endShowing();
    menuButtonShowAnimationStart();
    pageControlsShowAnimationStart();
    hub().forcePageReload();
}

/// The page under the menu is being replaced. It stays paused, and the next one allows turning by itself.
void PLXMenu::vanish() {
    // Cancels the pending timers as well: menuButtonShowAnimationEnded() would otherwise run after
    // blurSprite has been set to null.
    stopAllActions();
    stopBanner();
    pageHolder->stopAllActions();
    pageHolder->setPosition(panelHome);
    endShowing();
    blurSprite = nullptr;
    state = State::closed;
}

void PLXMenu::endShowing() {
    std::exchange(strip, nullptr)->removeFromParent();
    audio().resumeAllFX();
    Settings::instance().set("playingFX", true);
    unscheduleUpdate();
}

void PLXMenu::shiftThumbnailBackground(float screens) {
    if (!thumbnailBackground) return;
    thumbnailBackground->setPositionY(thumbnailBackground->getPositionY() + screens * visibleSize().height);
}

// Holding the page

void PLXMenu::controlNodesRecursively(Node* node, bool pause) {
    PLXUtilities::pauseChildren(node, pause);
}

void PLXMenu::controlScenePhysics(bool pause) {
    PLXUtilities::pausePhysicsChildren(pause);
}

/// The paused page no longer drives the sound, so the menu does.
void PLXMenu::updateFadeMusic(float dt) {
    // At volume 0 no fade is started, so silenced music is not raised again; the audio still gets
    // its update.
    if (audio().getMusicVolume() > 0)
        audio().fadeMusicToVolumeWithDuration(musicTargetVolume, musicFadeDuration);
    audio().update(dt);
}

}  // namespace vantry
