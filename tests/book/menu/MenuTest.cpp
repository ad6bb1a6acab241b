/*
 * Tests the book's menu from outside: taps, drags and waits on one side, and nodes, settings,
 * sound and recorded events on the other. A test opens the book at a page, works the menu, and
 * then looks at the transitions or the state that the book is left in. The waits matter, as the
 * menu ignores taps that come too early or too late. `expectReadable` turns a page, so it stands
 * at the end of the tests that use it.
 */
#include "book/app/PLXConstants.h"
#include "book/support/AlteredBook.h"
#include "book/support/Book.h"
#include "platform/io/Plist.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

// The page's buttons are gone after 0.5 s with no menu showing yet, and the 0.75 s that remain are
// as long as one slide.
constexpr double openingTime = 1.25;
constexpr double slideTime = 0.75;

void openMenu(Book& book) {
    book.tapMenu();
    book.wait(openingTime);
}

/// Until the page's buttons are back, and any change of page is over.
void settle(Book& book) {
    book.wait(2 * slideTime);
    book.finishTurning();
}

void closeMenu(Book& book) {
    book.tap("closeMenuButton");
    settle(book);
}

bool isMenuShowing(Book& book) {
    // y grows upwards, and a closed menu lies below the screen, so a top edge above 1 means that
    // some of it shows.
    return book.node("pageHolder").box().maxY() > 1;
}

NodeState thumbnail(Book& book, int page) {
    // Pages count from 1 and buttons from 0, so page 6 is the button at 5.
    return book.all("PLXScrollView/Button").at(page - 1);
}

void tapThumbnail(Book& book, int page) {
    book.tap(thumbnail(book, page).box().center());
}

// A chosen page is centred, marked and stored, all three; the thumbnails move, so the strip has to
// be at rest.
void expectChosen(Book& book, int page) {
    EXPECT_NEAR(thumbnail(book, page).box().center().x, book.center().x, 1);
    EXPECT_TRUE(thumbnail(book, page).has("selectedThumbnailBackgroundSprite"));
    EXPECT_EQ(book.settings()["currentPage"].asInt(), page);
}

std::vector<std::string> transitions(Book& book) {
    return Book::column(book.events("transition"), "style");
}

/// Swiping, the arrows and the menu all work, on a page that has no steps of its own.
void expectReadable(Book& book) {
    openMenu(book);
    EXPECT_TRUE(isMenuShowing(book));
    closeMenu(book);
    // The list must hold nothing but the swipe that follows.
    book.forgetEvents();
    book.swipeForward();
    book.finishTurning();
    EXPECT_THAT(transitions(book), ElementsAre("page-forward"));
}

