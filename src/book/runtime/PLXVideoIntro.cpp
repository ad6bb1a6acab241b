/*
 * Plays the intro video and asks the manager for the first page once the video has ended. An error
 * leads on in the same way, so a video that cannot play does not keep the reader from the book.
 */
#include "book/runtime/PLXVideoIntro.h"

#include "book/runtime/BlackCover.h"
#include "book/runtime/PLXManager.h"

namespace vantry {

Scene* PLXVideoIntro::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

void PLXVideoIntro::onEnter() {
    Node::onEnter();

    videoPlayer = PLXCustomizedVideoPlayer::create();
    videoPlayer->setFileName("Video/Intro 750x1334.mp4");
    videoPlayer->setContentSize(visibleSize());
    videoPlayer->play();
    // The visible area need not begin at zero, so its origin is added to its centre.
    videoPlayer->setPosition(Director::instance().getVisibleOrigin() + visibleSize().center());
    videoPlayer->setKeepAspectRatio(true);
    videoPlayer->setEventListener(std::bind_front(&PLXVideoIntro::videoEventCallback, this));
    addChild(videoPlayer);

    manager = PLXManager::sharedPLXManager();
    addChild(createBlackCover());
}

void PLXVideoIntro::videoEventCallback(VideoPlayer*, VideoPlayer::EventType event) {
    // Other events must not start the book, or the first page would cut the video short.
    if (event != VideoPlayer::EventType::completed && event != VideoPlayer::EventType::error) return;
    // The player draws above everything, so it would hide the fade to the first page.
    videoPlayer->setPosition({9000, 9000});
    manager->startupPage();
}

}  // namespace vantry
