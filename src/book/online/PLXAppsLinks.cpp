/*
 * Looks up store links in a property list that is read anew at each call. The name is lower-cased
 * first, so "ALL" works like "all", and only this book's link gets the page query.
 */
#include "book/online/PLXAppsLinks.h"

#include "book/model/LowerCase.h"
#include "book/model/StoreQueries.h"
#include "book/runtime/PLXManager.h"
#include "platform/io/Plist.h"

namespace vantry {

std::string PLXAppsLinks::getLink(std::string name) {
    const Value links = Plist::read("PLXAppsLinks.plist");
    name = lowerCased(std::move(name));
    if (name == "all") return links["all_android"].asString();

    const std::string link = links[name].asString();
    return name == bookModel().getBookName() ? link + pageQuery(bookModel()) : link;
}

}  // namespace vantry
