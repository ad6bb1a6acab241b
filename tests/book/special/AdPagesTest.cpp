/*
 * Tests two kinds of advertising page with pictures served by the test itself: one reached by
 * turning to it in the extras chapter, and one loaded as a scene of its own. The pictures are
 * downloaded before the page is shown, so the tests let the downloads end first and open the page
 * afterwards. Most remote ad tests watch a Book from outside, while the others connect this
 * process and drain its main thread by hand.
 */
#include "book/online/PLXInAppCampaignManager.h"
#include "book/online/PLXRemoteAdsManager.h"
#include "book/support/BookStage.h"
#include "book/support/Online.h"
#include "platform/base/MainThread.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

class RemoteAdPage : public Online {
protected:
    /// Lets the downloads end on the page before, and turns to the ad.
    static void turnToAd(Book& book) {
        book.sync();
        book.turnForward();
    }

    static std::string link(const char* quarter) {
        return std::string("https://example.org/owl/") + quarter + "?pid=vantry_Ad&c=extras_2";
    }

    RemoteAdPage() {
        assignSlots({{"slot1", "owl"}});
        publishAd("owl", 1, picture(100, 100));
    }
};

TEST_F(RemoteAdPage, HasALinkInEachQuarterAndNeedsNoNetworkTheSecondTime) {
    // This run fetches the ad into data. The book opened next is given that folder but no
    // connection, so the picture must come from the disk.
    run();
    auto book = Book::openAt("extras", 2, {.data = data});
    EXPECT_FALSE(book.page().has("background"));
    EXPECT_THAT(book.page().node("Sprite").box().size.toVec2(), IsAt(160, 160));

    // The taps are at most one point off the centre, to fix where the quarters meet: a point on a
    // middle line belongs to the left or the lower side. The fourth link is the word "allapps",
    // which opens the developer's page.
    for (const Vec2 offset : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}})
        book.tap(book.center() + offset);
    EXPECT_THAT(book.linksOpened(),
                ElementsAre(link("a"), link("b"), link("c"), PLXConstants::googlePlayDeveloperPage));
}

TEST_F(RemoteAdPage, TwoFingersOpenOneLinkAndASwipeNone) {
    auto book = Book::openAt("extras", 1, connected({DeviceClass::phone}));
    turnToAd(book);
    const Vec2 upperLeft = book.at(0.2f, 0.8f);
    const Vec2 upperRight = book.at(0.8f, 0.8f);
    // The finger that came down second is lifted first, and only its quarter opens. The lifting of
    // the other one opens nothing.
    book.down(upperLeft, 0);
    book.down(upperRight, 1);
    book.up(upperRight, 1);
    book.up(upperLeft, 0);
    EXPECT_THAT(book.linksOpened(), ElementsAre(link("b")));

    // A cancelled touch opens no link and must not block the taps that follow.
    book.down(upperRight);
    book.cancel(upperRight);
    book.tap(upperLeft);
    book.tap(upperLeft);
    EXPECT_THAT(book.linksOpened(), ElementsAre(link("a"), link("a")));

    book.swipeForward();
    book.finishTurning();
    EXPECT_EQ(book.pageClass(), "PLXSpam");
    EXPECT_THAT(book.linksOpened(), IsEmpty());
}

TEST_F(RemoteAdPage, OneLeftDuringASwipeHearsOfNoLaterSwipe) {
    auto book = Book::openAt("extras", 1, connected());
    turnToAd(book);
    // Finger 0 is in the middle of a swipe and never lifts, while finger 1 turns the page by the
    // arrow.
    book.down(book.at(0.85f, 0.5f));
    book.move(book.at(0.6f, 0.5f));
    const Vec2 arrow = book.pointOn("rightButton");
    book.down(arrow, 1);
    book.up(arrow, 1);
    book.finishTurning();
    EXPECT_EQ(book.pageClass(), "PLXSpam");

    // By now the ad page is gone; under the address sanitizer, a word to it would fail the test.
    book.swipeBack();
    book.finishTurning();
    EXPECT_EQ(book.pageClass(), "PLXRemoteAdPage");
    EXPECT_THAT(book.linksOpened(), IsEmpty());
}

