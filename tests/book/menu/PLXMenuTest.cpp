/*
 * Drives the book's menu on a test stage: it is slid over a page, tapped and hidden, and the tests
 * check the page beneath, the music, the pixels drawn and the GL objects left over. A test that
 * needs its own page or menu rewrites those assets first; launch() then builds the stage from them
 * and opens page 3 of the cover, and open() and close() wait for the slides to finish. The element
 * helpers look under pageHolder in the hub's menuRootNode, so they follow whatever menu hangs
 * there.
 */
#include <GLES2/gl2.h>

#include "book/menu/PLXMenuScene.h"
#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/Require.h"
#include "book/support/AlteredBook.h"
#include "book/support/BookStage.h"
#include "book/toolkit/PLXMask.h"
#include "platform/action/Actions.h"
#include "platform/grid/GridActions.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

PLXMenu& menu() {
    return *PLXMenuScene::sharedPLXMenuScene();
}

template <class T = Node>
T& element(const std::string& path) {
    return *require<T>(hub().menuRootNode, "pageHolder/" + path);
}

Vec2 middleOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

// Pages count from 1, so page 4 is child 3 of the strip. The strip is the first child of the
// placeholder and is there only while the menu is showing, so call this after open().
Node& thumbnail(int page) {
    const Node* strip = element("scrollViewPlaceHolderLayout").getChildren().at(0);
    return *strip->getChildren().at(page - 1)->getChildren().at(0);
}

// The placeholder is empty while the menu is closed, so its having children is the sign of an open
// menu.
bool isShowing() {
    return !element("scrollViewPlaceHolderLayout").getChildren().empty();
}

// A failed ASSERT_TRUE in a helper returns from the helper alone, so the calling test records the
// failure and runs on.
void open(const Stage& stage) {
    hub().showMenu();
    stage.wait(1.25);
    ASSERT_TRUE(isShowing());
}

void close(const Stage& stage) {
    menu().hideMenu();
    stage.wait(1.5);
}

/// The sample book, with the phone's third cover page or its menu described afresh.
class MenuOnStage : public Test {
protected:
    void describePage(const std::string& json) {
        altered.replace("PLX/escenas/iphone/cover/cover_p3_iphone.csb", sceneFile(json));
    }

    /// A bare panel, with more `elements` in it and `styles` beside it.
    void describeMenu(const std::string& elements, const std::string& styles) {
        // The panel starts at y = -500 and is 500 high, so it lies wholly below the screen until
        // it slides up. The text already holds the commas before `elements` and `styles`, so a
        // test with nothing to add passes "{}".
        altered.replace("PLX/ui/menu/menu_iphone.csb", sceneFile(R"({class_name: "PLXMenuStudio", children: [
            {name: "pageHolder", position: {x: 0, y: -500}, size: {x: 640, y: 500}, children: [
                {class_name: "Button", name: "chapterLeftButton"}, {class_name: "Button", name: "chapterRightButton"},
                {name: "scrollViewPlaceHolderLayout", size: {x: 640, y: 168}},
                {class_name: "Text", name: "musicLabel", position: {x: 50, y: 300}, anchor: {x: 0, y: 0}},
                {class_name: "Text", name: "musicOnLabel", text: "on", position: {x: 300, y: 310}, anchor: {x: 0, y: 0}},
                {class_name: "Text", name: "musicOffLabel", text: "off", position: {x: 400, y: 400}, anchor: {x: 0, y: 0}},
                )" + elements + "]}, " + styles + "]}"));
    }

    // Takes the altered folder as it is handed to the new stage, so describePage() and
    // describeMenu() come before it.
    Node& launch() {
        stage.emplace(BookStage::Options{.phone = true, .assets = altered.folder()});
        return stage->openAt("cover", 3);
    }

    // Declared before the stage, so it is destroyed after it: members go in reverse order.
    AlteredBook altered;
    std::optional<BookStage> stage;
};