TEST_ON_BOTH_DEVICES(Menu, OpensOverThePageAndGivesItBack) {
    auto book = Book::openAt("chapter1", 6, {device});
    const Rect button = book.node("menuButton").box();
    const Rect arrow = book.node("leftButton").box();
    book.tap("campanilla");

    // The music sinks to a tenth as the menu opens, and rises again as it closes, by 1/0.7 of full volume a
    // second.
    constexpr double fading = 0.14;
    book.tapMenu();
    book.wait(fading);
    // 0.5 - 0.14 / 0.7 is 0.3, so the fade is caught half-way down to 0.1.
    EXPECT_NEAR(book.audio().musicVolume(), 0.5 - fading / 0.7, 0.03);
    EXPECT_NEAR(thumbnail(book, 6).box().center().x, book.center().x, 1) << "the strip starts on the page";
    book.wait(0.5 - fading);
    // By now the menu button has left below the screen and the arrows at its sides.
    EXPECT_LE(book.node("menuButton").box().maxY(), 0.01f);
    EXPECT_LE(book.node("leftButton").box().maxX(), 0.01f);
    EXPECT_GE(book.node("rightButton").box().minX(), book.screen().width - 0.01f);
    for (const char* name : {"leftButton", "rightButton"}) EXPECT_EQ(book.node(name).rotation(), 90) << name;
    EXPECT_FALSE(isMenuShowing(book));
    book.wait(0.5);
    book.tap("closeMenuButton");  // too early
    // Long enough to show that the early tap has not closed the menu after all.
    book.wait(5);
    EXPECT_NEAR(book.node("pageHolder").y(), 0, 0.01f);
    EXPECT_EQ(book.node("blurImage").opacity(), 255);
    expectChosen(book, 6);
    EXPECT_NEAR(thumbnail(book, 7).box().minX() - thumbnail(book, 6).box().maxX(), book.perDevice(20, 15),
                0.1);
    EXPECT_TRUE(book.audio().channel("fx_chapter1_p6_campanita").paused);
    EXPECT_NEAR(book.audio().musicVolume(), 0.1, 0.001);
    EXPECT_FALSE(book.settings()["playingFX"].asBool());
    // A swipe over the page above the menu must not turn it; the empty list of transitions below
    // shows that.
    book.drag(book.at(0.9f, 0.95f), book.at(0.1f, 0.95f), 0.2);

    book.tap("closeMenuButton");
    book.wait(fading);
    EXPECT_NEAR(book.audio().musicVolume(), 0.1 + fading / 0.7, 0.03);
    // Brings the time since the tap to 0.75 s. The music needs 0.4 * 0.7 = 0.28 s of it.
    book.wait(slideTime - fading);
    EXPECT_EQ(book.node("campanilla").animation(), "sonar");
    EXPECT_TRUE(book.audio().isPlaying("fx_chapter1_p6_campanita"));
    EXPECT_NEAR(book.audio().musicVolume(), 0.5, 0.001);
    EXPECT_TRUE(book.settings()["playingFX"].asBool());
    book.wait(2);
    EXPECT_EQ(book.node("campanilla").animation(), "reposo");
    EXPECT_NEAR(book.node("menuButton").box().minY(), button.minY(), 0.01f);
    EXPECT_NEAR(book.node("leftButton").box().minX(), arrow.minX(), 0.01f);
    EXPECT_FALSE(book.has("blurImage") || book.has("PLXScrollView") || isMenuShowing(book));
    EXPECT_THAT(transitions(book), IsEmpty());
    expectReadable(book);
}

TEST_ON_BOTH_DEVICES(Menu, TurnsBackToAPageFoundByFlickingTheStrip) {
    auto book = Book::openAt("chapter1", 16, {device});
    openMenu(book);
    // Drags to the right bring earlier pages in, until the left edge of page 6 is on the screen.
    // The limit of 20 ends the loop if the strip does not move.
    for (int flicks = 0; flicks < 20 && thumbnail(book, 6).box().minX() < 0; ++flicks) {
        const Vec2 start = book.pointOn("scrollViewPlaceHolderLayout");
        book.drag(start, start + book.at(0.15f, 0), 0.25);
        book.wait(5);
    }
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 16);

    // The first tap only centres and chooses the page; the second, on the chosen one, closes the
    // menu and turns to it.
    tapThumbnail(book, 6);
    book.wait(2.1);
    expectChosen(book, 6);
    tapThumbnail(book, 6);
    settle(book);
    EXPECT_THAT(transitions(book), ElementsAre("page-back"));
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("FX_turnPageBack"));
    EXPECT_EQ(book.pageClass(), "chapter1_p6");
    expectReadable(book);
}

TEST(Menu, BrowsesChaptersFromFirstToLast) {
    auto book = Book::openAt("cover", 3);
    openMenu(book);
    book.tap("chapterLeftButton");
    expectChosen(book, 3);

    book.tap("chapterRightButton");
    // Catches the chapter pictures in mid-change: the old one, second in the list, is at about
    // half of 255.
    book.wait(0.15);
    EXPECT_EQ(book.node("chapterLabel").text(), "Chapter One");
    EXPECT_THAT(book.all("PLXScrollView/Button"), SizeIs(26));
    expectChosen(book, 1);
    const auto pictures = book.node("chapterImage").children();
    EXPECT_EQ(pictures.at(0).image(), "chapterImage_chapter1_ipad");
    EXPECT_EQ(pictures.at(1).image(), "chapterImage_cover_ipad");
    EXPECT_NEAR(pictures.at(1).opacity(), 128, 15);

    // More taps than there are chapters left, which stops at 8 instead of going round. Six back
    // make 2. None of this turns a page; the one transition comes with closing.
    for (int i = 0; i < 9; ++i) book.tap("chapterRightButton");
    EXPECT_EQ(book.settings()["currentChapter"].asInt(), 8);
    for (int i = 0; i < 6; ++i) book.tap("chapterLeftButton");
    closeMenu(book);
    EXPECT_THAT(transitions(book), ElementsAre("page-forward"));
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("FX_turnPageForward"));
    EXPECT_EQ(book.pageClass(), "portadilla");
}

