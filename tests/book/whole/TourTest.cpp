#include <ranges>

#include "book/whole/Reading.h"

namespace vantry {
namespace {

/// A page that draws nothing is black, or at least of one brightness all over.
bool showsAPicture(const Shot& shot, Size screen) {
    std::vector<double> patches;
    for (int row = 1; row < 8; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Size patch{screen.width / 6, screen.height / 8};
            patches.push_back(shot.brightness({patch.toVec2() * Vec2{1.0f * column, 1.0f * row}, patch}));
        }
    }
    const auto [darkest, brightest] = std::ranges::minmax(patches);
    return brightest - darkest > 15;
}

void readThrough(Book& book, DeviceClass device, auto places, std::string_view arrow) {
    for (const Place& place : places) {
        ASSERT_EQ(storedPlace(book), place);
        EXPECT_EQ(book.pageClass(), place.rootClass(device));
        EXPECT_TRUE(showsAPicture(book.shot(), book.screen())) << place;
        if (place != places.back()) {
            ASSERT_TRUE(leaveBy(book, arrow)) << place << " holds the reader";
        }
    }
}

TEST_ON_BOTH_DEVICES(Tour, FromTheIntroToTheLastPageAndBackToTheFirst) {
    // One language for each device, so that the tour meets every text in one of them.
    auto book = Book::open(onSmallScreen(device, {.language = device == DeviceClass::tablet ? "en" : "es"}));
    book.waitUntilUncovered();
    ASSERT_NO_FATAL_FAILURE(readThrough(book, device, std::span(allPlaces()), "rightButton"));
    readThrough(book, device, allPlaces() | std::views::reverse, "leftButton");
}

}  // namespace
}  // namespace vantry
