/*
 * Loads the book from the property list for the device class, restores language, options and
 * reading position from `Settings`, and writes later changes back as they are made. The order
 * within `init` matters: the chapters have to be there before a stored position can be checked
 * against them, and `firstRun` has to store its defaults before `restorePosition` reads them.
 * Moving to a page also refreshes the music parameters, which are looked up by chapter and page
 * together.
 */
#include "book/model/PLXBookModel.h"

#include <algorithm>

#include "book/model/LowerCase.h"
#include "book/model/PLXDevice.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/io/Plist.h"
#include "platform/io/Settings.h"

namespace vantry {
namespace {

Settings& settings() {
    return Settings::instance();
}

// Refuses a book without chapters or with a chapter that has no pages. So chapter 1, page 1 exists
// in every book that loads, and `restorePosition` can fall back on it.
bool describesABook(const Value& book) {
    const ValueVector& chapters = book["Chapters"].asVector();
    const auto hasPages = [](const Value& chapter) { return !chapter["Pages"].asVector().empty(); };
    return !chapters.empty() && std::ranges::all_of(chapters, hasPages);
}

}  // namespace

std::unique_ptr<PLXBookModel> PLXBookModel::create() {
    std::unique_ptr<PLXBookModel> model(new (std::nothrow) PLXBookModel);
    if (!verify(model != nullptr, "You must unlearn, what you have learned")) return nullptr;
    return model->init() ? std::move(model) : nullptr;
}

std::string PLXBookModel::pathForDevice(const std::string& device) {
    return "Plist/BookModel-" + device + ".plist";
}

bool PLXBookModel::init() {
    device = PLXDevice::getCurrentDevice();
    const Value book = Plist::read(pathForDevice(device));
    if (!describesABook(book)) return false;

    loadChapters(book["Chapters"].asVector());
    // Without this map the book has no name and no languages, and no language is selected.
    if (const Value& bookSettings = book["Settings"]; bookSettings.isMap()) {
        bookName = bookSettings["BookName"].asString();
        languages = bookSettings["Languages"].asVector();
        selectBookLanguage();
    }

    // Switched on again at every start, while the swipe and music options keep the stored choice.
    settings().set("playingFX", true);
    // On a first run the values read here do not last: `firstRun` turns both options on through
    // their setters, which update the members as well as the settings.
    optCanUseSwipe = settings().getBool("swipe");
    optIsMusicEnabled = settings().getBool("music");
    firstRun();
    restorePosition();
    counterSession = settings().getInt("counterSession");
    logLine("Model Initialized");
    return true;
}

void PLXBookModel::loadChapters(const ValueVector& stored) {
    // Tracked pages are numbered from 0 straight through all chapters. Pages that are tracked,
    // plain, tracked get 0, -1 and 1. An untracked page marked `TrackedBio` gets 1000; if a page
    // has both marks, `Tracked` wins and it takes the next number.
    const auto numbered = [this](const Value& page) {
        ValueMap members = page.asMap();
        const int untracked = page["TrackedBio"].asBool() ? biographyPage : untrackedPage;
        members["pageNumberTracking"] = page["Tracked"].asBool() ? trackedPageCount++ : untracked;
        return members;
    };
    for (const Value& chapter : stored) {
        ValueVector pages;
        for (const Value& page : chapter["Pages"].asVector()) pages.emplace_back(numbered(page));
        chapters.emplace_back(ValueMap{{"ChapterName", chapter["ChapterName"]}, {"Pages", std::move(pages)}});
    }
}

void PLXBookModel::selectBookLanguage() {
    // Has to be filled before `getLanguageForDevice` reads it below. A stored language takes
    // precedence over the device's.
    deviceLanguage = Device::getLanguageCode();
    const std::string stored = takeLanguageFromUserDefaults();
    setLanguage(stored.empty() ? getLanguageForDevice() : stored);
}

std::string PLXBookModel::takeLanguageFromUserDefaults() {
    return settings().getString("language");
}

void PLXBookModel::firstRun() {
    // Chapters count from 1, so a stored 0 can only mean that no chapter has been stored yet.
    if (settings().getInt("currentChapter") != 0) return;
    setCounterSession(1);
    setOptCanUseSwipe(true);
    setOptIsMusicEnabled(true);
    settings().set("currentPage", 1);
    // Last, because it marks the first run as done: a kill before it must not leave the music off for good.
    settings().set("currentChapter", 1);
}

// Settles the chapter first, because the page is checked against the length of the current
// chapter. In a book of three chapters, a stored chapter 5, page 2 becomes chapter 1, page 2 if
// that chapter has two pages, and otherwise chapter 1, page 1. Going through the setters also
// stores the corrected place and loads its music.
void PLXBookModel::restorePosition() {
    const int chapter = settings().getInt("currentChapter");
    const int page = settings().getInt("currentPage");

    const bool chapterExists = chapter >= 1 && chapter <= getNumberOfChapters();
    setCurrentChapter(chapterExists ? chapter : 1);
    if (!chapterExists) logLine("!!Chapter was out of limits, restarted to first Chapter of book");

    const bool pageExists = page >= 1 && page <= getCurrentChapterTotalPages();
    setCurrentPage(pageExists ? page : 1);
    if (!pageExists) logLine("‼️Page was out of limits, restarted to first page of chapter");
}

void PLXBookModel::prepareAudio() {
    const Value& page = pageAt(currentChapter, currentPage);
    // For a place that is not in the book, the parameters of the page before stay in force.
    if (page.isNull()) return;

    currentTrackName = lowerCased(page["TrackName"].asString());
    if (currentTrackName.empty()) {
        // Lower case already, as `nameOfChapter` sees to that, so a track name has the same form
        // from either source.
        currentTrackName = getCurrentChapterName();
    } else {
        currentTrackNumber = page["TrackNumber"].asFloat();
    }
    currentAudio = page["Audio"].asInt();
}

const Value& PLXBookModel::chapterAt(int index) const {
    // One shared null for every index out of range. Being static, it outlives the call, so the
    // returned reference stays valid.
    static const Value none;
    return index >= 0 && index < getNumberOfChapters() ? chapters[index] : none;
}

// Turns places that count from 1 into indices from 0. Page 0 wraps around to the largest
// `std::size_t` and so counts as a page past the end.
const Value& PLXBookModel::pageAt(int chapter, int page) const {
    return chapterAt(chapter - 1)["Pages"][static_cast<std::size_t>(page - 1)];
}

std::string PLXBookModel::nameOfChapter(int index) const {
    return lowerCased(chapterAt(index)["ChapterName"].asString());
}

int PLXBookModel::countPagesInChapter(int index) const {
    return static_cast<int>(chapterAt(index)["Pages"].asVector().size());
}

int PLXBookModel::getTrackedPage(int chapter, int page) const {
    const Value& number = pageAt(chapter, page)["pageNumberTracking"];
    // `loadChapters` gives every page a number, so a null here means that there is no such page.
    return number.isNull() ? untrackedPage : number.asInt();
}

bool PLXBookModel::isOnLastPage() const {
    return currentChapter == getNumberOfChapters() && currentPage == getCurrentChapterTotalPages();
}

void PLXBookModel::setCurrentChapter(int chapter) {
    settings().set("currentChapter", currentChapter = chapter);
}

void PLXBookModel::setCurrentPage(int page) {
    settings().set("currentPage", currentPage = page);
    // Reads the current chapter too, so a move to another chapter has to set the chapter before
    // the page.
    prepareAudio();
}

void PLXBookModel::setCurrentPlace(int chapter, int page) {
    // Lives until the function returns, so the writes of both setters fall inside the batch.
    const Settings::Batch together;
    setCurrentChapter(chapter);
    setCurrentPage(page);
}

// The position counts from 0 in the property list's order; if a code is listed twice, the first
// one counts.
int PLXBookModel::getLanguagePosition(const std::string& code) const {
    const auto found = std::ranges::find(languages, code, &Value::asString);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

void PLXBookModel::setLanguage(std::string code) {
    settings().set("language", language = std::move(code));
}

std::string PLXBookModel::getLanguageForDevice() const {
    return getLanguagePosition(deviceLanguage) == -1 ? "en" : deviceLanguage;
}

void PLXBookModel::setCounterSession(int counter) {
    settings().set("counterSession", counterSession = counter);
}

void PLXBookModel::setOptCanUseSwipe(bool enabled) {
    settings().set("swipe", optCanUseSwipe = enabled);
}

void PLXBookModel::setOptIsMusicEnabled(bool enabled) {
    settings().set("music", optIsMusicEnabled = enabled);
}

}  // namespace vantry