TEST(Menu, ChangesTheLanguageOnClosing) {
    auto book = Book::openAt("chapter1", 6);
    openMenu(book);
    book.tap("nextLanguageButton");
    EXPECT_EQ(book.node("chapterLabel").text(), "Capítulo uno");
    // The label changes at once, but the setting waits until the menu closes.
    EXPECT_NE(book.settings()["language"].asString(), "es");

    book.tap("closeMenuButton");
    book.wait(0.1);
    book.tap("nextLanguageButton");  // too late
    settle(book);
    EXPECT_THAT(transitions(book), ElementsAre("fade"));
    EXPECT_EQ(book.settings()["language"].asString(), "es");
    EXPECT_THAT(book.page().all("Sprite"), Contains(Property(&NodeState::image, EndsWith("_p6_es"))));
    expectReadable(book);
}

// The scene of the page turn is dropped before it enters, with the menu in it.
TEST(Menu, ChangesPageAndLanguageTogether) {
    auto book = Book::openAt("chapter1", 3);
    openMenu(book);
    book.tap("nextLanguageButton");
    // Near the lower left corner, so that a thumbnail that is only partly on the screen can still
    // be hit.
    book.tap(thumbnail(book, 6).box().origin + Vec2{10, 10});
    closeMenu(book);
    // One fade stands for both changes; no page turn is recorded beside it.
    EXPECT_THAT(transitions(book), ElementsAre("fade"));
    EXPECT_EQ(book.pageClass(), "chapter1_p6");
    expectReadable(book);
}

TEST(Menu, SwitchesTheMusic) {
    auto book = Book::openAt("chapter1", 6);
    openMenu(book);
    book.tap("musicLabel");
    EXPECT_EQ(book.node("toggleMusicSprite/off").opacity(), 255);
    closeMenu(book);
    EXPECT_EQ(book.audio().musicVolume(), 0);
    EXPECT_FALSE(book.settings()["music"].asBool());

    openMenu(book);
    book.tap("toggleMusicSprite");
    EXPECT_EQ(book.node("toggleMusicSprite/off").opacity(), 0);
    // The music has only begun to rise here, and is short of the 0.1 that it has under an open
    // menu.
    EXPECT_NEAR(book.audio().musicVolume(), 0.025, 0.001);
    closeMenu(book);
    EXPECT_NEAR(book.audio().musicVolume(), 0.5, 0.001);
}

TEST(Menu, MusicSwitchedOffStaysOffFromTheNextStartsFirstFrameUntilSwitchedOn) {
    const TempFolder data;
    const auto switchMusic = [](Book& book) {
        openMenu(book);
        book.tap("musicLabel");
        closeMenu(book);
    };
    {
        // The block ends this book before the next one starts from the same folder.
        auto book = Book::openAt("chapter1", 6, {.data = data.path()});
        switchMusic(book);
    }
    {
        auto book = Book::launch({.data = data.path()});
        // Through the intro, the fade and the page's first seconds, when music that is on fades in.
        for (int moment = 0; moment < 30; ++moment, book.wait(0.25)) {
            // The first look comes before any wait, and the 30 steps of 0.25 s cover 7.5 s.
            EXPECT_EQ(book.audio().musicVolume(), 0) << book.now() << " s";
        }
        EXPECT_EQ(book.pageClass(), "chapter1_p6");
        switchMusic(book);
        EXPECT_NEAR(book.audio().musicVolume(), 0.5, 0.001);
    }
    auto book = Book::open({.data = data.path()});
    EXPECT_NEAR(book.audio().musicVolume(), 0.5, 0.001);
}

