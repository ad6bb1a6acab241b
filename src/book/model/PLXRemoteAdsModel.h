#pragma once

#include <array>
#include <string>

#include "platform/base/Value.h"

namespace vantry {

class PLXBookModel;

/// The ad that the server has assigned to one slot of the book.
class PLXRemoteAdsModel {
public:
    /// Upper left, upper right, lower right, lower left.
    using Links = std::array<std::string, 4>;

    PLXRemoteAdsModel() = default;
    explicit PLXRemoteAdsModel(std::string slotName) : slot(std::move(slotName)) {}
    /// All but the path, which is the manager's to say: a stored one could lead anywhere.
    PLXRemoteAdsModel(std::string slotName, const Value& storedEntry);
    ValueMap toStoredEntry() const;

    const std::string& getSlot() const { return slot; }
    const std::string& getAdName() const { return adName; }
    void setAdName(std::string name) { adName = std::move(name); }
    const std::string& getPath() const { return path; }
    void setPath(std::string picturePath) { path = std::move(picturePath); }
    const Links& getLinks() const { return links; }
    void setLinks(Links newLinks) { links = std::move(newLinks); }
    int getLinksVersion() const { return linksVersion; }
    void setLinksVersion(int version) { linksVersion = version; }

    /// `quadrant` is 0 to 3. The link tells the store which page of `book` the reader is on.
    std::string getLinkFor(int quadrant, const PLXBookModel& book) const;

private:
    std::string slot;
    std::string adName;
    std::string path;
    Links links;
    int linksVersion = 0;
};

}  // namespace vantry