// Gives the page one thing of each kind that moves with time, runs them for a second, and compares
// them before, during and after the menu.
TEST_F(MenuOnStage, HoldsActionsTimersAndPhysicsAndLetsGoOfFingers) {
    describePage(R"({custom_property: "physics"})");
    Node& page = launch();
    Node* walker = Node::create();
    Node* ball = Node::create();
    page.addChild(walker);
    page.addChild(ball);
    walker->runAction(moveBy(100, {1000, 0}));
    ball->addComponent(PhysicsBody::createCircle(10, {}));
    PhysicsWorld::of(&page)->setGravity({0, -10});
    int ticks = 0;
    page.schedule("tick", {.interval = 0.1f}, [&](float) { ++ticks; });
    bool held = false;
    page.addTouchListener({.began = [&](Touch*, Event*) { return held = true; },
                           .cancelled = [&](Touch*, Event*) { held = false; }});
    // The finger stays down, so the menu has a touch to cancel when it opens; `held` then falls
    // back to false.
    stage->down({300, 600}, 1);
    stage->wait(1);

    const auto progress = [&] { return std::tuple(walker->getPositionX(), ball->getPositionY(), ticks); };
    const auto before = progress();
    open(*stage);
    EXPECT_FALSE(held);
    menu().hideMenu();
    stage->wait(0.6);
    // Nothing may have moved through the 1.25 s of opening and the first 0.6 s of closing.
    EXPECT_EQ(progress(), before);
    stage->wait(1.1);
    // The page has run for about 2 s in all: 1 s before the menu, and 1 s of the 1.7 s after
    // hideMenu(), so it starts again some 0.7 s into the closing. That puts the walker at 2 × 10 =
    // 20, the ball at -10 × 2² / 2 = -20 and the timer at 2 / 0.1 = 20 ticks.
    EXPECT_NEAR(walker->getPositionX(), 20, 0.5);
    EXPECT_NEAR(ball->getPositionY(), -20, 1);
    EXPECT_NEAR(ticks, 20, 1);

    // Closed, the menu steers the music no more.
    audio().changeMusicVolume(0.3f);
    stage->wait(1);
    EXPECT_EQ(audio().getMusicVolume(), 0.3f);
}

TEST_F(MenuOnStage, BlursMasksAndGridsUprightAndAboveAllOfThePage) {
    describePage("{}");
    Node& page = launch();
    page.addChild(solidSprite({{}, {640, 1136}}, pixels::black));
    // Only the part of the red sheet under the white shape shows, from y = 736 up. The blue grid
    // fills the page up to 400, and black is left between them.
    PLXMask* mask = PLXMask::create();
    Sprite* shape = solidSprite({{0, 736}, {640, 400}}, pixels::white);
    shape->setName("mask");
    mask->addChild(shape);
    mask->addChild(solidSprite({{}, {640, 1136}}, pixels::red));
    page.addChild(mask, 5);
    GridNode* grid = GridNode::create();
    grid->addChild(solidSprite({{}, {640, 400}}, pixels::blue));
    grid->runAction(waves(10, {8, 8}, 4, 5));
    page.addChild(grid);
    stage->wait(0.5);

    open(*stage);
    // Hiding the menu itself leaves the blurred picture of the page to be measured.
    menu().setVisible(false);
    // Heights 1100 and 40 nearly mirror each other on a page 1136 high, so a picture upside down
    // would swap red and blue.
    EXPECT_THAT(stage->pixelAt({320, 1100}), IsColorNear(pixels::red, 8));
    // On an edge the blur mixes both sides equally: half of 255 gives 128, red against black here
    // and blue against black at 400.
    EXPECT_THAT(stage->pixelAt({320, 736}), IsColorNear(Pixel{128, 0, 0, 255}, 8));
    EXPECT_THAT(stage->pixelAt({320, 400}), IsColorNear(Pixel{0, 0, 128, 255}, 16));
    EXPECT_THAT(stage->pixelAt({320, 40}), IsColorNear(pixels::blue, 8));
}

