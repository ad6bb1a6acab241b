#include "book/whole/Reading.h"

namespace vantry {
namespace {

/// Presses the forward arrow through the page's own steps, and stops as soon as the place moves on: the next
/// page is built, and has not yet entered to steer the music itself. False when a patient reader would have
/// given up.
bool turnOnward(Book& book) {
    const Place from = storedPlace(book);
    const Vec2 arrow = book.pointOn("rightButton");
    for (int frame = 0; frame < 120 * 60; ++frame) {
        if (frame % 30 == 0) book.tap(arrow);
        if (storedPlace(book) != from) return true;
        book.waitFrames(1);
    }
    return false;
}

TEST_ON_BOTH_DEVICES(PageMusic, EachPageTurnedToSetsTheTrackAndTheParameterOfTheBooksModel) {
    auto book = Book::open({device});
    for (const Place& place : allPlaces()) {
        if (place != allPlaces().front()) {
            ASSERT_TRUE(turnOnward(book)) << place << " holds the reader";
        }
        ASSERT_EQ(storedPlace(book), place);
        const AudioState music = book.audio();
        for (const auto& [name, value] : book.modelMusic(place.chapter, place.page)) {
            EXPECT_EQ(music.musicParameter(name), value) << place << " " << name;
        }
        book.finishTurning();
    }
}

}  // namespace
}  // namespace vantry
