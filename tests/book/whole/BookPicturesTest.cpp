#include <fmt/core.h>

#include "book/support/AlteredBook.h"
#include "book/support/Online.h"
#include "book/whole/Pictures.h"

// The moments that belong to the book rather than to one of its pages: the intro, the transitions between
// pages, the menu, the rating alert and the special pages, held against the pictures in pictures/ as a reader
// sees them on a tablet and a phone. `scripts/pictures` makes them again.
namespace vantry {
namespace {

/// The pictures of one moment on one screen, "book_NAME-N-MOMENT", numbered in the order they are taken.
class Album {
public:
    Album(Screen screen, std::string name) : screen(screen), name("book_" + std::move(name)) {
        forgetPictures(screen, this->name);
    }

    void take(Book& book, const std::string& moment) {
        expectPicture(book.shot(), screen, fmt::format("{}-{}-{}", name, count++, moment));
    }

    /// Each moment after its wait, in turn.
    void takeAfter(Book& book, std::initializer_list<std::pair<double, const char*>> moments) {
        for (const auto& [seconds, moment] : moments) {
            book.wait(seconds);
            take(book, moment);
        }
    }

private:
    Screen screen;
    std::string name;
    int count = 0;
};

BookOptions onThe(Screen screen, BookOptions options = {}) {
    options.environment = atAFixedTimeOfDay();
    return on(screen, std::move(options));
}

/// Until the next change of scene has begun, and on through that fraction of it.
void into(Book& book, double fraction) {
    const std::size_t before = book.history("transition").size();
    const double patience = book.now() + 20;
    while (book.history("transition").size() == before) {
        ASSERT_LT(book.now(), patience) << "No scene gave way to another";
        book.waitFrames(1);
    }
    book.wait(fraction * book.history("transition").back()["seconds"].asDouble());
}

class BookPictures : public TestWithParam<Screen> {};

// The light comes up on the walker, stays, and goes down again before the first page.
TEST_P(BookPictures, OfTheIntro) {
    Album album(GetParam(), "intro");
    auto book = Book::launch(onThe(GetParam()));
    album.takeAfter(book, {{0.2, "rising"}, {0.8, "lit"}, {0.85, "falling"}});
}

// Half-way through the curl, the page that goes and the page that comes are both in sight.
TEST_P(BookPictures, OfPagesTurning) {
    Album album(GetParam(), "turns");
    auto book = Book::openAt("chapter1", 16, onThe(GetParam()));
    book.waitUntil(8);
    book.tapForward();
    into(book, 0.5);
    album.take(book, "forward");
    book.finishTurning();
    book.wait(3);
    book.tapBack();
    into(book, 0.5);
    album.take(book, "back");
}

// Half-way, a fade through black is all black: a quarter before and after, either page is half dark.
TEST_P(BookPictures, OfTheClosingFade) {
    Album album(GetParam(), "fades");
    auto book = Book::openAt("chapter3", 12, onThe(GetParam()));
    book.tapForward();
    into(book, 0.25);
    album.take(book, "darkening");
    book.wait(1.2);
    album.take(book, "brightening");
}

// Opening: the buttons leave and the blur comes in, then the panel rises. Closing after a change of language:
// the panel sinks, and the page comes back through black in the other language.
TEST_P(BookPictures, OfTheMenu) {
    Album album(GetParam(), "menu");
    auto book = Book::openAt("chapter1", 2, onThe(GetParam()));
    book.waitUntil(8);
    book.tapMenu();
    album.takeAfter(book, {{0.3, "opening"}, {0.55, "rising"}, {0.45, "open"}});

    // The first thumbnail is in the middle already, so the strip follows the finger only half-way.
    const Vec2 start = book.pointOn("scrollViewPlaceHolderLayout");
    const Vec2 end = start + book.at(0.4f, 0);
    book.down(start);
    book.slide(start, end, 0.5);
    album.take(book, "pulled");
    book.up(end);
    book.wait(0.15);
    album.take(book, "springing");
    book.wait(1.5);

    book.tap("nextLanguageButton");
    book.tap("closeMenuButton");
    book.wait(0.35);
    album.take(book, "closing");
    into(book, 0.75);
    album.take(book, "reloading");

    // Opened again: the language button comes round to the first language. Closed with no change, the page's
    // buttons come back as they were.
    book.finishTurning();
    book.wait(2);
    book.tapMenu();
    book.wait(1.25);
    book.tap("nextLanguageButton");
    album.take(book, "round");
    book.tap("nextLanguageButton");
    book.tap("closeMenuButton");
    book.wait(1.5);
    album.take(book, "given-back");
}

TEST_P(BookPictures, OfTheRatingAlert) {
    Album album(GetParam(), "alert");
    auto book = Book::openAt("chapter1", 16, onThe(GetParam(), {.settings = {{"counterSession", 2}}}));
    EXPECT_THAT(book.history("alert"), SizeIs(1));
    book.waitUntil(8);
    album.take(book, "rating");
}

// The end of the volume and the review in Spanish: the pictures of every page hold them in English.
TEST_P(BookPictures, OfTheSpecialPages) {
    const struct {
        const char* moment;
        const char* chapter;
        int page;
        const char* language;
        bool withoutItsScene;
    } pages[] = {
        {"end-of-volume", "extras", 1, "es", false},
        {"review", "extras", 3, "es", false},
        {"not-found", "chapter1", 3, "en", true},
    };
    Album album(GetParam(), "special");
    for (const auto& [moment, chapter, page, language, withoutItsScene] : pages) {
        const AlteredBook altered;
        const char* device = GetParam() == Screen::tablet ? "ipad" : "iphone";
        if (withoutItsScene) {
            altered.remove(fmt::format("PLX/escenas/{1}/{0}/{0}_p{2}_{1}.csb", chapter, device, page));
        }
        auto book = Book::openAt(chapter, page,
                                 onThe(GetParam(), {.language = language, .assets = altered.folder()}));
        if (withoutItsScene) book.allowMissing(chapter);
        book.waitUntil(8);
        album.take(book, moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Book, BookPictures, Values(Screen::tablet, Screen::phone), PrintToStringParamName());

/// Stripes across for one device, checks for the other, each smaller than the screen: the reference shows
/// that each device was sent its own, and where and how large the page puts it.
std::string adPicture(Screen screen) {
    const bool tablet = screen == Screen::tablet;
    const Pixel ink = tablet ? Pixel{220, 90, 30, 255} : Pixel{30, 140, 160, 255};
    const Pixel paper{240, 236, 220, 255};
    Image picture(tablet ? 600 : 400, tablet ? 800 : 700);
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const bool inked = tablet ? y / 100 % 2 == 0 : (x / 100 + y / 100) % 2 == 0;
            picture.row(y)[x] = inked ? ink : paper;
        }
    }
    return picture.encodePng();
}

class AdPictures : public Online, public WithParamInterface<Screen> {};

TEST_P(AdPictures, OfTheServedPicture) {
    Album album(GetParam(), "ad");
    assignSlots({{"slot1", "owl"}});
    publishAd("owl", 1, adPicture(Screen::tablet));
    server.serve("/remoteAds_inApp/owl/ad_owl_iphone_en.jpg", adPicture(Screen::phone));

    auto book = Book::openAt("extras", 1, connected(onThe(GetParam())));
    book.sync();
    book.turnForward();
    EXPECT_EQ(book.pageClass(), "PLXRemoteAdPage");
    book.wait(1);
    album.take(book, "picture");
}

INSTANTIATE_TEST_SUITE_P(Book, AdPictures, Values(Screen::tablet, Screen::phone), PrintToStringParamName());

}  // namespace
}  // namespace vantry