TEST_F(MenuOnStage, SurvivesAChangeOfPageAtAnyMoment) {
    launch();
    const Vec2 home = require(hub().menuRootNode, "pageHolder")->getPosition();
    // Moments up to 2 are seconds after showMenu(). Beyond 2 the menu has been open for 2 s and
    // the rest counts from hideMenu(), so 2.3 is 0.3 s into the closing.
    for (const double moment : {0.0, 0.3, 0.9, 1.5, 2.3, 2.9}) {
        SCOPED_TRACE(moment);
        hub().showMenu();
        ASSERT_TRUE(isShowing());
        stage->wait(std::min(moment, 2.0));
        if (moment > 2) {
            menu().hideMenu();
            stage->wait(moment - 2);
        }
        // The second change cuts the first one's transition short, and with it the old page's buttons.
        for (int changes = 0; changes < 2; ++changes) {
            hub().turnToPage(3, 1, Direction::forward);
            stage->runFrames(2);
        }
        stage->wait(2);
        EXPECT_FALSE(isShowing());
        // A slide cut off halfway must not leave the panel displaced, or the next opening would
        // start from the wrong place.
        EXPECT_EQ(require(hub().menuRootNode, "pageHolder")->getPosition(), home);
        EXPECT_TRUE(hub().canTurnPage && hub().currentPageNode->isActive());
    }
    open(*stage);
}

TEST_F(MenuOnStage, DoesNotOpenOverAPageThatIsAboutToGo) {
    launch();
    // The turn is under way when showMenu() is called, so the request is dropped and not kept for
    // the new page; the menu opens normally afterwards.
    hub().turnToPage(3, 1, Direction::forward);
    hub().showMenu();
    stage->wait(2);
    EXPECT_FALSE(isShowing());
    open(*stage);
}

TEST_F(MenuOnStage, IgnoresTouchesBelowTheScreenWhileClosed) {
    launch();
    open(*stage);
    close(*stage);
    // The closed panel still has its elements, now at negative heights, and the taps land exactly
    // on them.
    for (const char* name : {"chapterRightButton", "shareLabel"}) stage->tap(middleOf(element(name)));
    EXPECT_EQ(bookModel().getCurrentChapter(), 1);
    EXPECT_THAT(stage->journal("email"), IsEmpty());
}

TEST_F(MenuOnStage, TellsItsListenerOfASlideOutButNotOfAForcedReload) {
    // The reference keeps the old page alive after the reload. Without it the new page could be
    // given the same address, and the comparison below would mean nothing.
    const RefPtr<Node> page = &launch();
    int closings = 0;
    menu().setOnHideMenuAnimationEndedEventListener([&] { ++closings; });
    open(*stage);
    close(*stage);
    EXPECT_EQ(closings, 1);

    open(*stage);
    menu().hideMenuAndForceReload();
    EXPECT_FALSE(isShowing());
    EXPECT_NE(hub().currentPageNode, page.get());
    stage->wait(2.1);

    menu().removeOnHideMenuAnimationEndedEventListener();
    open(*stage);
    close(*stage);
    // Still 1, which covers two cases: the forced reload did not call the listener, and the last
    // slide-out came after its removal.
    EXPECT_EQ(closings, 1);
}

TEST_F(MenuOnStage, ShowsTheMusicByColourAndTheChosenPageByABorderWhenItHasNoSprites) {
    describeMenu(R"({class_name: "Text", name: "BSOLabel"},
                    {name: "closeMenuButton", children: [{position: {x: 500, y: 400}, size: {x: 50, y: 50}}]})",
                 R"({class_name: "Text", name: "selectedMenuItemColorLabel", text_color: {r: 1, g: 2, b: 3}},
                    {class_name: "Text", name: "selectedThumbnailColorLabel", text_color: {r: 255, g: 0, b: 0}})");
    launch();
    open(*stage);
    EXPECT_EQ(element<ui::Text>("BSOLabel").getString(), "Soundtrack");
    stage->tap(middleOf(element("musicOnLabel")));
    // The music starts on, and a tap on the label already chosen switches it off. With no marker
    // sprite the chosen label takes the colour of selectedMenuItemColorLabel, and the other turns
    // grey.
    EXPECT_EQ(element<ui::Text>("musicOffLabel").getTextColor(), (Color{1, 2, 3}));
    EXPECT_EQ(element<ui::Text>("musicOnLabel").getTextColor(), (Color{166, 166, 166}));

    // Thumbnails are at half size, and 105 apart: a tap one step from the middle scrolls for 1.34 s.
    stage->tap(middleOf(thumbnail(4)));
    // The border is a child of the chosen thumbnail, so it has left page 3 as soon as page 4 is
    // tapped.
    EXPECT_THAT(thumbnail(3).getChildren(), IsEmpty());
    stage->wait(1.34 / 4);
    // The scroll slows with the fifth power of the time left: after a quarter of it, 0.75⁵ = 0.237
    // of the 105 points remain, about 25, so the thumbnail is near x = 345.
    EXPECT_NEAR(middleOf(thumbnail(4)).x, 320 + 105 * std::pow(0.75, 5), 1);
    EXPECT_THAT(stage->pixelAt({middleOf(thumbnail(4)).x, 2}), IsColor(pixels::red));

    stage->tap(middleOf(thumbnail(3)));
    // This falls within the 50 by 50 child of closeMenuButton, which is what takes the tap. The
    // strip is still scrolling at that moment.
    stage->tap({520, 420});
    stage->wait(1);
    EXPECT_FALSE(isShowing());
}

