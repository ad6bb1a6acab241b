/*
 * Adds up reading time and visited sections in a log that is kept on disk and posted to the
 * server. update drives this with three timers, for folding, saving and posting. Beside the log
 * run two counters of what was folded since the last post, and when the server accepts, they take
 * the place of the log's own values. init sets the path, and until then nothing is saved.
 */
#include "book/online/PLXLoggingManager.h"

#include "book/online/PLXOnlineManager.h"
#include "platform/base/Immortal.h"
#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

constexpr float foldPeriod = 2.0f;
constexpr float savePeriod = 60.0f;
constexpr float uploadPeriod = 180.0f;
constexpr int sectionCount = 31;

/// True, with the timer back at 0, in the first frame that finds it at its period.
bool isDue(float& timer, float period, float dt) {
    const bool due = timer >= period;
    timer = due ? 0 : timer + dt;
    return due;
}

std::int32_t sectionBit(int trackingNumber) {
    // 31 sections fit below the sign bit: page 3 gives 8, and a number outside 0 to 30 gives no
    // bit.
    return trackingNumber >= 0 && trackingNumber < sectionCount ? 1 << trackingNumber : 0;
}

}  // namespace

PLXLoggingManager* PLXLoggingManager::getInstance() {
    static Immortal<PLXLoggingManager> manager;
    return manager.get();
}

void PLXLoggingManager::init(PLXBookModel* bookModel) {
    model = bookModel;
    PLXOnlineManager::getInstance()->setSendLogsListener([this](bool accepted) {
        // A refused post leaves the log whole, so the next one carries it too.
        if (accepted) resetStackedLog();
    });
    loadJson();
}

void PLXLoggingManager::setPage(int trackingNumber) {
    currentPage = trackingNumber;
    unfoldedSeconds = 0;
}

void PLXLoggingManager::update(float dt) {
    unfoldedSeconds += dt;
    if (isDue(foldTimer, foldPeriod, dt)) updateTrackingLog();
    if (isDue(saveTimer, savePeriod, dt)) savingJSON();

    if (uploadTimer >= uploadPeriod && log.sections == 0) {
        // With no section noted the post is put off, and the next look comes after about 90
        // seconds instead of 180.
        uploadTimer /= 2;
    } else if (isDue(uploadTimer, uploadPeriod, dt)) {
        sendData();
    }
}

void PLXLoggingManager::enterBackground() {
    updateTrackingLog();
    savingJSON();
}

void PLXLoggingManager::loadJson() {
    const FileUtils& files = FileUtils::instance();
    path = files.getWritablePath() + "tracking_log_stacked.json";
    const auto stored = StackedLog::parse(files.read(path).value_or(""));
    log = stored.value_or(StackedLog());
    if (!stored) savingJSON();
}

void PLXLoggingManager::savingJSON() const {
    // The app may go to the background before the stored log has been read.
    if (!path.empty()) FileUtils::write(path, log.toText());
}

void PLXLoggingManager::updateTrackingLog() {
    log.seconds = log.seconds.value_or(0) + unfoldedSeconds;
    secondsSincePost += unfoldedSeconds;
    unfoldedSeconds = 0;

    if (currentPage == PLXBookModel::biographyPage) log.bio = 1;
    log.sections |= sectionBit(currentPage);
    sectionsSincePost |= sectionBit(currentPage);
}

void PLXLoggingManager::sendData() {
    // The counters restart before the request leaves. If 100 seconds are posted and 4 more are
    // folded before the answer, the log stands at 104 and resetStackedLog brings it down to 4.
    secondsSincePost = 0;
    sectionsSincePost = 0;
    PLXOnlineManager::getInstance()->sendLogs(log.toText());
}

void PLXLoggingManager::resetStackedLog() {
    log.sections = sectionsSincePost;
    log.seconds = secondsSincePost > 0 ? std::optional(secondsSincePost) : std::nullopt;
    savingJSON();
}

}  // namespace vantry
