/*
 * Holds what the whole-book tests know about the sample book: which pages it has, which class each
 * page should show, and how to get from one page to the next. The list of places is the common
 * ground: a saved position is looked up in it, and a place taken from it says which root class to
 * expect on a device. Turning a page works through the arrow, as a reader would do it.
 */
#include "book/whole/Reading.h"

namespace vantry {

// The order of the checks matters only where a page has a class of its own: sketchbook page 8
// gives PLXSketchbook, while page 7 falls through to "sketchbook_p7". For the extras, `at` throws
// for a page outside 1 to 3.
std::string Place::rootClass(DeviceClass device) const {
    const std::string own = chapter + "_p" + std::to_string(page);
    if (chapter.starts_with("chapter") && page == 1) return "portadilla";
    if (own == "chapter1_p4" && device == DeviceClass::phone) return "chapter1_p4_iphone";
    if (chapter == "sketchbook" && page != 1 && page != 7 && page != 9) return "PLXSketchbook";
    if (own == "biografia_p1") return "PLXDragPage";
    if (chapter == "extras") return std::array{"PLXEndOfVolume", "PLXRemoteAdPage", "PLXSpam"}.at(page - 1);
    return own;
}

std::ostream& operator<<(std::ostream& stream, const Place& place) {
    return stream << place.chapter << "_p" << place.page;
}

// Built on the first call and shared from then on. Chapters are numbered from 1 with the cover
// counted, so "chapter1" has number 2; storedPlace compares that number with the saved one.
const std::vector<Place>& allPlaces() {
    static const std::vector<Place> places = [] {
        const std::pair<const char*, int> chapters[] = {{"cover", 4},     {"chapter1", 26},  {"chapter2", 29},
                                                        {"chapter3", 13}, {"sketchbook", 9}, {"biografia", 2},
                                                        {"credits", 2},   {"extras", 3}};
        std::vector<Place> all;
        int number = 0;
        for (const auto& [name, pages] : chapters) {
            ++number;
            for (int page = 1; page <= pages; ++page) all.push_back({name, number, page});
        }
        return all;
    }();
    return places;
}

Place storedPlace(const BookData& book) {
    const Value settings = book.settings();
    const auto found = std::ranges::find_if(allPlaces(), [&](const Place& place) {
        return place.chapterNumber == settings["currentChapter"].asInt() &&
               place.page == settings["currentPage"].asInt();
    });
    return found == allPlaces().end() ? Place{"nowhere", 0, 0} : *found;
}

BookOptions onSmallScreen(DeviceClass device, BookOptions options) {
    options.device = device;
    options.arguments.insert(options.arguments.end(),
                             {"--screen", device == DeviceClass::tablet ? "192x256@33" : "160x284@82"});
    return options;
}

// The arrow's position is taken once, before the first tap. Each round taps and lets half a second
// go by, so a page may use up many taps on its own steps within the 120 seconds of the book's
// clock.
bool leaveBy(Book& book, std::string_view arrow) {
    const double patience = book.now() + 120;
    const Vec2 button = book.pointOn(arrow);
    book.events("transition");
    while (book.now() < patience) {
        book.tap(button);
        book.wait(0.5);
        if (book.events("transition").empty()) continue;
        book.finishTurning();
        return true;
    }
    return false;
}

}  // namespace vantry
