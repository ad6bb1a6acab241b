#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "book/model/PLXBannerImageModel.h"
#include "platform/base/Value.h"

namespace vantry {

class PLXBookModel;

/// A versioned set of banners for the makers' other books, which it hands out in turn.
class PLXBannerModel {
public:
    static constexpr const char* defaultImagePath = "Menu/imagen_menu_bannerdefault_ipad.jpg";

    /// The set stored at `path`; where there is no file, an empty one.
    static std::unique_ptr<PLXBannerModel> createBannerFromPlist(const std::string& path, std::string folder);
    /// The set that the server publishes. Its entry for `book` is no banner, but the book's store link.
    static std::unique_ptr<PLXBannerModel> createBannerFromJson(std::string_view text, PLXBookModel& book);
    /// Writes the empty set to `path` at once.
    static std::unique_ptr<PLXBannerModel> createEmptyBanner(const std::string& path, std::string folder);

    int getVersion() const { return version; }
    void setVersion(int value) { version = value; }
    int getLastComparedVersion() const { return lastComparedVersion; }
    void setLastComparedVersion(int value) { lastComparedVersion = value; }
    void setBannersFolder(std::string folder) { bannersFolder = std::move(folder); }

    const ValueMap& getImagesContainer() const { return images; }
    void createImagesContainer() { images.clear(); }
    int getImagesAmount() const { return static_cast<int>(images.size()); }
    /// Keeps the entry's string members. Passes over an entry whose file would not lie in the banners
    /// folder, and one that claims the default banner's key.
    void addImage(const std::string& key, const Value& entry);
    void addDefaultImage();
    /// The default banner leaves the set first.
    void writeToPlist(const std::string& path);

    bool hasNextImage() const { return cursor() != images.end(); }
    /// Only while `hasNextImage`. The link tells the store that it was followed from the menu of `bookName`.
    PLXBannerImageModel nextImage(const std::string& bookName);
    void restartImageIterator() { lastHandedOut.reset(); }

    /// Deletes the downloaded files.
    void removeLocalInfo();
    static void removeImage(const PLXBannerImageModel& banner);

private:
    ValueMap::const_iterator cursor() const;

    int version = 0;
    ValueMap images;
    std::string bannersFolder;
    /// A key rather than an iterator, because entries come and go in the middle of a cycle.
    std::optional<std::string> lastHandedOut;
    int lastComparedVersion = 0;
};

}  // namespace vantry
