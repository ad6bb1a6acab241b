#pragma once

#include <map>
#include <string>
#include <string_view>

#include "book/model/PLXRemoteAdsModel.h"
#include "platform/io/Http.h"

namespace vantry {

/// Keeps a picture and four links for each ad slot of the book, and brings them up to date at the start.
class PLXRemoteAdsManager {
public:
    static PLXRemoteAdsManager* getInstance();
    /// Does nothing: the manager lasts as long as the process.
    static void destroyInstance() {}
    PLXRemoteAdsManager();

    /// The stored ads serve at once.
    void start(PLXBookModel* bookModel);

    /// Empty, or null, for a slot without an ad.
    std::string getImagePathForSlot(std::string_view slot) const;
    std::string getLinksForSlotAndTap(std::string_view slot, int quadrant) const;
    const PLXRemoteAdsModel* getAdModelForSlot(std::string_view slot) const;

private:
    using Ad = PLXRemoteAdsModel;

    void createLocalFolder();
    void loadStoredAds();
    Ad& addAd(Ad ad);

    static void requestForJson(std::string url, std::string tag, HttpCallback process);
    static void onHttpRequestCompleted(const HttpCallback& process, const HttpResponse& response);
    /// The body as text, which ends at its first NUL.
    static std::string_view prepareJsonMessage(const HttpResponse& response) { return response.body.c_str(); }
    void processAdJsonResponse(const HttpResponse& response) { parseAdJson(prepareJsonMessage(response)); }
    void processLinksJsonResponse(Ad* ad, const HttpResponse& response) {
        parseLinksJson(prepareJsonMessage(response), *ad);
    }
    void parseAdJson(std::string_view text);
    void parseLinksJson(std::string_view text, Ad& ad);
    bool needsRefresh(const Ad& ad, int publishedVersion) const;

    /// An empty `url` asks for the reader's language, and falls back on English.
    void downloadImageForAdModel(Ad& ad, const std::string& url);
    std::string pictureUrl(const Ad& ad, const std::string& language) const;
    void processImageResponse(Ad* ad, const HttpResponse& response);
    void onWriteImageFinished(Ad* ad, bool succeeded);
    void saveDataToPlist(const Ad& ad);

    PLXBookModel* model = nullptr;
    std::string folder;
    std::string storedAdsPath;
    ValueMap storedAds;
    /// By slot. None is ever removed, so a request may point to its ad.
    std::map<std::string, Ad, std::less<>> ads;
    /// Of the stored pictures, when this run began.
    std::string savedLanguage;
    bool storedFileExisted = false;
};

}  // namespace vantry
