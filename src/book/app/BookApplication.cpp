/*
 * Brings the book up and carries it through pauses. vantry_app_init creates the application
 * object; didFinishLaunching() then fits the view to the device, points the file search at the
 * right image folder, runs the intro scene and connects the plugins. When the app leaves the
 * screen, animation and the analytics session stop together, and both start again on its return.
 */
#include "book/app/BookApplication.h"

#include "book/model/PLXDevice.h"
#include "book/online/PLXLoggingManager.h"
#include "book/online/PLXPushNotificationListener.h"
#include "book/runtime/PLXNativeServices.h"
#include "book/runtime/PLXVideoIntro.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Settings.h"
#include "platform/java/StartHook.h"
#include "platform/plugins/Analytics.h"
#include "platform/plugins/Push.h"
#include "platform/plugins/Social.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

void chooseDesignResolution(View& view) {
    if (PLXDevice::getCurrentDevice() == "ipad") {
        view.setDesignResolution({1536, 2048}, ResolutionPolicy::showAll);
    } else {
        view.setDesignResolution({640, 1136}, ResolutionPolicy::fixedWidth);
    }
}

// The limits are exclusive: a height of 480 still takes 1x, 1136 takes 2x, 2046 takes 3x, and 2047
// is the first to take 4x.
const char* resolutionFolderFor(float frameHeight) {
    if (frameHeight < 481) return "resources-1x";
    if (frameHeight < 1137) return "resources-2x";
    return frameHeight < 2047 ? "resources-3x" : "resources-4x";
}

void chooseSearchPaths(float frameHeight) {
    FileUtils& files = FileUtils::instance();
    // Where the expansion file is mounted, if there is one. The Java layer stores it.
    const std::string mountedPath = Settings::instance().getString("MountedPath");
    files.addSearchPath("res");
    files.addSearchPath(mountedPath);
    files.addSearchPath(mountedPath + "/res");
    files.addSearchPath("file:///android_asset");
    files.setResolutionFolders({resolutionFolderFor(frameHeight)});
}

}  // namespace

bool BookApplication::didFinishLaunching() {
    Director& director = Director::instance();
    chooseDesignResolution(director.getView());
    director.setAnimationInterval(1.0f / 60);
    chooseSearchPaths(director.getView().getFrameSize().height);

    // The scene is created only now because the design resolution and the search paths have to be
    // in place before the intro looks for its files.
    director.runWithScene(PLXVideoIntro::createScene());
    initPlugins();
    logLine("ID: %s", PLXNativeUtils::getIdDevice().c_str());
    return true;
}

void BookApplication::initPlugins() {
    Social::init();
    Analytics::init();
    Push::init();
    Push::setInAppAlertsEnabled(false);
    Push::setListener(PLXPushNotificationListener::getInstance());
    Push::sendTag("inappuser", "yes");
}

void BookApplication::didEnterBackground() {
    Director::instance().stopAnimation();
    Analytics::endSession();
    PLXLoggingManager::getInstance()->enterBackground();
}

void BookApplication::willEnterForeground() {
    Director::instance().startAnimation();
    Analytics::startSession();
    PLXPushNotificationListener::getInstance()->notifyApplicationWillEnterForeground();
}

}  // namespace vantry

void vantry_app_init(JNIEnv*) {
    vantry::logLine("main: %s", __func__);
    // A local static is built on the first call only, so a repeated call in the same process logs
    // again but keeps the same application.
    static const vantry::Immortal<vantry::BookApplication> application;
}
