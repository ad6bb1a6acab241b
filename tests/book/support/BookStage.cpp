/*
 * Runs the application inside the test's process and shows a page without any turning. The
 * constructor describes the device, points the file system at its folders and fills the settings,
 * all before the launch, so that the application starts with them in place.
 */
#include "book/support/BookStage.h"

#include "book/support/Book.h"
#include "platform/base/Device.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Settings.h"

namespace vantry {

BookStage::BookStage(const Options& options)
    : PixelStage(options.phone ? Size{640, 1136} : Size{1536, 2048}) {
    Device::describe({.dpi = options.phone ? 326 : 264, .languageCode = options.language});
    FileUtils& files = FileUtils::instance();
    files.setAssetsFolder(options.assets.empty() ? Book::sampleFolder().string() : options.assets);
    files.addSearchPath(extraAssets.path());
    files.setWritablePath(data.path());
    for (const auto& [key, value] : options.settings) Settings::instance().set(key, value);

    application.didFinishLaunching();
    runFrames(1);
}

Node& BookStage::openAt(const std::string& chapter, int page) {
    // Searches from the last chapter down. Numbers start at 1 and names at index 0; a name found
    // in none of the later chapters ends at chapter 1.
    int number = bookModel().getNumberOfChapters();
    while (number > 1 && bookModel().nameOfChapter(number - 1) != chapter) --number;
    bookModel().setCurrentChapter(number);
    bookModel().setCurrentPage(page);

    Scene* opened = hub().loadSceneNamed(hub().pathForSceneOfPage());
    // Without the cover the page's pixels can be read at once.
    if (Node* startCover = opened->getChildByName("black")) startCover->removeFromParent();
    Director::instance().replaceScene(opened);
    runFrames(1);
    return *hub().currentPageNode;
}

}  // namespace vantry
