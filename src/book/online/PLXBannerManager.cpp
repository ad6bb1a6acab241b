/*
 * Keeps a stored set of banner pictures and swaps it for the server's when that has a higher
 * version. The comparison is a chain of callbacks: the JSON document becomes serverSet,
 * compareBanners either ends there or empties the stored set, and one request per picture then
 * refills it. pendingDownloads holds the pictures still owed, and the save that empties it writes
 * the plist and calls done. The callbacks hold a bare this, so the manager has to outlive its
 * requests.
 */
#include "book/online/PLXBannerManager.h"

#include "book/online/Downloads.h"
#include "book/runtime/PLXManager.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace vantry {

PLXBannerManager* PLXBannerManager::getInstance() {
    static Immortal<PLXBannerManager> manager;
    return manager.get();
}

PLXBannerManager::PLXBannerManager() {
    // The folder comes first, because the stored set is built with its path.
    createBannersFolder();
    storedSetPath = FileUtils::instance().getWritablePath() + PLIST_FILENAME;
    storedSet = PLXBannerModel::createBannerFromPlist(storedSetPath, bannersFolder);
}

void PLXBannerManager::createBannersFolder() {
    bannersFolder = Downloads::createCacheFolder("banners");
}

PLXBannerImageModel PLXBannerManager::nextImage() {
    // The default goes in before the iterator is asked, so that an empty set has something to
    // restart on.
    fallBackOnDefault();
    if (!storedSet->hasNextImage()) storedSet->restartImageIterator();
    return storedSet->nextImage(bookModel().getBookName());
}

void PLXBannerManager::comparePlistToJsonAsync(std::function<void()> done) {
    doneCallback = std::move(done);
    // A document left from an earlier call is compared again without a new request.
    if (serverSet) return compareBanners();
    createBannerFromJson([this](std::unique_ptr<PLXBannerModel> set) {
        serverSet = std::move(set);
        compareBanners();
    });
}

void PLXBannerManager::createBannerFromJson(DocumentCompletion completion) {
    documentCompletion = std::move(completion);
    sendJsonHttpRequest();
}

void PLXBannerManager::sendJsonHttpRequest() {
    Downloads::get(JSON_URL, "JSON POST request",
                   onHttpRequestCompleted(&PLXBannerManager::processJsonResponse));
}

HttpCallback PLXBannerManager::onHttpRequestCompleted(Step next) {
    return [this, next](const HttpResponse& response) {
        if (response.succeeded()) (this->*next)(response);
    };
}

void PLXBannerManager::processJsonResponse(const HttpResponse& response) {
    documentCompletion(PLXBannerModel::createBannerFromJson(response.body, bookModel()));
}

void PLXBannerManager::compareBanners() {
    // With 3 stored, a server version of 3 or 2 ends the comparison, and 4 replaces the set.
    if (storedSet->getVersion() >= serverSet->getVersion()) {
        deleteJsonBanner();
        return comparePlistToJsonFinished();
    }
    removeLocalInfo();
    // This has to follow removeLocalInfo, which puts a new object in storedSet. The number waits
    // here until onWriteImageFinished makes it the version.
    storedSet->setLastComparedVersion(serverSet->getVersion());
    pendingDownloads = serverSet->getImagesContainer();
    addPendingImages();
}

// The file says version 0 until the last picture is saved, so a run that ends earlier is made up for.
void PLXBannerManager::removeLocalInfo() {
    storedSet->removeLocalInfo();
    storedSet = PLXBannerModel::createEmptyBanner(storedSetPath, bannersFolder);
}

void PLXBannerManager::addPendingImages() {
    for (const auto& [key, entry] : pendingDownloads) downloadImage(key, entry["source"].asString());
}

void PLXBannerManager::downloadImage(const std::string& key, const std::string& url) {
    // The key travels as the request's tag, by which processImageResponse finds the entry again.
    Downloads::get(url, key, onHttpRequestCompleted(&PLXBannerManager::processImageResponse));
}

void PLXBannerManager::processImageResponse(const HttpResponse& response) {
    const auto pending = pendingDownloads.find(response.tag);
    if (pending == pendingDownloads.end()) return;
    Downloads::savePicture(response, bannersFolder + pending->second["file_name"].asString(),
                           std::bind_front(&PLXBannerManager::onWriteImageFinished, this, response.tag));
}

void PLXBannerManager::onWriteImageFinished(const std::string& key, bool succeeded) {
    // A picture that fails stays in pendingDownloads, so the version is not raised and done does
    // not run.
    if (!succeeded) return;
    if (const auto saved = pendingDownloads.extract(key)) storedSet->addImage(key, saved.mapped());
    if (pendingDownloads.empty()) {
        storedSet->setVersion(storedSet->getLastComparedVersion());
        storedSet->writeToPlist(storedSetPath);
        comparePlistToJsonFinished();
    }
    logLine("Saved -> %s", key.c_str());
}

void PLXBannerManager::comparePlistToJsonFinished() {
    if (doneCallback) doneCallback();
}

void PLXBannerManager::fallBackOnDefault() {
    if (storedSet->getImagesAmount() == 0) storedSet->addDefaultImage();
}

}  // namespace vantry
