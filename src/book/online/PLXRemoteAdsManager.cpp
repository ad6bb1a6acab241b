/*
 * Gives each ad slot of the book a picture and links, first from the stored plist and then from
 * the server. start loads what is stored and requests an index that names an ad for each slot; the
 * ad's own document brings links and a version, and a picture follows where those call for it. ads
 * holds what is served and storedAds what the file says, and the two can differ while an update is
 * under way. Requests carry pointers into ads and a bare this, so both must last until the answers
 * come.
 */
#include "book/online/PLXRemoteAdsManager.h"

#include <utility>

#include <fmt/core.h>

#include "book/app/PLXConstants.h"
#include "book/model/Documents.h"
#include "book/model/PLXBookModel.h"
#include "book/online/Downloads.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Json.h"
#include "platform/io/Plist.h"

namespace vantry {
namespace {

/// The one key of the stored file that is not a slot.
constexpr const char* languageKey = "language";
/// The stored version of a slot whose picture has yet to arrive. Any that the server publishes is higher.
constexpr int awaitingPicture = -1;

bool isSlotName(const std::string& name) {
    // The stored file keeps slots and the language side by side, so a slot of that name would
    // clash with it. The name also becomes part of the picture's path.
    return isPlainFileName(name) && name != languageKey;
}

std::string urlOfAdFile(const PLXRemoteAdsModel& ad, const std::string& suffix) {
    return fmt::format("{0}/remoteAds_inApp/{1}/ad_{1}{2}", PLXConstants::contentServer,
                       Downloads::escaped(ad.getAdName()), suffix);
}

void markAsAwaitingPicture(Value& storedEntry) {
    ValueMap members = storedEntry.asMap();
    members["version"] = awaitingPicture;
    storedEntry = std::move(members);
}

}  // namespace

PLXRemoteAdsManager* PLXRemoteAdsManager::getInstance() {
    static Immortal<PLXRemoteAdsManager> manager;
    return manager.get();
}

PLXRemoteAdsManager::PLXRemoteAdsManager() {
    createLocalFolder();
    storedAdsPath = folder + "remoteAds.plist";
    logLine("Remote Ads Manager initialized");
}

void PLXRemoteAdsManager::createLocalFolder() {
    folder = Downloads::createCacheFolder("remoteAds");
}

void PLXRemoteAdsManager::start(PLXBookModel* bookModel) {
    model = bookModel;
    // This holds if the file names no language; otherwise loadStoredAds overwrites it with the one
    // found there.
    savedLanguage = model->getLanguage();
    storedFileExisted = FileUtils::instance().fileExists(storedAdsPath);
    if (storedFileExisted) loadStoredAds();
    requestForJson(fmt::format("{}/remoteAds_inApp/00.ads.json", PLXConstants::contentServer),
                   "JSON POST request remote ads",
                   std::bind_front(&PLXRemoteAdsManager::processAdJsonResponse, this));
}

void PLXRemoteAdsManager::loadStoredAds() {
    const Value stored = Plist::read(storedAdsPath);
    for (const auto& [key, entry] : stored.asMap()) {
        if (key == languageKey && entry.isString()) {
            savedLanguage = entry.asString();
        } else if (isSlotName(key) && entry.isMap()) {
            addAd(Ad(key, entry));
        } else {
            // An entry that fits neither case is not taken over, so the next write drops it.
            continue;
        }
        storedAds[key] = entry;
    }
}

// Where the slot has an ad already, that one stays.
PLXRemoteAdsModel& PLXRemoteAdsManager::addAd(Ad ad) {
    const std::string slot = ad.getSlot();
    ad.setPath(folder + slot + ".jpg");
    return ads.try_emplace(slot, std::move(ad)).first->second;
}

const PLXRemoteAdsModel* PLXRemoteAdsManager::getAdModelForSlot(std::string_view slot) const {
    const auto found = ads.find(slot);
    return found == ads.end() ? nullptr : &found->second;
}

std::string PLXRemoteAdsManager::getImagePathForSlot(std::string_view slot) const {
    const Ad* ad = getAdModelForSlot(slot);
    return ad ? ad->getPath() : "";
}

std::string PLXRemoteAdsManager::getLinksForSlotAndTap(std::string_view slot, int quadrant) const {
    const Ad* ad = getAdModelForSlot(slot);
    // An ad can only exist after start has set model, so the pointer is set by now.
    return ad ? ad->getLinkFor(quadrant, *model) : "";
}

void PLXRemoteAdsManager::requestForJson(std::string url, std::string tag, HttpCallback process) {
    Downloads::get(std::move(url), std::move(tag),
                   std::bind_front(onHttpRequestCompleted, std::move(process)));
}

void PLXRemoteAdsManager::onHttpRequestCompleted(const HttpCallback& process, const HttpResponse& response) {
    if (!response.succeeded()) return logLine("No Conectado");
    process(response);
}

void PLXRemoteAdsManager::parseAdJson(std::string_view text) {
    const Value index = Json::parse(text);
    for (const auto& [slot, adName] : index["ads"][model->getBookName()].asMap()) {
        if (!isSlotName(slot) || !adName.isString()) continue;
        Ad& ad = addAd(Ad(slot));
        // The name from the index changes ads only. storedAds keeps the old name, by which
        // needsRefresh sees the difference.
        ad.setAdName(adName.asString());
        requestForJson(urlOfAdFile(ad, ".json"), "JSON POST request links",
                       std::bind_front(&PLXRemoteAdsManager::processLinksJsonResponse, this, &ad));
    }
}

void PLXRemoteAdsManager::parseLinksJson(std::string_view text, Ad& ad) {
    const Value document = Json::parse(text);
    const int version = integerOrZero(document["version"]);
    if (storedFileExisted && !(document.isMap() && needsRefresh(ad, version))) return;

    ad.setLinks({stringOrEmpty(document["linkA"]), stringOrEmpty(document["linkB"]),
                 stringOrEmpty(document["linkC"]), stringOrEmpty(document["linkD"])});
    ad.setLinksVersion(version);
    downloadImageForAdModel(ad, "");
    saveDataToPlist(ad);
}

// True for a slot without a stored entry, another ad name, another language or a higher version:
// with 4 stored, 5 is fetched and 4 is not. savedLanguage stays as it was at the start, because
// the first save already overwrites the language in storedAds, and the slots after it would
// otherwise seem up to date.
bool PLXRemoteAdsManager::needsRefresh(const Ad& ad, int publishedVersion) const {
    const auto found = storedAds.find(ad.getSlot());
    if (ads.size() > storedAds.size() || found == storedAds.end()) return true;
    const Ad stored(ad.getSlot(), found->second);
    return stored.getAdName() != ad.getAdName() || model->getLanguage() != savedLanguage ||
           publishedVersion > stored.getLinksVersion();
}

void PLXRemoteAdsManager::downloadImageForAdModel(Ad& ad, const std::string& url) {
    // Only the first request may fall back. If the Spanish picture gives 404, the English one is
    // asked for by its full url, and a 404 for that ends the search.
    const bool mayFallBack = url.empty();
    const auto onReply = [this, &ad, mayFallBack](const HttpResponse& response) {
        if (response.code != 404) {
            onHttpRequestCompleted(std::bind_front(&PLXRemoteAdsManager::processImageResponse, this, &ad),
                                   response);
        } else if (mayFallBack) {
            downloadImageForAdModel(ad, pictureUrl(ad, "en"));
        }
    };
    Downloads::get(mayFallBack ? pictureUrl(ad, model->getLanguage()) : url, ad.getSlot(), onReply);
}

std::string PLXRemoteAdsManager::pictureUrl(const Ad& ad, const std::string& language) const {
    return urlOfAdFile(ad, fmt::format("_{}_{}.jpg", model->getDevice(), language));
}

void PLXRemoteAdsManager::processImageResponse(Ad* ad, const HttpResponse& response) {
    Downloads::savePicture(response, ad->getPath(),
                           std::bind_front(&PLXRemoteAdsManager::onWriteImageFinished, this, ad));
}

void PLXRemoteAdsManager::onWriteImageFinished(Ad* ad, bool succeeded) {
    if (!succeeded) return;
    // This entry carries the ad's real version in place of the mark from saveDataToPlist, so the
    // next run finds the slot complete.
    storedAds[ad->getSlot()] = ad->toStoredEntry();
    Plist::write(storedAdsPath, storedAds);
    logLine("Saved Ad -> %s for %s", ad->getAdName().c_str(), ad->getSlot().c_str());
}

// The file has one language for all slots, so when that changes every picture is owed again.
void PLXRemoteAdsManager::saveDataToPlist(const Ad& ad) {
    const Value language = model->getLanguage();
    // Only the first save after a change of language finds the old one here. Say the file has
    // slots A at 4 and B at 2: saving A puts both at -1, and saving B later leaves A alone. If the
    // run ends before B's picture arrives, its 2 is higher than -1 and it is fetched next time.
    const bool languageChanged = std::exchange(storedAds[languageKey], language) != language;
    storedAds[ad.getSlot()] = ad.toStoredEntry();
    for (auto& [key, entry] : storedAds) {
        if (key == ad.getSlot() || (languageChanged && key != languageKey)) markAsAwaitingPicture(entry);
    }
    Plist::write(storedAdsPath, storedAds);
}

}  // namespace vantry
