/*
 * Reads the campaign document, decides whether this book may show the campaign, and fetches its
 * picture when the stored one has another name or an older version. Settings carry the name,
 * version and permission from one run to the next. The work goes from document to picture to saved
 * file, each step started by the callback of the one before. These callbacks pass through
 * whileAlive, so destroyInstance can drop the manager while requests are open.
 */
#include "book/online/PLXInAppCampaignManager.h"

#include <fmt/core.h>

#include "book/app/PLXConstants.h"
#include "book/model/Documents.h"
#include "book/model/PLXBookModel.h"
#include "book/online/Downloads.h"
#include "platform/base/Device.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Settings.h"

namespace vantry {
namespace {

constexpr const char* nameKey = "campaign name";
constexpr const char* versionKey = "campaign version";
constexpr const char* canShowKey = "can show campaign";

std::shared_ptr<PLXInAppCampaignManager>& instance() {
    static Immortal<std::shared_ptr<PLXInAppCampaignManager>> manager;
    return *manager;
}

}  // namespace

PLXInAppCampaignManager* PLXInAppCampaignManager::getInstance() {
    // The manager has to be owned by a shared_ptr, or weak_from_this in whileAlive would give an
    // expired pointer and no callback would run.
    if (!instance()) instance() = std::make_shared<PLXInAppCampaignManager>();
    return instance().get();
}

void PLXInAppCampaignManager::destroyInstance() {
    instance().reset();
}

PLXInAppCampaignManager::PLXInAppCampaignManager()
    : folder(Downloads::createCacheFolder("campaign")),
      storedName(Settings::instance().getString(nameKey)),
      storedVersion(Settings::instance().getInt(versionKey)),
      canShow(Settings::instance().getBool(canShowKey)) {
    logLine("inApp Campaing Manager initialized");
}

PLXInAppCampaignManager::~PLXInAppCampaignManager() {
    logLine("destruido app campaign manager");
}

auto PLXInAppCampaignManager::whileAlive(auto function) {
    // The functions passed in hold a bare this, so the weak pointer is tested before each call. It
    // does not keep the manager alive.
    return [manager = weak_from_this(), function](const auto& outcome) {
        if (!manager.expired()) function(outcome);
    };
}

void PLXInAppCampaignManager::setCanShowCampaign(bool allowed) {
    canShow = allowed;
    Settings::instance().set(canShowKey, allowed);
}

void PLXInAppCampaignManager::start(PLXBookModel* bookModel) {
    model = bookModel;
    Downloads::get(fmt::format("{}/campaigns_inApp/00.campaign_android.json", PLXConstants::contentServer),
                   "JSON POST request campaign", whileAlive([this](const HttpResponse& response) {
                       onHttpRequestCompleted(&PLXInAppCampaignManager::processJsonResponse, response);
                   }));
}

void PLXInAppCampaignManager::onHttpRequestCompleted(Step next, const HttpResponse& response) {
    if (response.succeeded()) {
        (this->*next)(response);
    } else {
        // After a failure the flag saved last counts, so a campaign whose picture is already here
        // can still show without a connection.
        canShow = Settings::instance().getBool(canShowKey);
    }
}

void PLXInAppCampaignManager::parseJson(std::string_view text) {
    const Value document = Json::parse(text);
    if (!document.isMap()) return;
    name = stringOrEmpty(document["campaign_name"]);
    version = integerOrZero(document["version"]);
    link = stringOrEmpty(document["link"]);
    if (!isTrue(document["active"]) || lists(document["excluded_apps"], model->getBookName())) {
        return setCanShowCampaign(false);
    }

    // With spring at version 2 stored, spring 2 needs no download, while spring 3 or summer 1
    // does.
    const bool hasPicture = name == storedName && version <= storedVersion;
    // Permission is withdrawn before a download starts, since the new picture goes to the same
    // path as the old. onWriteImageFinished gives it back.
    setCanShowCampaign(hasPicture);
    if (hasPicture) return;

    const std::string& language = Device::getLanguageCode();
    // For spring in French the path ends in spring/spring_, the device and _fr.jpg; if the
    // document does not list fr, it ends in _en.jpg.
    downloadImage("campaignImage",
                  fmt::format("{0}/campaigns_inApp/{1}/{1}_{2}_{3}.jpg", PLXConstants::contentServer,
                              Downloads::escaped(name), model->getDevice(),
                              lists(document["languages"], language) ? language : "en"));
}

void PLXInAppCampaignManager::downloadImage(std::string tag, std::string url) {
    Downloads::get(std::move(url), std::move(tag), whileAlive([this](const HttpResponse& response) {
                       if (response.code == 404) return setCanShowCampaign(false);
                       onHttpRequestCompleted(&PLXInAppCampaignManager::processImageResponse, response);
                   }));
}

void PLXInAppCampaignManager::processImageResponse(const HttpResponse& response) {
    Downloads::savePicture(response, getImagePath(),
                           whileAlive([this](bool saved) { onWriteImageFinished(saved); }));
}

void PLXInAppCampaignManager::onWriteImageFinished(bool succeeded) {
    if (!succeeded) return;
    logLine("Saved Campaign Image %s v%d", name.c_str(), version);
    setCanShowCampaign(true);
    // Name and version are saved only once the picture is, so a match in parseJson means that the
    // file was written.
    Settings::instance().set(nameKey, name);
    Settings::instance().set(versionKey, version);
}

}  // namespace vantry