TEST_F(RemoteAdPage, KeepsItsOwnLookWithoutAPicture) {
    // An empty file, bytes that are no picture, and a real picture cut off after 60 bytes. In each
    // case the page keeps its background and a tap opens nothing.
    const std::string noImages[] = {"", "\xff\xd8\xff\xe0 no JPEG", picture(100, 100).substr(0, 60)};
    int version = 0;
    for (const std::string& bytes : noImages) {
        publishAd("owl", ++version, bytes);
        auto book = Book::openAt("extras", 1, connected());
        turnToAd(book);
        EXPECT_TRUE(book.page().has("background"));
        book.tap(book.center());
        EXPECT_THAT(book.linksOpened(), IsEmpty());
    }
}

TEST_F(RemoteAdPage, ShowsAPictureThatWasReplacedDuringTheRunAtTheNextVisit) {
    connectThisProcess();
    BookStage stage;
    // Lets the downloads finish, since the page shows only what has arrived by the time it is
    // opened.
    MainThread::runUntilIdle();
    const auto pictureWidth = [&] {
        return stage.openAt("extras", 2).getChildren().front()->getContentSize().width;
    };
    EXPECT_EQ(pictureWidth(), 100);

    publishAd("owl", 2, picture(50, 50));
    PLXRemoteAdsManager::getInstance()->start(&bookModel());
    MainThread::runUntilIdle();
    PLXRemoteAdsManager::destroyInstance();  // which leaves it as it is
    // A width of 50 instead of 100 shows that neither the page nor a cache holds on to the old
    // picture.
    EXPECT_EQ(pictureWidth(), 50);
    EXPECT_EQ(PLXRemoteAdsManager::getInstance()->getAdModelForSlot("slot1")->getLinks().back(), "allapps");
}

class CampaignAdPage : public Online {
protected:
    CampaignAdPage() {
        connectThisProcess();
        // The stage is a member and so exists before this body runs. The button covers 520 to 600
        // across and 960 to 1040 upwards.
        stage.extraAssets.write("close.png", picture(80, 80));
        stage.extraAssets.write("ad.csb", sceneFile(R"({class_name: "PLXAdPage", children: [
            {name: "PH", position: {x: 320, y: 1136}},
            {name: "closeButton", class_name: "Button", image: "close.png", position: {x: 560, y: 1000}}]})"));
    }

    Node& showPage() {
        Director::instance().replaceScene(hub().loadSceneNamed("ad.csb"));
        stage.runFrames(1);
        return *hub().currentPageNode;
    }

    // Only the ad's scene has a closeButton, so its absence means that the book has taken over.
    static bool isShowing() { return hub().currentPageNode->getChildByName("closeButton"); }

    // A session count of 4 is past the starts at which the book asks for a rating, so no alert
    // gets in the way.
    BookStage stage{
        {.phone = true, .settings = {{"counterSession", 4}, {"currentChapter", 1}, {"currentPage", 3}}}};
};

TEST_F(CampaignAdPage, TheFirstTapOpensTheLinkAndTheSecondTheBook) {
    server.serve(
        "/campaigns_inApp/00.campaign_android.json",
        R"({"campaign_name": "owl", "version": 1, "active": true, "link": "https://example.org/owl"})");
    server.serve("/campaigns_inApp/owl/owl_iphone_en.jpg", picture(320, 500));
    PLXInAppCampaignManager::getInstance()->start(&bookModel());
    MainThread::runUntilIdle();

    const auto& pictures = showPage().getChildByName("PH")->getChildren();
    ASSERT_THAT(pictures, SizeIs(1));
    // The 320x500 picture is doubled to 640x1000 and hangs from PH, centred, with its top at the
    // screen's upper edge of 1136.
    EXPECT_THAT(pictures.front()->getBoundingBox().origin, IsAt(-320, -1000));

    // The point lies on the picture but outside the close button. The second tap closes the page
    // and opens no second link.
    stage.tap({320, 600});
    EXPECT_TRUE(isShowing());
    stage.tap({320, 600});
    EXPECT_FALSE(isShowing());
    EXPECT_THAT(Book::column(stage.journal("url"), "url"), ElementsAre("https://example.org/owl"));
}

TEST_F(CampaignAdPage, ClosesAtOnceEvenWithoutAPicture) {
    EXPECT_THAT(showPage().getChildByName("PH")->getChildren(), IsEmpty());
    // The touch is inside the button and is not lifted: the page closes as soon as the finger
    // comes down.
    stage.down({570, 1010});
    EXPECT_FALSE(isShowing());
}

}  // namespace
}  // namespace vantry
