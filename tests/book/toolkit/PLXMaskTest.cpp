/*
 * Loads a mask from a scene file, draws it and reads pixels back to see what it lets through. A
 * test puts content into the mask, then the stencil, and adds the mask to the stage last, with its
 * children in place. Red or green at a point means shown, blue means clipped away. The parallax
 * test reads counters and positions instead of pixels.
 */
#include "book/toolkit/PLXMask.h"

#include "book/runtime/PLXSpine.h"
#include "book/support/BookStage.h"
#include "book/toolkit/PLXParallax.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

// Schedules its own update, so a count of zero shows that the mask has stopped it.
struct Content : Node, PLXMaskChild {
    Content() { scheduleUpdate(); }
    void addedToMask() override { ++calls; }
    void update(float) override { ++updates; }
    int calls = 0;
    int updates = 0;
};

/// A mask from the book's own scene file at (400, 800), with red content, over a blue screen.
class Mask : public Test {
protected:
    Mask() {
        stage.openAt();
        stage.add(solidSprite({{}, visibleSize()}, pixels::blue));
        registerReaders<PLXMaskReader>();
        mask = dynamic_cast<PLXMask*>(SceneLoader::instance().load("PLX/utils/PLXMask.csb"));
        mask->setPosition({400, 800});
        mask->addChild(solidSprite({{-400, -400}, {800, 800}}, pixels::red));
    }

    void enterWith(Node* stencil) {
        // The mask tells its stencil from its content by this name.
        stencil->setName("mask");
        mask->addChild(stencil);
        stage.add(mask.get());
    }

    BookStage stage;
    RefPtr<PLXMask> mask;
};

TEST_F(Mask, ShowsItsChildrenInPlaceAndInOrderThroughTheStencilsOpaquePixels) {
    mask->addChild(solidSprite({{100, 100}, {100, 100}}, pixels::green));
    // The upper right and lower left squares of 100 are opaque. (450, 950) is 50 right and 150 up
    // from the mask's corner, so it falls in a clear one.
    enterWith(spriteOf(imageOf({".W", "W."}, 100)));

    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(stage.pixelAt({402, 802}), IsColor(pixels::red));
        EXPECT_THAT(stage.pixelAt({502, 902}), IsColor(pixels::green));
        EXPECT_THAT(stage.pixelAt({450, 950}), IsColor(pixels::blue));
        EXPECT_THAT(stage.pixelAt({398, 798}), IsColor(pixels::blue));
        // The second round repeats the checks after a change of parent, which must not disturb the
        // clipping.
        mask->moveToParent(&stage.scene());
    }
    EXPECT_THAT(stage.journal("missing"), IsEmpty());
}

TEST_F(Mask, ASkeletonClipsByItsPoseAsItMoves) {
    // The hint is a disc of radius 64, from which a ring spreads to 130 by 1.7 s.
    Skeleton* hint = PLXSpine::loadSpineNamed({}, 1, {}, "Common/spine_chapter2_p7_zoom");
    hint->setPosition({100, 0});
    hint->setAnimation(0, "zoom", true);
    enterWith(hint);
    stage.runFrames(1);
    // The disc is centred on (500, 800), so the points 124 above it and 100 to its left lie
    // outside its 64.
    EXPECT_THAT(stage.pixelAt({500, 800}), IsColor(pixels::red));
    EXPECT_THAT(stage.pixelAt({500, 800 + 124}), IsColor(pixels::blue));
    EXPECT_THAT(stage.pixelAt({400, 800}), IsColor(pixels::blue));

    stage.wait(1.7);
    EXPECT_THAT(stage.pixelAt({500, 800 + 126}), IsColor(pixels::red));
}

TEST_F(Mask, OfItsChildrenOnlyAParallaxContainerKeepsItsUpdate) {
    auto* content = make<Content>();
    auto* parallax = PLXParallax2::create();
    mask->addChild(content);
    mask->addChild(parallax);
    enterWith(Node::create());
    // Both x limits are below zero, so one update pulls the offset from 0 to -11. An offset still
    // at 0 would mean that no update ran.
    parallax->initWithRatios({}, -11, -800, 0, 0, false, false, 1, 0, false);
    stage.runFrames(1);

    EXPECT_EQ(content->getParent(), mask->clippingNode);
    EXPECT_EQ(content->calls, 1);
    EXPECT_EQ(content->updates, 0);
    EXPECT_THAT(parallax->parallaxNode->getPosition(), IsAt(-11, 0));
}

TEST_F(Mask, WithoutAStencilItIsReportedAndShowsNothing) {
    stage.add(mask.get());
    EXPECT_THAT(stage.pixelAt({400, 800}), IsColor(pixels::blue));
    EXPECT_THAT(stage.journal("missing"), SizeIs(1));
}

}  // namespace
}  // namespace vantry
