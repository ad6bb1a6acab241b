/*
 * Builds a scene for each page, lays the controls and the menu over it, and hands it to the
 * director with a transition. The model holds the reader's place, and the scene path, the music
 * and the visible arrows are all read from it, so a turn moves the place before it loads anything.
 * Ordinary turns also close a gate that refuses further turns until it is opened again. The
 * requested transitions are flags that are read here but not cleared.
 */
#include "book/runtime/PLXManager.h"

#include <fmt/core.h>

#include "book/menu/PLXMenuScene.h"
#include "book/online/PLXBannerManager.h"
#include "book/online/PLXLoggingManager.h"
#include "book/online/PLXPushNotificationListener.h"
#include "book/online/PLXRemoteAdsManager.h"
#include "book/pages/ScenesDeclarations.h"
#include "book/runtime/BlackCover.h"
#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXPageControls.h"
#include "platform/action/Actions.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/plugins/Push.h"
#include "platform/transition/Transitions.h"
#include "platform/ui/LayoutPass.h"

namespace vantry {
namespace {

constexpr int startCoverActionTag = -2;

Transition* pageTurn(Direction direction) {
    return pageTurnTransition(PLXManager::pageTurnTime, direction == Direction::back);
}

}  // namespace

PLXManager* PLXManager::sharedPLXManager() {
    // Built on the first call. Code that the constructor runs must not come back here, since the
    // static is still being initialised then.
    static Immortal<PLXManager> manager;
    return manager.get();
}

PLXManager::PLXManager() : bookModel(PLXBookModel::create()) {
    // The services started below are handed the model, so nothing may go on without one.
    if (!bookModel) {
        giveUp("The book model is missing or malformed: " +
               PLXBookModel::pathForDevice(PLXDevice::getCurrentDevice()));
    }
    PLXLoggingManager::getInstance()->init(bookModel.get());
    audioManager = PLXAudioManager::sharedPLXAudioManager(!bookModel->getOptIsMusicEnabled());
    PLXBannerManager::getInstance()->comparePlistToJsonAsync({});
    PLXRemoteAdsManager::getInstance()->start(bookModel.get());
    ScenesDeclarations::loadInstances();
    logLine("PLXManager created");
    bookInfo();
}

void PLXManager::startupPage() {
    Director::instance().replaceScene(loadSceneNamed(pathForSceneOfPage()), fadeTransition(1.5f));
    showFirstRunAlerts();
    // Raised after the alerts, which therefore see the count from before this start. With 2 stored
    // the rating alert can show and the count becomes 3; a positive answer adds one more and makes
    // it 4.
    bookModel->setCounterSession(bookModel->getCounterSession() + 1);
    PLXPushNotificationListener::getInstance()->notifyApplicationWillEnterForeground();
}

std::string PLXManager::pathForSceneOfPage() const {
    return pathForScene(std::to_string(bookModel->getCurrentPage()));
}

std::string PLXManager::pathForScene(const std::string& pageSuffix) const {
    // For device "ipad", chapter "forest" and suffix "3" this gives
    // PLX/escenas/ipad/forest/forest_p3_ipad.csb.
    return fmt::format("PLX/escenas/{0}/{1}/{1}_p{2}_{0}.csb", bookModel->getDevice(),
                       bookModel->getCurrentChapterName(), pageSuffix);
}

Scene* PLXManager::loadSceneNamed(const std::string& path) {
    Node* root = loadPageRoot(path);
    // The root takes the visible size before the layout pass, which then places its children for
    // this screen.
    root->setContentSize(visibleSize());
    ui::layOut(*root);

    // A page asks for a physics world through the custom property on its root node.
    currentScene = customPropertyOf(*root) == "physics" ? PhysicsWorld::createScene() : Scene::create();
    root->setName("page");
    currentScene->addChild(currentPageNode = root);
    currentScene->addChild(pageControls = PLXPageControls::create());
    addMenu();
    // The exchange clears the flag as it reads it, so only the first scene built gets the cover.
    if (std::exchange(firstLoad, false)) addStartCover();

    // Has to follow the creation of the controls, because it hides an arrow on the ones stored in
    // pageControls.
    shouldShowPageControls();
    if (!loadingExtraScene) startPageMusic();
    return currentScene;
}

Node* PLXManager::loadPageRoot(const std::string& path) const {
    if (Node* page = SceneLoader::instance().load(path)) return page;

    const std::string notFound =
        isIpad() ? "PLX/escenas/NotFoundPage.csb" : "PLX/escenas/PLXiPhoneNotFound.csb";
    if (Node* page = SceneLoader::instance().load(notFound)) return page;
    giveUp("Neither the page nor its stand-in can be built: " + path + ", " + notFound);
}

void PLXManager::addMenu() {
    PLXMenuScene::sharedPLXMenuScene()->moveToScene(*currentScene);
}

void PLXManager::addStartCover() {
    Sprite* cover = createBlackCover();
    cover->setName("black");
    currentScene->addChild(cover);
    // The cover holds for 0.5 seconds, fades for 4, and has removed itself after 4.5.
    cover->runAction(sequence(delay(0.5f), fadeOut(4.0f), removeSelf()), startCoverActionTag);
}

void PLXManager::startPageMusic() {
    audioManager->loadAndPlayMusic(bookModel->getCurrentAudio());
    // An empty track name means that the page sets no parameter on its music.
    if (const std::string& track = bookModel->getCurrentTrackName(); !track.empty()) {
        audioManager->setParameter(track, bookModel->getCurrentTrackNumber());
    }
}

void PLXManager::loadScene(Direction direction) {
    showScene(pathForSceneOfPage(), direction);
}

void PLXManager::loadExtraScene(const std::string& pageSuffix, Direction direction) {
    // Read by loadSceneNamed, which would otherwise start the page's music. It is put back
    // straight after, or the following pages would load without theirs.
    loadingExtraScene = true;
    showScene(pathForScene(pageSuffix), direction);
    loadingExtraScene = false;
}

void PLXManager::showScene(const std::string& path, Direction direction) {
    Scene* scene = loadSceneNamed(path);
    Director& director = Director::instance();
    // When several transitions are requested, the cross-fade wins over the fade, and the fade over
    // the slide. Only the page turn plays the turning sound.
    if (crossFadeRequested) {
        director.replaceScene(scene, crossFadeTransition(crossFadeTransitionTime));
    } else if (fadeRequested) {
        director.replaceScene(scene, fadeTransition(fadeTransitionTime, fadeTransitionColor));
    } else if (slideInRequested) {
        const Side from = direction == Direction::forward ? Side::right : Side::left;
        director.replaceScene(scene, slideInTransition(slideInTransitionTime, from));
    } else {
        director.replaceScene(scene, pageTurn(direction));
        audioManager->playTurnPageFX(static_cast<int>(direction));
    }
}

void PLXManager::forcePageReload() {
    // The place in the book stays as it is, and the fade is used whatever transition was
    // requested.
    Director::instance().replaceScene(loadSceneNamed(pathForSceneOfPage()), fadeTransition(2.0f));
}

void PLXManager::turnForwardPage() {
    if (!canTurnPage) return;
    const int chapter = bookModel->getCurrentChapter();
    const int page = bookModel->getCurrentPage();
    // On page 5 of 5 this moves to page 1 of the next chapter. On the book's last page nothing is
    // loaded, and only the log is written.
    if (page < bookModel->getCurrentChapterTotalPages()) {
        turnTo(chapter, page + 1, Direction::forward);
    } else if (!bookModel->isOnLastPage()) {
        turnTo(chapter + 1, 1, Direction::forward);
    }
    currentPageInfo();
}

void PLXManager::turnBackPage() {
    if (!canTurnPage) return;
    const int chapter = bookModel->getCurrentChapter();
    const int page = bookModel->getCurrentPage();
    if (page > 1) {
        turnTo(chapter, page - 1, Direction::back);
    } else if (!bookModel->isOnFirstPage()) {
        // Chapters count from 1 but countPagesInChapter takes an index from 0. Going back from
        // chapter 3 leads to chapter 2, whose index is 3 - 2 = 1, and the turn lands on its last
        // page.
        turnTo(chapter - 1, bookModel->countPagesInChapter(chapter - 2), Direction::back);
    }
    currentPageInfo();
}

void PLXManager::turnTo(int chapter, int page, Direction direction) {
    // The place must be set first, since loadScene takes its path from it. The gate closes before
    // the load, so a second request cannot start another turn meanwhile.
    bookModel->setCurrentPlace(chapter, page);
    canTurnPage = false;
    loadScene(direction);
}

void PLXManager::turnToPage(int page, int chapter, Direction direction) {
    // The parameters here are page then chapter, while the model takes chapter then page.
    bookModel->setCurrentPlace(chapter, page);
    shouldShowPageControls();
    audioManager->playTurnPageFX(static_cast<int>(direction));
    Director::instance().replaceScene(loadSceneNamed(pathForSceneOfPage()), pageTurn(direction));
    currentPageInfo();
}

void PLXManager::setCanSwipe(bool allowed) {
    // There are no controls until the first scene has been built.
    if (pageControls) pageControls->setCanSwipe(allowed);
}

// Only hides, and never shows an arrow again; that works because each scene gets new controls.
void PLXManager::shouldShowPageControls() {
    if (bookModel->isOnFirstPage()) {
        pageControls->leftButton->setVisible(false);
    } else if (bookModel->isOnLastPage()) {
        pageControls->rightButton->setVisible(false);
    }
}

void PLXManager::showMenu() {
    PLXMenuScene::sharedPLXMenuScene()->showMenu();
}

void PLXManager::askNotificationPermission() {
    Push::registerForPushNotifications();
}

}  // namespace vantry