TEST_ON_BOTH_DEVICES(Menu, SharesTheBookAndWritesToItsMakers) {
    auto book = Book::openAt("chapter1", 6, {.device = device, .language = "es"});
    openMenu(book);
    book.tap("contactLabel");
    const Value contact = book.events("email").at(0);
    EXPECT_EQ(contact["to"].asString(), PLXConstants::supportAddress);
    EXPECT_EQ(contact["subject"].asString(), book.perDevice("vantry Android tablet", "vantry Android phone"));
    EXPECT_EQ(contact["body"].asString() + contact["attachment"].asString(), "");

    book.tap("nextLanguageButton");  // The mail speaks the device's language all the same.
    // Twelve, because both openings checked for below have to turn up at least once.
    for (int i = 0; i < 12; ++i) book.tap("shareLabel");
    // The contact mail was used up by the earlier reading, so index 0 is the first shared one.
    const auto shares = book.events("email");
    EXPECT_EQ(shares.at(0)["to"].asString(), "");
    EXPECT_EQ(shares.at(0)["subject"].asString(), "vantry");
    EXPECT_TRUE(std::filesystem::exists(shares.at(0)["attachment"].asString()));
    EXPECT_THAT(Book::column(shares, "body"),
                AllOf(Each(HasSubstr(". <a href=\"https://example.org/store/vantry?")),
                      Each(EndsWith("\">Consigue el libro")), Contains(StartsWith("Estoy leyendo")),
                      Contains(StartsWith("Ven a ver"))));
}

TEST(Menu, ShowsTheBannersInTurnTheDefaultForOneThatIsSpoiltAndWaitsWhileClosed) {
    const TempFolder data;
    ValueMap banners;
    // Two good banners around two spoilt ones: `b_gone` is listed but gets no file, and
    // `c_garbled` holds text instead of a picture.
    for (const std::string name : {"a", "b_gone", "c_garbled", "d"}) {
        banners[name] = ValueMap{{"file_name", name + ".png"}, {"link", "https://example.org/" + name}};
    }
    data.write("banners.plist", Plist::toText(ValueMap{{"version", 1}, {"banner_images", banners}}));
    for (const char* file : {"banners/a.png", "banners/d.png"}) data.write(file, imageOf({"R"}).encodePng());
    data.write("banners/c_garbled.png", "<html>");

    auto book = Book::openAt("chapter1", 6, {.data = data.path()});
    openMenu(book);
    std::vector<std::string> shown;
    for (int turn = 0; turn < 5; ++turn) {
        shown.push_back(book.all("bannerImageButton/Sprite").back().image());
        // Label and picture take turns and open the same link, that of the banner shown: turn 1
        // finds the fallback and opens the catalogue, turn 3 has `d` and opens its link.
        book.tap(turn % 2 ? "moreAppsLabel" : "bannerImageButton");
        book.wait(4.05);
    }
    const char* fallback = "imagen_menu_bannerdefault_ipad";
    const char* catalogue = PLXConstants::googlePlayDeveloperPage;
    EXPECT_THAT(shown, ElementsAre("a", fallback, fallback, "d", "a"));
    EXPECT_THAT(book.linksOpened(), ElementsAre("https://example.org/a?pid=vantry_Menu", catalogue, catalogue,
                                                HasSubstr("/d?"), HasSubstr("/a?")));

    // Closed half-way through a fade, the banner stays so until the menu opens again. Then it rests as ever,
    // and fades on from where it was.
    const auto shownBanner = [&] { return book.all("bannerImageButton/Sprite").back(); };
    book.wait(3.2);
    const NodeState closedOn = shownBanner();
    EXPECT_NEAR(closedOn.opacity(), 128, 2);
    closeMenu(book);
    // Nearly five turns of 4.05 s, so a banner that ran on while closed would show it.
    book.wait(20);
    openMenu(book);
    EXPECT_EQ(shownBanner().image(), closedOn.image());
    EXPECT_EQ(shownBanner().opacity(), closedOn.opacity());
    book.wait(3.45);
    // From about 128 down to about 64: the fade has gone on, not begun again.
    EXPECT_NEAR(shownBanner().opacity(), closedOn.opacity() / 2, 3);
}

