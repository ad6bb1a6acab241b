#pragma once

#include <functional>
#include <memory>
#include <string>

#include "book/app/PLXConstants.h"
#include "book/model/PLXBannerModel.h"
#include "platform/io/Http.h"

namespace vantry {

/// Serves the menu's banners from the stored set, and replaces that set when the server has a newer one.
class PLXBannerManager {
public:
    static constexpr const char* PLIST_FILENAME = "banners.plist";
    static inline const std::string JSON_URL =
        std::string(PLXConstants::contentServer) + "/banners_inApp/banners.json";

    static PLXBannerManager* getInstance();
    PLXBannerManager();

    /// `done` runs once the stored set is up to date; after a failure it never does.
    void comparePlistToJsonAsync(std::function<void()> done);
    /// Cycles endlessly. While the set is empty it gives the packaged default banner.
    PLXBannerImageModel nextImage();
    const std::string& getBannersFolder() const { return bannersFolder; }

    // The steps of the comparison, in order

    using DocumentCompletion = std::function<void(std::unique_ptr<PLXBannerModel>)>;

    void createBannersFolder();
    void createBannerFromJson(DocumentCompletion completion);
    void sendJsonHttpRequest();
    void processJsonResponse(const HttpResponse& response);
    void compareBanners();
    void deleteJsonBanner() { serverSet.reset(); }
    void removeLocalInfo();
    void addPendingImages();
    void downloadImage(const std::string& key, const std::string& url);
    void processImageResponse(const HttpResponse& response);
    void onWriteImageFinished(const std::string& key, bool succeeded);
    void comparePlistToJsonFinished();
    void processResponseFailed() { fallBackOnDefault(); }

private:
    using Step = void (PLXBannerManager::*)(const HttpResponse&);

    HttpCallback onHttpRequestCompleted(Step next);
    /// Adds the default banner if there is no other.
    void fallBackOnDefault();

    std::unique_ptr<PLXBannerModel> serverSet;
    std::unique_ptr<PLXBannerModel> storedSet;
    std::string bannersFolder;
    std::string storedSetPath;
    ValueMap pendingDownloads;
    DocumentCompletion documentCompletion;
    std::function<void()> doneCallback;
};

}  // namespace vantry
