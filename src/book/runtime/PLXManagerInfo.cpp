// The hub's dumps of the reading state to the log.

#include "book/runtime/PLXManager.h"
#include "platform/base/Log.h"

namespace vantry {
namespace {

// Logs a line of dashes. The text in `after` follows on the same call, so a "\n" leaves a blank
// line below the rule.
void logRule(int length, const char* after = "") {
    logLine("%s%s", std::string(length, '-').c_str(), after);
}

const char* yesOrNo(bool value) {
    return value ? "Yes" : "No";
}

}  // namespace

// Runs at the end of the hub's constructor, so it reads the member directly. The bookModel()
// shortcut would go through the shared hub, which is still being built at that point.
void PLXManager::bookInfo() const {
    const PLXBookModel& model = *bookModel;
    std::string codes;
    // Every code is followed by a comma and a space, the last one too: "es, en, ".
    for (const Value& code : model.getLanguages()) codes += code.asString() + ", ";

    logLine("\n\n");
    logLine("%s INFORMATION", model.getBookName().c_str());
    logRule(34);
    logLine("\t- Book has %lu languages: %s", model.getLanguages().size(), codes.c_str());
    logLine("\t- Current language is %s", model.getLanguage().c_str());
    logLine("\t- %s has %d chapters", model.getBookName().c_str(), model.getNumberOfChapters());
    logLine("\t- Current chapter is %d (%s)", model.getCurrentChapter(),
            model.getCurrentChapterName().c_str());
    logLine("\t- Current session is %d", model.getCounterSession());
    logLine("\t- Swipe active: %s", yesOrNo(model.getOptCanUseSwipe()));
    logLine("\t- Music active: %s", yesOrNo(model.getOptIsMusicEnabled()));
    logRule(33, "\n\n");
    currentPageInfo();
}

// Reports the place held by the model, which a turn has already moved, even though the new page
// may not have entered yet.
void PLXManager::currentPageInfo() const {
    const PLXBookModel& model = *bookModel;
    const std::string chapter = model.getCurrentChapterName();

    logRule(33);
    logLine("\tPLXManager:");
    logLine("\t\t- %s %d/%d", chapter.c_str(), model.getCurrentPage(), model.getCurrentChapterTotalPages());
    // The device comes before the page here, unlike in the scene's path: forest_ipad_p3_en.png.
    logLine("\t\t- Text  %s_%s_p%d_%s.png", chapter.c_str(), model.getDevice().c_str(),
            model.getCurrentPage(), model.getLanguage().c_str());
    logLine("\t\t- FMOD Track is %d", model.getCurrentAudio());
    // The same test decides in startPageMusic whether a parameter is set, so "not found" means
    // that none was.
    if (model.getCurrentTrackName().empty()) {
        logLine("\t\t- FMOD Audio Track not found");
    } else {
        logLine("\t\t- FMOD Audio Track Name is %s with Track Number %f", model.getCurrentTrackName().c_str(),
                model.getCurrentTrackNumber());
    }
    logRule(33, "\n");
}

}  // namespace vantry
