#pragma once

#include <memory>
#include <string>

#include "platform/base/Value.h"

namespace vantry {

/// The book's structure, the reading position and the reader's options. Every change is stored at once.
///
/// Chapters and pages count from 1, except where a parameter is called `index`.
class PLXBookModel {
public:
    /// The tracking numbers that are not a position among the tracked pages.
    static constexpr int untrackedPage = -1;
    static constexpr int biographyPage = 1000;

    /// Null when the book's property list does not describe a book.
    static std::unique_ptr<PLXBookModel> create();
    static std::string pathForDevice(const std::string& device);

    const std::string& getDevice() const { return device; }
    const std::string& getBookName() const { return bookName; }
    void setStoreURL(std::string url) { storeURL = std::move(url); }

    int getNumberOfChapters() const { return static_cast<int>(chapters.size()); }
    std::string nameOfChapter(int index) const;
    int countPagesInChapter(int index) const;
    int getTrackedPage(int chapter, int page) const;

    int getCurrentChapter() const { return currentChapter; }
    int getCurrentPage() const { return currentPage; }
    std::string getCurrentChapterName() const { return nameOfChapter(currentChapter - 1); }
    int getCurrentChapterTotalPages() const { return countPagesInChapter(currentChapter - 1); }
    bool isOnFirstPage() const { return currentChapter == 1 && currentPage == 1; }
    bool isOnLastPage() const;
    void setCurrentChapter(int chapter);
    void setCurrentPage(int page);
    /// Both, stored in one write: the stored place is always one that the reader was at.
    void setCurrentPlace(int chapter, int page);

    /// The music parameters of the current page.
    const std::string& getCurrentTrackName() const { return currentTrackName; }
    float getCurrentTrackNumber() const { return currentTrackNumber; }
    int getCurrentAudio() const { return currentAudio; }

    const ValueVector& getLanguages() const { return languages; }
    /// -1 when the book does not have the language.
    int getLanguagePosition(const std::string& code) const;
    const std::string& getLanguage() const { return language; }
    void setLanguage(std::string code);
    /// For what speaks to the reader outside the book: the device's language if the book has it, or "en".
    std::string getLanguageForDevice() const;

    int getCounterSession() const { return counterSession; }
    void setCounterSession(int counter);
    bool getOptCanUseSwipe() const { return optCanUseSwipe; }
    void setOptCanUseSwipe(bool enabled);
    bool getOptIsMusicEnabled() const { return optIsMusicEnabled; }
    void setOptIsMusicEnabled(bool enabled);

private:
    bool init();
    void loadChapters(const ValueVector& stored);
    void selectBookLanguage();
    static std::string takeLanguageFromUserDefaults();
    void firstRun();
    void restorePosition();
    void prepareAudio();
    const Value& chapterAt(int index) const;
    const Value& pageAt(int chapter, int page) const;

    ValueVector chapters;
    ValueVector languages;
    std::string device;
    std::string bookName;
    std::string storeURL;
    std::string deviceLanguage;
    int trackedPageCount = 0;

    int currentChapter = 0;
    int currentPage = 0;
    std::string currentTrackName;
    float currentTrackNumber = 0;
    int currentAudio = 0;

    std::string language;
    int counterSession = 0;
    bool optCanUseSwipe = false;
    bool optIsMusicEnabled = false;
};

}  // namespace vantry
