#include "book/online/PLXAppsLinks.h"

#include <fmt/core.h>

#include "book/model/LowerCase.h"
#include "book/runtime/PLXManager.h"
#include "platform/io/Plist.h"

namespace vantry {

std::string PLXAppsLinks::getLink(std::string name) {
    const Value links = Plist::read("PLXAppsLinks.plist");
    name = lowerCased(std::move(name));
    if (name == "all") return links["all_android"].asString();

    const PLXBookModel& model = bookModel();
    if (name != model.getBookName()) return links[name].asString();
    return fmt::format("{}?pid={}_Ad&c={}_{}", links[name].asString(), name, model.getCurrentChapterName(),
                       model.getCurrentPage());
}

}  // namespace vantry
