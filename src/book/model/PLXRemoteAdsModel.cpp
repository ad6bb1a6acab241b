/*
 * Converts one slot's ad from its stored entry and back, and completes the store links of its
 * quadrants. When read, a member that is missing or of the wrong type becomes an empty string or
 * 0.
 */
#include "book/model/PLXRemoteAdsModel.h"

#include "book/app/PLXConstants.h"
#include "book/model/Documents.h"
#include "book/model/StoreQueries.h"

namespace vantry {
namespace {

// Parallel to `Links`: the key at position i belongs to quadrant i, for reading and writing alike.
// Another order would move links already stored to other quadrants.
constexpr std::array linkKeys{"link a", "link b", "link c", "link d"};

}  // namespace

PLXRemoteAdsModel::PLXRemoteAdsModel(std::string slotName, const Value& storedEntry)
    : slot(std::move(slotName)),
      adName(stringOrEmpty(storedEntry["ad name"])),
      linksVersion(integerOrZero(storedEntry["version"])) {
    for (std::size_t i = 0; i < links.size(); ++i) links[i] = stringOrEmpty(storedEntry[linkKeys[i]]);
}

ValueMap PLXRemoteAdsModel::toStoredEntry() const {
    ValueMap entry{{"ad name", adName}, {"version", linksVersion}, {"path", path}};
    for (std::size_t i = 0; i < links.size(); ++i) entry[linkKeys[i]] = links[i];
    return entry;
}

std::string PLXRemoteAdsModel::getLinkFor(int quadrant, const PLXBookModel& book) const {
    const std::string& link = links[quadrant];
    // The word "allapps" stands in for a link and leads to the developer page, without a query.
    return link == "allapps" ? PLXConstants::googlePlayDeveloperPage : link + pageQuery(book);
}

}  // namespace vantry
