#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/io/Http.h"

namespace vantry {

class PLXBookModel;

/// Fetches the promotion that the makers run in all their books at once, and notes whether it may be shown.
class PLXInAppCampaignManager : public std::enable_shared_from_this<PLXInAppCampaignManager> {
public:
    static PLXInAppCampaignManager* getInstance();
    /// What is still on its way then reaches nobody.
    static void destroyInstance();
    PLXInAppCampaignManager();
    ~PLXInAppCampaignManager();

    void start(PLXBookModel* bookModel);

    bool canShowCampaign() const { return canShow && !shown; }
    void setCanShowCampaign(bool allowed);
    void setCampaignHasBeenShown(bool value) { shown = value; }
    std::string getImagePath() const { return folder + "campaign_image.jpg"; }
    /// Empty until this run has read the campaign's document.
    const std::string& getLink() const { return link; }

private:
    using Step = void (PLXInAppCampaignManager::*)(const HttpResponse&);

    /// `function`, made to do nothing once the manager is gone.
    auto whileAlive(auto function);

    void onHttpRequestCompleted(Step next, const HttpResponse& response);
    void processJsonResponse(const HttpResponse& response) { parseJson(response.body); }
    void parseJson(std::string_view text);
    void downloadImage(std::string tag, std::string url);
    void processImageResponse(const HttpResponse& response);
    void onWriteImageFinished(bool succeeded);

    PLXBookModel* model = nullptr;
    std::string folder;
    std::string storedName;
    int storedVersion = 0;

    std::string name;
    std::string link;
    int version = 0;
    bool canShow = false;
    bool shown = false;
};

}  // namespace vantry
