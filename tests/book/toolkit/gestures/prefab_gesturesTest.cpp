/*
 * Puts movable pictures on a book page, drives them with simulated fingers and checks where they
 * go, how far they turn and whether the page can still be swiped. A finger is known by its id from
 * down to up, so grip and turnTo have to be given matching ids. The tests lead through the stage,
 * which delivers the touches, while canSwipe bypasses it and asks the page controls directly. That
 * makes it a probe which can be used in the middle of a gesture without disturbing the fingers
 * already down.
 */
#include "book/toolkit/gestures/prefab_gestures.h"

#include "book/runtime/PLXPageControls.h"
#include "book/runtime/PLXSwipe.h"
#include "book/support/BookStage.h"
#include "platform/sound/SoundOutput.h"
#include "support/AudioState.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

class MovablePictures : public Test {
protected:
    /// A picture 400 points a side, centred on the node.
    Node* place(const std::string& name, Vec2 position, const std::string& sound = {}) {
        // The visible part is the child, so the extent comes from there: a node at {700, 900}
        // shows a picture from 500 to 900 across and from 700 to 1100 upwards.
        Node* node = prefab_gestures::create();
        node->setName(name);
        node->setPosition(position);
        node->addComponent(make<CustomData>(sound));
        node->addChild(solidSprite({{-200, -200}, {400, 400}}, pixels::red));
        page.addChild(node);
        return node;
    }

    /// Two fingers either side of the centre, ready to turn about it.
    void grip(Vec2 centre, int firstID = 0) {
        // The first finger lands a point too far out and moves in once both are down, so the
        // picture has already seen a two-finger move when turnTo follows. Both end 100 points from
        // the centre on a level line.
        stage.down(centre - Vec2{101, 0}, firstID);
        stage.down(centre + Vec2{100, 0}, firstID + 1);
        stage.move(centre - Vec2{100, 0}, firstID);
    }

    // Moves one finger round a circle of 100 points about the centre. With y growing upwards, the
    // minus before the sine makes positive degrees run clockwise, as a node's rotation does: 30
    // puts the finger at about {86.6, -50} from the centre.
    void turnTo(Vec2 centre, float degrees, int id = 1) {
        stage.move(centre + Vec2{std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))} * 100, id);
    }

    /// Offers a swipe to the page controls alone, so that the pictures do not count its finger.
    static bool canSwipe() {
        bool detected = false;
        hub().setCanTurnPage(false);
        // PLXSwipe is shared, so what an earlier swipe left in it is cleared first. The finger
        // then runs 1300 points to the left at one height.
        PLXSwipe::sharedPLXSwipe()->resetProperties();
        PLXSwipe::sharedPLXSwipe()->setOnSwipeDetected([&] { detected = true; });
        const auto finger = makeRef<Touch>(9, Vec2{1400, 1000});
        Event event;
        hub().pageControls->onTouchBegan(finger, &event);
        finger->moveTo({100, 1000});
        hub().pageControls->onTouchMoved(finger, &event);
        hub().pageControls->onTouchEnded(finger, &event);
        // The callback refers to the local flag, so it must be gone before this function returns.
        PLXSwipe::sharedPLXSwipe()->setOnSwipeDetected(nullptr);
        return detected;
    }

    BookStage stage;
    Node& page = stage.openAt();
};

TEST_F(MovablePictures, OneFingerDragsTheTopPictureWithinTheScreenAndIsHeard) {
    const std::string sound = "fx_tellmar_p23_rascar";
    const auto volume = [&] { return AudioState(SoundOutput::snapshot()).channel(sound).volume; };
    Node* below = place("imagen1", {50, 50});
    Node* above = place("imagen2", {50, 50}, sound);

    stage.down({200, 200});
    EXPECT_EQ(volume(), 0);
    stage.move({210, 220});
    EXPECT_THAT(above->getPosition(), IsAt(60, 70));
    EXPECT_EQ(volume(), 1);
    // The step of {-60, -10} would lead from {60, 70} to {0, 60}. x is refused and y is taken, as
    // each axis is judged by itself. The next step counts from the finger's last place, not from
    // where the picture stopped: {10, -70} gives x 70 and leaves y at 60.
    stage.move({150, 210});
    EXPECT_THAT(above->getPosition(), IsAt(60, 60));
    stage.move({160, 140});
    EXPECT_THAT(above->getPosition(), IsAt(70, 60));
    stage.move({80, 70});
    EXPECT_THAT(above->getPosition(), IsAt(70, 60));
    EXPECT_THAT(below->getPosition(), IsAt(50, 50));
    // The finger is still down here: it is the lack of movement that silences the sound.
    stage.wait(0.15);
    EXPECT_EQ(volume(), 0);
}

