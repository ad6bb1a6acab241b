#pragma once

#include "book/support/Book.h"

// What the tests of the whole book share.
namespace vantry {

/// A page of the sample book.
struct Place {
    std::string chapter;
    int chapterNumber;
    int page;

    std::string rootClass(DeviceClass device) const;
    bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Place& place);

/// All 88, in reading order.
const std::vector<Place>& allPlaces();
/// Where the book would open if it were started now.
Place storedPlace(const BookData& book);

/// The device class on a screen of few pixels, which is quick to draw.
BookOptions onSmallScreen(DeviceClass device, BookOptions options = {});

/// Presses the arrow, "leftButton" or "rightButton", through all of the page's own steps until the page
/// turns, and waits for the next. False when a patient reader would have given up.
bool leaveBy(Book& book, std::string_view arrow);

}  // namespace vantry
