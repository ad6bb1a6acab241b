/*
 * Plays page 27 of chapter 2 in two ways. Book touches the screen and reads back sounds, opacities
 * and animations, which covers the order of events after the first touch; BookStage hands over the
 * page's own nodes, so that the door and the text can be called and measured directly. Waits add
 * up from that first touch, so changing one shifts the checks after it.
 */
#include "book/pages/chapter2/chapter2_p27.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(Cellar, OpensOnceAndLetsMaelisIn) {
    constexpr const char* footsteps = "fx_chapter2_p27_maeliscamina";
    auto book = Book::openAt("chapter2", 27, {device});
    book.tap(book.center());
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(footsteps, "fx_chapter2_p27_cajafuerte"));
    // She sets off 2 s after the touch, and her walk lasts 2.8 s.
    book.wait(4.7);
    EXPECT_TRUE(book.audio().isPlaying(footsteps)) << "she is still on her way";
    book.wait(0.2);
    EXPECT_FALSE(book.audio().isPlaying(footsteps));
    book.wait(1.2);
    EXPECT_FALSE(book.has("niebla2"));
    EXPECT_EQ(book.node("textPH").opacity(), 160);

    // The second tap of each pair comes while she is still answering and adds no sound; 3.1 s
    // later she answers again. Reading the sounds also uses them up, so each round sees its own.
    for (int round = 0; round < 2; ++round) {
        book.tap("maelis");
        book.tap("maelis");
        book.wait(3.1);
        EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p27_maelis")) << round;
        EXPECT_EQ(book.node("textPH").opacity(), 255);
    }
}

TEST(Cellar, MaelisTakesNoTapOnHerWayIn) {
    auto book = Book::openAt("chapter2", 27);
    book.tap(book.center());
    book.wait(3.5);
    book.forgetEvents();
    book.tap("maelis/Skeleton");
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());
    EXPECT_EQ(book.node("maelis").animation(), "caminar");
}

TEST(Cellar, ItsDoorCanAlsoOpenWithASoundOfItsOwn) {
    BookStage stage;
    auto* door = require<View_chapter2_P27_puerta>(&stage.openAt("chapter2", 27), "background/puerta");
    EXPECT_TRUE(door->abrir());
    EXPECT_FALSE(door->abrir());
    // The qualified call picks the base's version, and its sound is the one that comes last in the
    // journal.
    EXPECT_EQ(door->SafeDoor::abrir(), 0);
    const std::vector<Value> sounds = stage.journal("sound");
    ASSERT_THAT(sounds, Not(IsEmpty()));
    EXPECT_THAT(sounds.back()["file"].asString(), HasSubstr("fx_chapter3_p6_cajafuerte"));
    EXPECT_THAT(stage.journal("missing"), IsEmpty());
}

TEST(Cellar, ItsTextKeepsItsPlaceOnAPhoneInAnotherLanguage) {
    BookStage stage({.phone = true});
    auto& page = dynamic_cast<chapter2_p27&>(stage.openAt("chapter2", 27));
    Node* holder = require(&page, "background/textPH");
    for (const std::string language : {"en", "es"}) {
        ASSERT_THAT(holder->getChildren(), SizeIs(1));
        const auto* text = requireChildAt<Sprite>(holder, 0);
        EXPECT_THAT(text->getFile(), HasSubstr("_p27_" + language));
        EXPECT_THAT(text->getAnchorPoint(), IsAt(0.5f, 0));
        EXPECT_THAT(text->getPosition(), IsAt(0, 0));
        EXPECT_FLOAT_EQ(text->getScale(), 1.55f);
        // The first round checks the text as opened in English, the second the one put in its
        // place here.
        bookModel().setLanguage("es");
        page.changeLanguage();
    }
}

}  // namespace
}  // namespace vantry
