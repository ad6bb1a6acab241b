/*
 * Builds banner sets from a stored property list or from the server's JSON, and hands their
 * entries out one after another in key order. Entries from either source get in through
 * `addImage`, which checks the file name and keeps only strings. `nextImage` puts the full path
 * together from the banners folder, so a set made from JSON, which starts without one, needs
 * `setBannersFolder` first. A cycle is a run of `hasNextImage` and `nextImage` calls, until
 * `restartImageIterator` begins a new one.
 */
#include "book/model/PLXBannerModel.h"

#include "book/app/PLXConstants.h"
#include "book/model/Documents.h"
#include "book/model/PLXBookModel.h"
#include "book/model/StoreQueries.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Json.h"
#include "platform/io/Plist.h"

namespace vantry {
namespace {

constexpr const char* defaultKey = "image_default";

bool isDeveloperPage(const std::string& link) {
    return link == PLXConstants::googlePlayDeveloperPage || link == PLXConstants::appStoreDeveloperPage;
}

}  // namespace

std::unique_ptr<PLXBannerModel> PLXBannerModel::createBannerFromPlist(const std::string& path,
                                                                      std::string folder) {
    if (!FileUtils::instance().fileExists(path)) return createEmptyBanner(path, std::move(folder));

    const Value stored = Plist::read(path);
    auto set = std::make_unique<PLXBannerModel>();
    set->setBannersFolder(std::move(folder));
    // A version counts only together with a map of banners. Without the map the set stays at
    // version 0.
    if (stored["banner_images"].isMap()) set->setVersion(integerOrZero(stored["version"]));
    for (const auto& [key, entry] : stored["banner_images"].asMap()) set->addImage(key, entry);
    return set;
}

std::unique_ptr<PLXBannerModel> PLXBannerModel::createBannerFromJson(std::string_view text,
                                                                     PLXBookModel& book) {
    const Value document = Json::parse(text);
    auto set = std::make_unique<PLXBannerModel>();
    set->setVersion(integerOrZero(document["version"]));
    for (const auto& [key, entry] : document["banner_images"].asMap()) {
        // Tested before `for_android`, so the book's own entry does not become a banner even when
        // it is marked for Android or lacks a usable link.
        if (entry["id"] == Value(book.getBookName())) {
            if (entry["link"].isString()) book.setStoreURL(entry["link"].asString());
        } else if (isTrue(entry["for_android"])) {
            set->addImage(key, entry);
        }
    }
    return set;
}

std::unique_ptr<PLXBannerModel> PLXBannerModel::createEmptyBanner(const std::string& path,
                                                                  std::string folder) {
    auto set = std::make_unique<PLXBannerModel>();
    set->setBannersFolder(std::move(folder));
    set->writeToPlist(path);
    return set;
}

void PLXBannerModel::addImage(const std::string& key, const Value& entry) {
    // A missing `file_name` reads as empty and is refused like a bad one. A name such as
    // "../a.jpg" fails for its slash.
    if (key == defaultKey || !isPlainFileName(stringOrEmpty(entry["file_name"]))) return;
    ValueMap strings = entry.asMap();
    std::erase_if(strings, [](const auto& member) { return !member.second.isString(); });
    images[key] = std::move(strings);
}

void PLXBannerModel::addDefaultImage() {
    images[defaultKey] = ValueMap{{"file_name", "imagen_menu_bannerdefault_ipad.jpg"},
                                  {"link", PLXConstants::googlePlayDeveloperPage},
                                  {"source", ""}};
}

void PLXBannerModel::writeToPlist(const std::string& path) {
    // Erased from the set in memory too: whoever still wants to show the default banner has to add
    // it again after writing.
    images.erase(defaultKey);
    Plist::write(path, ValueMap{{"version", version}, {"banner_images", images}});
}

ValueMap::const_iterator PLXBannerModel::cursor() const {
    // Finds the first key after the last one handed out, even if that one is gone by now. With "a"
    // handed out and "c" left, a "b" added meanwhile comes next.
    return lastHandedOut ? images.upper_bound(*lastHandedOut) : images.begin();
}

PLXBannerImageModel PLXBannerModel::nextImage(const std::string& bookName) {
    const auto& [key, entry] = *cursor();
    lastHandedOut = key;

    const std::string fileName = entry["file_name"].asString();
    const std::string link = entry["link"].asString();
    // A developer page's link goes out unchanged. Any other gets the query: link "L" with the book
    // "tale" becomes "L?pid=tale_Menu".
    return {.name = key,
            .fileName = fileName,
            .path = key == defaultKey ? defaultImagePath : bannersFolder + fileName,
            .source = entry["source"].asString(),
            .link = isDeveloperPage(link) ? link : link + menuQuery(bookName)};
}

void PLXBannerModel::removeLocalInfo() {
    // Uses the same cursor as the display, so a cycle in progress is lost and the cursor is left
    // at the end. Only files go; the entries stay in the set.
    for (restartImageIterator(); hasNextImage();) removeImage(nextImage({}));
}

void PLXBannerModel::removeImage(const PLXBannerImageModel& banner) {
    if (banner.name != defaultKey) FileUtils::removeFile(banner.getPath());
}

}  // namespace vantry