TEST_F(MenuOnStage, LinesUpTheMusicRowAndMovesItsMarker) {
    describeMenu(R"({name: "selectedMenuItemSprite"})",
                 R"({name: "spaceBetweenMusicAndToggle", size: {x: 10, y: 0}, scale: {x: 3, y: 1}})");
    launch();
    open(*stage);
    const auto& on = element("musicOnLabel");
    const auto& off = element<ui::Text>("musicOffLabel");
    // The gap is the width of the spacing element times its scale, 10 × 3 = 30. The x positions
    // 300 and 400 from the description are replaced, and "off" also takes the height of "on", 310
    // and not 400.
    EXPECT_FLOAT_EQ(on.getPositionX(), element("musicLabel").getBoundingBox().maxX() + 30);
    EXPECT_EQ(off.getPosition(), (Vec2{on.getBoundingBox().maxX(), 310}));
    EXPECT_EQ(element("selectedMenuItemSprite").getPosition(), on.getPosition());
    stage->tap(middleOf(off));
    EXPECT_EQ(element("selectedMenuItemSprite").getPosition(), off.getPosition());
    // With a marker sprite the choice shows by the marker's place, and the chosen text is white.
    EXPECT_EQ(off.getTextColor(), Color::white());
}

TEST_F(MenuOnStage, LeavesNoGraphicsBehindAfterManyOpenings) {
    launch();
    const auto countAfter = [&](int openings) {
        for (int i = 0; i < openings; ++i) {
            open(*stage);
            close(*stage);
        }
        // The glIs… calls return 1 for a name that belongs to a living object and 0 otherwise, so
        // adding them up counts the objects with names below 10000.
        std::array<int, 3> counts{};
        for (GLuint name = 1; name < 10000; ++name) {
            counts[0] += glIsTexture(name);
            counts[1] += glIsProgram(name);
            counts[2] += glIsFramebuffer(name);
        }
        return counts;
    };
    stage->draw();
    // The first count follows one full opening, so whatever is made once and kept is already in
    // it. The check for more than 0 keeps two empty counts from passing as equal.
    const auto atFirst = countAfter(1);
    EXPECT_THAT(atFirst, Each(Gt(0)));
    EXPECT_EQ(countAfter(200), atFirst);
}

TEST_F(MenuOnStage, APlainMenuIsApartFromTheBooksAndTakesAScaleForItsThumbnails) {
    describeMenu("{}", "{}");
    launch();
    PLXMenu* plain = PLXMenu::sharedPLXMenu();
    ASSERT_NE(plain, &menu());
    // The scale is set before showMenu(), which fills the strip.
    plain->setThumbnailsScale(0.25f);
    plain->setAutoscrollDisplacementTime(30);  // A tap works out its own time.
    plain->moveToScene(*hub().getCurrentScene());
    plain->showMenu();
    stage->wait(1.25);
    EXPECT_EQ(thumbnail(1).getScale(), 0.25f);

    stage->tap(middleOf(thumbnail(4)));
    stage->wait(2);
    // Had the 30 s applied to taps, page 4 would still be on its way after 2 s.
    EXPECT_NEAR(middleOf(thumbnail(4)).x, 320, 0.1);
}

}  // namespace
}  // namespace vantry
