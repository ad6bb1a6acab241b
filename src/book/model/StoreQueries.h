#pragma once

#include <string>

#include <fmt/core.h>

#include "book/model/PLXBookModel.h"

// What is appended to a store link, to tell the store where in the book it was followed.

namespace vantry {

inline std::string pageQuery(const PLXBookModel& book) {
    return fmt::format("?pid={}_Ad&c={}_{}", book.getBookName(), book.getCurrentChapterName(),
                       book.getCurrentPage());
}

inline std::string menuQuery(const std::string& bookName) {
    return fmt::format("?pid={}_Menu", bookName);
}

}  // namespace vantry