TEST(Menu, FitsAShortPhoneInEveryLanguageAndChapter) {
    auto book = Book::openAt("cover", 3, {.arguments = {"--screen", "640x960@326"}});
    openMenu(book);
    EXPECT_LE(book.node("pageHolder").box().maxY(), 960);
    const auto expectInARow = [&](std::vector<const char*> names) {
        // `edge` is the right end of the name before, so no two overlap, and the row stays between
        // 0 and 640.
        float edge = 0;
        for (const char* name : names) {
            EXPECT_GE(book.node(name).box().minX(), edge) << name;
            edge = book.node(name).box().maxX();
        }
        EXPECT_LE(edge, 640);
    };
    // Right through the chapters in one language, then left through them in the next.
    for (const char* arrow : {"chapterRightButton", "chapterLeftButton"}) {
        expectInARow({"languageLabel", "musicLabel", "toggleMusicSprite", "shareLabel", "contactLabel"});
        expectInARow({"moreAppsLabel", "bannerImageButton"});
        for (int chapter = 1; chapter <= 8; ++chapter) {
            expectInARow({"chapterLeftButton", "chapterLabel", "chapterRightButton"});
            // An empty label would fit in any row, and so prove nothing.
            EXPECT_NE(book.node("chapterLabel").text(), "");
            book.tap(arrow);
        }
        book.tap("nextLanguageButton");
    }
}

TEST(Menu, MakesDoWithoutItsPicturesItsShaderOrAnyLanguage) {
    const AlteredBook altered;
    altered.remove("Menu/Miniaturas/mini_chapter1_p6_ipad.jpg");
    altered.remove("Menu/chapterImages/chapterImage_chapter1_ipad.png");
    altered.remove("Menu/imagen_menu_bannerdefault_ipad.jpg");
    altered.replace("TextureBlur.fsh", "no shader");
    ValueMap model = Plist::read(altered.folder() + "/Plist/BookModel-ipad.plist").asMap();
    // With no languages to choose from, the language button has nothing to change to, and closing
    // makes no transition.
    model["Settings"] = ValueMap{{"BookName", "vantry"}, {"Languages", ValueVector{}}};
    altered.replace("Plist/BookModel-ipad.plist", Plist::toText(model));

    auto book = Book::openAt("chapter1", 6, {.assets = altered.folder()});
    book.waitUntilUncovered();
    const Rect words{{400, 1850}, {700, 80}};
    // Measured before the menu opens, to show that without the blur the page behind still looks
    // the same rather than dark.
    const double brightness = book.shot().brightness(words);
    openMenu(book);
    EXPECT_NEAR(book.shot().brightness(words), brightness, 5);
    EXPECT_EQ(thumbnail(book, 6).image(), "mini_default_ipad");
    EXPECT_EQ(book.node("chapterImage/Sprite").image(), "chapterImage_default");
    // Thumbnail and chapter picture have defaults and are not reported; the shader is.
    EXPECT_THAT(book.missing(), ElementsAre("shader TextureBlur.fsh"));
    book.allowMissing("TextureBlur.fsh");
    book.tap("nextLanguageButton");
    book.wait(5);
    closeMenu(book);
    EXPECT_THAT(transitions(book), IsEmpty());
    expectReadable(book);
}

TEST(Menu, StaysShutWhenItsSceneIsDamaged) {
    const AlteredBook altered;
    altered.replace("PLX/ui/menu/menu_ipad.csb", "damaged");
    auto book = Book::openAt("chapter1", 6, {.assets = altered.folder()});
    book.allowMissing("");
    openMenu(book);
    EXPECT_FALSE(book.has("blurImage"));
    book.turnForward();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 7);
}

TEST(Menu, AnArrowOnItsWayOutStartsNoStepOfThePage) {
    auto book = Book::openAt("chapter2", 1);
    book.tapMenu();
    // The arrows are gone only after 0.5 s, so the tap that follows comes while they still move.
    // It must start nothing on the page, not even once the menu has closed.
    book.wait(0.05);
    book.tapForward();
    book.wait(openingTime);
    closeMenu(book);
    book.wait(20);
    EXPECT_EQ(book.page().animation(), "portadilla2") << "the title still waits on its first frame";
}

}  // namespace
}  // namespace vantry