TEST_F(MovablePictures, SwipingComesBackHoweverTheFingerLeavesWithOrWithoutTheSibling) {
    for (const std::vector<std::string>& names :
         std::vector<std::vector<std::string>>{{"imagen1"},
                                               {"imagen2"},
                                               {"imagen1", "imagen2"},
                                               {"imagen2", "imagen1"},
                                               {"imagen1", "imagen2", "other"}}) {
        SCOPED_TRACE(PrintToString(names));
        // Ends as the last picture placed, which lies over the others at the same spot and so gets
        // the finger.
        Node* top = nullptr;
        for (const std::string& name : names) top = place(name, {700, 900});

        // Lifted over the picture, lifted at y 1500, well above its upper edge at 1110, or
        // cancelled: each has to give the swipe back.
        for (const auto& leave : std::initializer_list<std::function<void()>>{[&] {
                                                                                  stage.up({700, 900});
                                                                              },
                                                                              [&] {
                                                                                  stage.up({700, 1500});
                                                                              },
                                                                              [&] {
                                                                                  stage.cancel({700, 900});
                                                                              }}) {
            top->setPosition({700, 900});
            stage.down({700, 890});
            stage.move({700, 900});
            EXPECT_THAT(top->getPosition(), IsAt(700, 910));
            EXPECT_FALSE(canSwipe());
            leave();
            EXPECT_TRUE(canSwipe());
        }
        for (const std::string& name : names) page.getChildByName(name)->removeFromParent();
    }
}

TEST_F(MovablePictures, TwoFingersTurnWithoutSnappingTheOneLeftDragsAndTheNextTwoTurnOn) {
    place("imagen1", {300, 1500});
    const Vec2 centre{700, 900};
    Node* picture = place("imagen2", centre);
    picture->setRotation(10);

    grip(centre);
    // The angle is taken about the picture's centre, so 10 becomes 40. The line between the two
    // fingers turns by just 15 degrees here.
    turnTo(centre, 30);
    EXPECT_NEAR(picture->getRotation(), 40, 0.01);
    // A leap of 60 degrees at once is not applied, but it does become the new reference: the next
    // move to 110 adds 20, not 80.
    turnTo(centre, 90);  // a jump
    EXPECT_NEAR(picture->getRotation(), 40, 0.01);
    turnTo(centre, 110);
    EXPECT_NEAR(picture->getRotation(), 60, 0.01);
    EXPECT_EQ(picture->getPosition(), centre);

    stage.up(centre, 1);
    EXPECT_FALSE(canSwipe());
    // The remaining finger goes from x 600 to 620, so the picture follows by 20 without jumping to
    // the finger.
    stage.move({620, 900}, 0);
    EXPECT_THAT(picture->getPosition(), IsAt(720, 900));

    stage.up({620, 900}, 0);
    grip({720, 900});
    turnTo({720, 900}, 20);
    EXPECT_NEAR(picture->getRotation(), 80, 0.01) << "the next turn goes on from where the last left it";
}

TEST_F(MovablePictures, NeitherTurnsWhileBothAreGripped) {
    const Vec2 centre{700, 900};
    place("imagen1", {300, 1500});
    Node* picture = place("imagen2", centre);
    grip(centre);
    // Fingers 2 and 3 hold the sibling, which is enough to stop the turn of 30 degrees that
    // fingers 0 and 1 would otherwise make.
    grip({300, 1500}, 2);
    turnTo(centre, 30);
    EXPECT_EQ(picture->getRotation(), 0);
}

TEST_F(MovablePictures, OneWithoutAPictureIsReported) {
    // The node stays on the page without its child. A touch on it leaves one journal entry and
    // must not keep the swipe blocked.
    place("imagen1", {700, 900})->removeAllChildren();
    stage.tap({710, 900});
    EXPECT_THAT(stage.journal("missing"), SizeIs(1));
    EXPECT_TRUE(canSwipe());
}

}  // namespace
}  // namespace vantry
