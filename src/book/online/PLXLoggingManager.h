#pragma once

#include <string>

#include "book/model/PLXBookModel.h"
#include "book/model/StackedLog.h"

namespace vantry {

/// Notes which sections are read and for how long, and now and then stores and posts that.
class PLXLoggingManager {
public:
    static PLXLoggingManager* getInstance();

    void init(PLXBookModel* bookModel);
    /// Seconds that were not folded in yet are dropped.
    void setPage(int trackingNumber);
    void update(float dt);
    void enterBackground();

    void loadJson();
    void savingJSON() const;
    /// The fold: the current page and the seconds spent on it go into the log.
    void updateTrackingLog();
    void sendData();
    /// Takes away what was posted, and keeps what has been read since.
    void resetStackedLog();

private:
    PLXBookModel* model = nullptr;
    std::string path;
    StackedLog log;
    float unfoldedSeconds = 0;
    int currentPage = PLXBookModel::untrackedPage;

    float foldTimer = 0;
    float saveTimer = 0;
    float uploadTimer = 0;

    // Since the last post. A request times out long before the next is due, so only one is ever in flight.
    double secondsSincePost = 0;
    std::int32_t sectionsSincePost = 0;
};

}  // namespace vantry
