/*
 * Follows the carriages of the second chapter over pages 7 to 9: the drive-in, the dialogs at the
 * door and the coach on the road. On page 8 the arrows lead through steps with their own words,
 * carts and sounds, and each step refuses the next until its time is up. The tests therefore tap,
 * wait at least that long, and read the result through helpers for the words, the rig and the
 * wheels. Pan and volume of the rolling sound tell how far a ride has got.
 */
#include "book/runtime/Require.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "book/views/chapter2/View_chapter2_P8_carruajes.h"

namespace vantry {
namespace {

constexpr const char* rolling = "fx_chapter2_p7_carruaje";
constexpr const char* neigh = "fx_chapter2_p7_relincha";
constexpr const char* boarding = "fx_chapter2_p8_subecarruaje";

/// By the step that they start from: long enough for the last fade to end.
constexpr double forwardTimes[] = {0, 6, 14.1, 6, 12};

int currentPage(Book& book) {
    return book.settings()["currentPage"].asInt();
}

NodeState rig(Book& book) {
    // Track 0 holds the horse, track 1 the cart and track 3 the toss of the head. Without a
    // number, animation() reads track 0.
    return book.node("carruajes/Skeleton");
}

float wheelAngle(Book& book) {
    // The first child is the hidden spinner whose turn the wheels copy, so one angle stands for
    // them all.
    return book.node("carruajes").children().at(0).rotation();
}

bool isOnScreen(Book& book, const NodeState& node) {
    // Only the left and right edges are checked.
    return node.box().origin.x >= 0 && node.box().origin.x + node.box().size.width <= book.screen().width;
}

/// The text is 0. What shows must show in full, and in its place.
std::vector<int> wordsShown(Book& book) {
    std::vector<int> shown;
    for (int number = 0; number <= 4; ++number) {
        const NodeState holder = book.node(number ? "dialog" + std::to_string(number) + "PH" : "textPH");
        // A holder caught in the middle of a fade is not skipped but fails the check for 255, so
        // callers must first let the fades end.
        if (holder.opacity() == 0) continue;
        EXPECT_EQ(holder.opacity(), 255) << number;
        EXPECT_TRUE(number == 0 || isOnScreen(book, holder.children().at(0))) << number;
        shown.push_back(number);
    }
    return shown;
}

void expectAtTheDoor(Book& book, const std::string& cart) {
    // At the door the rig is at rest in its place: horse and cart in their resting animations,
    // nothing on track 2, and no rolling sound.
    EXPECT_NEAR(rig(book).x(), book.perDevice(691.2f, 704.0f), 0.1f);
    EXPECT_EQ(rig(book).animation(0), "caballoreposo");
    EXPECT_EQ(rig(book).animation(1), cart);
    EXPECT_EQ(rig(book).animation(2), "");
    EXPECT_FALSE(book.audio().isPlaying(rolling));
}

void stepForward(Book& book, int from, int to) {
    // Step 1 shows the text, and each later step the dialog numbered one less. Going from 1 to 4
    // taps three times, waits 6 + 14.1 + 6 s and ends on dialog 3. The table has five entries, so
    // the target may not exceed 5.
    for (int step = from; step < to; ++step) {
        book.tapForward();
        book.wait(forwardTimes[step]);
    }
}

Vec2 emptyStreet(Book& book) {
    // A touch here misses the horse's head, so it brings no neigh. On page 8 it is the tap that
    // reveals the last carriage.
    return book.at(0.5f, 0.7f);
}

// The drive-in

TEST_ON_BOTH_DEVICES(DriveIn, StartsByItselfAndAllowsTheZoomOnceAtRest) {
    auto book = Book::enterAt("chapter2", 7, {device});
    // Left alone, a tablet holds the drive-in back for 17 s, while a phone starts it at once.
    const double start = book.perDevice(17, 0);
    if (book.isTablet()) {
        book.waitUntil(16.9);
        EXPECT_THAT(book.soundsPlayed(), IsEmpty());
    }

    book.waitUntil(start + 3.55);
    // The carriage comes in from the left, and the sound moves to the middle as it grows.
    EXPECT_NEAR(book.audio().channel(rolling).pan, -0.5f, 0.015f);
    EXPECT_NEAR(book.audio().channel(rolling).volume, 0.5f, 0.015f);
    // This finger goes down during the drive and is held past its end, yet the scale must still be
    // 1 at 12 s. Only a new touch, made once the carriage stands, may zoom.
    book.down(emptyStreet(book));
    book.waitUntil(start + 10.9);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(rolling));
    EXPECT_EQ(rig(book).animation(), "camina");

    book.waitUntil(start + 12);
    EXPECT_EQ(book.node("bg").scale(), 1);
    book.up(emptyStreet(book));
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(neigh));
    EXPECT_FALSE(book.audio().isPlaying(rolling));
    EXPECT_EQ(rig(book).animation(1), "carreta1renholtreposo");
    EXPECT_TRUE(isOnScreen(book, rig(book)));

    book.down(emptyStreet(book));
    book.wait(1);
    EXPECT_THAT(book.node("bg").scale(), AllOf(Gt(1.44f), Lt(1.5f)));
    EXPECT_GT(book.node("arrows").opacity(), 220);
    book.up(emptyStreet(book));
    book.turnForward();
    EXPECT_EQ(currentPage(book), 8);
}

TEST(DriveIn, TheFirstTouchStartsItOnceAndTheHorseAnswersTapsOnItsHead) {
    auto book = Book::openAt("chapter2", 7);
    book.tap(emptyStreet(book));
    book.tap(emptyStreet(book));
    // Late enough to expose a second drive-in: one that began by itself at 17 s would have been
    // heard by now.
    book.waitUntil(30);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(rolling, neigh));

    for (int round = 0; round < 2; ++round) {
        book.tap("caballoRelinche");
        // The second tap falls within the toss and is ignored. Three seconds later the horse
        // answers again.
        book.tap("caballoRelinche");
        EXPECT_EQ(rig(book).animation(3), "relincho");
        EXPECT_THAT(book.soundsPlayed(), ElementsAre(neigh));
        book.wait(3);
    }
    book.turnBack();
    EXPECT_EQ(currentPage(book), 6);
}

TEST(DriveIn, TheWheelsStayStillAfterAVisitToTheMenu) {
    auto book = Book::openAt("chapter2", 7, {DeviceClass::phone});
    // The drive-in is over by now on a phone. When the menu closes and the page runs again, the
    // spinner must not start with it.
    book.waitUntil(12);
    const float stopped = wheelAngle(book);
    book.tapMenu();
    book.wait(2);
    book.tap("closeMenuButton");
    book.wait(2);
    EXPECT_EQ(wheelAngle(book), stopped);
}

TEST(DriveIn, AllTenWheelsTurnWithTheSpinnerAndStopWithIt) {
    // The wheels ("rueda") of the three carts: the carts that are not drawn turn theirs too.
    constexpr const char* wheels[] = {"c1-rueda1", "c1-rueda2", "c1-rueda3", "c1-rueda4", "c2-rueda1",
                                      "c2-rueda2", "c2-rueda3", "c2-rueda4", "c3-rueda1", "c3-rueda2"};
    BookStage stage({.phone = true});
    Node& page = stage.openAt("chapter2", 7);
    auto* carriage = require<View_chapter2_P8_carruajes>(&page, "background/bg/carruajesPH/carruajes");
    const Node& spinner = *requireChildAt(carriage, 0);  // Hidden; the wheels copy its turn.
    const auto expectWheelsAt = [&](float angle) {
        for (const char* wheel : wheels)
            EXPECT_EQ(carriage->skeleton->findBone(wheel).getRotation(), angle) << wheel;
    };

    stage.wait(1);
    // The spinner turns towards negative angles. Being past -100 shows that it really turns, so
    // the equal angles that follow are not just ten zeros.
    const float turning = spinner.getRotation();
    EXPECT_LT(turning, -100);
    expectWheelsAt(turning);

    stage.wait(12);  // At rest since the end of the drive-in.
    const float stopped = spinner.getRotation();
    EXPECT_NE(stopped, turning);
    expectWheelsAt(stopped);
}

// The dialogs

TEST_ON_BOTH_DEVICES(CarriageDialogs, StepForwardsThenAllTheWayBackAndForwardsAgain) {
    auto book = Book::openAt("chapter2", 8, {device});
    book.waitUntil(4.5);  // Renholt has appeared.
    // The second round starts where the way back ended, so it also checks that the first left
    // everything as it was.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_THAT(wordsShown(book), ElementsAre(0));
        EXPECT_FLOAT_EQ(book.node("background").scale(), book.perDevice(1.75f, 0.98f));

        stepForward(book, 1, 2);
        EXPECT_THAT(wordsShown(book), ElementsAre(1));
        EXPECT_FLOAT_EQ(book.node("background").scale(), book.perDevice(0.7f, 0.4f));
        EXPECT_EQ(book.node("renholt/Skeleton").opacity(), 0);
        EXPECT_TRUE(isOnScreen(book, rig(book)));

        stepForward(book, 2, 3);
        EXPECT_THAT(wordsShown(book), ElementsAre(2));
        expectAtTheDoor(book, "carreta2reposo");
        // One ride is heard as the boarding, the wheels going off, the wheels coming in with the
        // other cart, and the neigh on arrival.
        EXPECT_THAT(book.soundsPlayed(), ElementsAre(boarding, rolling, rolling, neigh));

        stepForward(book, 3, 4);
        EXPECT_THAT(wordsShown(book), ElementsAre(3));

        book.tapBack();
        book.wait(6);
        EXPECT_THAT(wordsShown(book), ElementsAre(2));
        EXPECT_THAT(book.soundsPlayed(), IsEmpty());

        book.tapBack();
        book.wait(7);
        // The second cart is still the one shown 7 s into the ride back, and the first stands at
        // the door by 14.1 s. Nobody boards this way, so that sound is absent below.
        EXPECT_EQ(rig(book).animation(1), "carreta2");
        book.wait(7.1);
        EXPECT_THAT(wordsShown(book), ElementsAre(1));
        expectAtTheDoor(book, "carreta1reposo");
        EXPECT_THAT(book.soundsPlayed(), ElementsAre(rolling, rolling, neigh));

        book.tapBack();
        book.wait(6);
        EXPECT_EQ(book.node("renholt/Skeleton").opacity(), 255);
    }
    EXPECT_EQ(currentPage(book), 8);
    book.turnBack();
    EXPECT_EQ(currentPage(book), 7);
}

TEST(CarriageDialogs, EachStepHoldsTheNextUntilItsTimeIsUp) {
    const struct {
        bool forward;
        // The seconds for which further requests are refused. There are five steps forward but
        // only four back, because the fifth sends off the last carriage without changing the
        // dialog.
        double closedFor;
    } steps[] = {{true, 5},    {true, 13.9}, {true, 4},     {true, 9.4}, {true, 4.5},
                 {false, 4.5}, {false, 4},   {false, 13.9}, {false, 3}};

    // An early request that was taken, or a timely one that was not, would put the count out.
    auto book = Book::openAt("chapter2", 8);
    int left = std::size(steps);
    for (const auto& step : steps) {
        step.forward ? book.tapForward() : book.tapBack();
        // Requests made 0.1 s before the time is up must be lost, and the next step of the table,
        // 0.1 s after it, must be taken.
        book.wait(step.closedFor - 0.1);
        // The count is 4 after the fifth step, where forward would turn the page, and 0 after the
        // ninth, where back would.
        --left;
        // At either end, one of the arrows turns the page without waiting.
        if (left != 0) book.tapBack();
        if (left != 4) book.tapForward();
        book.wait(0.2);
        ASSERT_EQ(currentPage(book), 8);
    }
    book.wait(3);
    EXPECT_THAT(wordsShown(book), ElementsAre(0));
    EXPECT_THAT(book.allSoundsPlayed(), Contains(boarding).Times(2));
    book.turnBack();
    EXPECT_EQ(currentPage(book), 7);
}

TEST(CarriageDialogs, ARideCarriesTheDialogsTheWheelsAndTheSoundAcross) {
    auto book = Book::openAt("chapter2", 8);
    stepForward(book, 1, 2);
    const float firstPlace = book.node("dialog1PH").x();

    book.tapForward();
    book.wait(4.5);
    EXPECT_EQ(rig(book).animation(1), "carreta1sube");
    EXPECT_EQ(wheelAngle(book), 0);

    book.wait(2.32);
    EXPECT_EQ(rig(book).animation(1), "carreta1renholt");
    EXPECT_LT(wheelAngle(book), -300);
    // The dialog travels with the cart instead of staying where it was shown.
    EXPECT_GT(book.node("dialog1PH").x(), firstPlace + 500);
    EXPECT_NE(book.node("GridNode").y(), 0);
    // Leaving to the right, the wheels fade as they go.
    EXPECT_NEAR(book.audio().channel(rolling).pan, 0.5f, 0.025f);
    EXPECT_NEAR(book.audio().channel(rolling).volume, 0.5f, 0.025f);

    book.wait(3.56);
    EXPECT_EQ(rig(book).animation(1), "carreta2");
    // At 4.5 + 2.32 + 3.56 = 10.38 s the other cart comes in from the left. The volume is 1 less
    // the distance of the pan from the middle, so -0.75 goes with 0.25, just as 0.5 went with 0.5
    // on the way out.
    EXPECT_NEAR(book.audio().channel(rolling).pan, -0.75f, 0.025f);
    EXPECT_NEAR(book.audio().channel(rolling).volume, 0.25f, 0.025f);

    book.wait(4);
    const float stopped = wheelAngle(book);
    book.wait(0.5);
    EXPECT_EQ(wheelAngle(book), stopped);
    EXPECT_NEAR(book.node("GridNode").y(), 0, 0.01f);
}

TEST(CarriageDialogs, APhoneTurnsAfterTheThird) {
    auto book = Book::openAt("chapter2", 8, {DeviceClass::phone});
    // These three steps end on dialog 3, the last on a phone. A tablet still has the fourth to
    // show.
    stepForward(book, 1, 4);
    EXPECT_EQ(currentPage(book), 8);
    book.turnForward();
    EXPECT_EQ(currentPage(book), 9);
}

TEST(CarriageDialogs, SwipesAtTheLastStepAreNotAlsoTaps) {
    auto book = Book::openAt("chapter2", 8);
    stepForward(book, 1, 5);
    EXPECT_THAT(wordsShown(book), ElementsAre(4));

    // If this swipe also counted as a tap on the street, it would send off the last carriage, and
    // the rig would not be found at the door.
    book.swipeBack();
    book.wait(6);
    EXPECT_THAT(wordsShown(book), ElementsAre(3));
    expectAtTheDoor(book, "carreta2reposo");

    stepForward(book, 4, 5);
    // At the last step the first swipe forward sends the carriage off and keeps the page; only the
    // second turns it.
    book.swipeForward();
    book.wait(1);
    EXPECT_EQ(rig(book).animation(), "trote");
    EXPECT_EQ(currentPage(book), 8);
    book.swipeForward();
    book.finishTurning();
    EXPECT_EQ(currentPage(book), 9);
}

TEST(CarriageDialogs, ATapOnTheStreetRevealsTheLastCarriageOnce) {
    auto book = Book::openAt("chapter2", 8);
    stepForward(book, 1, 4);
    book.tap(emptyStreet(book));
    EXPECT_EQ(rig(book).animation(4), "");

    for (int round = 0; round < 2; ++round) {
        stepForward(book, 4, 5);
        // Drops the sounds of the step itself, so that only those of the last carriage are
        // counted.
        book.forgetEvents();
        book.tap(emptyStreet(book));
        book.wait(2.2);
        EXPECT_EQ(rig(book).animation(1), "carreta3");
        EXPECT_NEAR(book.audio().channel(rolling).volume, 0.99f, 0.005f);
        // From 2.5 s it goes off to the right as it fades.
        book.wait(1.3);
        EXPECT_NEAR(book.audio().channel(rolling).pan, 0.51f, 0.03f);
        EXPECT_NEAR(book.audio().channel(rolling).volume, 0.49f, 0.03f);

        // This is 2.2 + 1.3 + 1.2 = 4.7 s after the tap, when the carriage has gone. Another tap
        // must not bring it again until the reader has gone back a step and returned, as the next
        // round does.
        book.wait(1.2);
        book.tap(emptyStreet(book));
        EXPECT_EQ(rig(book).animation(), "caballoreposo");
        EXPECT_THAT(book.soundsPlayed(), ElementsAre(rolling));

        book.tapBack();
        book.wait(6);
        expectAtTheDoor(book, "carreta2reposo");
    }
}

TEST(CarriageDialogs, TheHorseTossesItsHeadInSilenceAndBearsThreePats) {
    auto book = Book::openAt("chapter2", 8);
    stepForward(book, 1, 2);
    book.tap("caballoRelinche");
    book.tap("caballoRelinche");
    book.tap("carruajesTap");  // Not counted.
    EXPECT_EQ(rig(book).animation(3), "relincho");
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.wait(2);
    for (int tap = 1; tap <= 5; ++tap) {
        // Three pats leave the horse at rest. The fourth sets off the other animation and does not
        // clear the count, so the fifth does too.
        book.tap("carruajesTap");
        EXPECT_EQ(rig(book).animation(), tap > 3 ? "caca" : "caballoreposo") << tap;
        book.wait(4);
    }
}

TEST(CarriageDialogs, RenholtShowsAfterAWhileAndPacesUntilSentDownstairs) {
    auto book = Book::openAt("chapter2", 8);
    const auto renholt = [&] { return book.node("renholt/PLXMask/Skeleton"); };
    EXPECT_EQ(renholt().opacity(), 0);
    EXPECT_EQ(renholt().animation(), "derecha");

    book.waitUntil(5);
    EXPECT_EQ(renholt().opacity(), 255);
    EXPECT_EQ(renholt().animation(), "izquierda");
    EXPECT_EQ(renholt().scaleX(), -1);

    // His third crossing of the window ends at 11.1 s, and he would set off again 0.7 s later.
    book.waitUntil(9);
    EXPECT_EQ(renholt().animation(), "derecha");
    EXPECT_EQ(renholt().scaleX(), 1);
    // Sent off at 9 s, in the middle of a crossing, he finishes it at 11.1 s and then disappears,
    // instead of setting off again at 11.8 s.
    book.tapForward();
    book.waitUntil(11);
    EXPECT_EQ(renholt().opacity(), 255) << "he crosses the window before he goes";
    EXPECT_EQ(renholt().animation(), "derecha");
    book.waitUntil(12.2);
    EXPECT_EQ(renholt().opacity(), 0);
}

// The road

TEST_ON_BOTH_DEVICES(Coach, RollsUntilThePageIsLeft) {
    auto book = Book::openAt("chapter2", 9, {device});
    // Long enough to show that the sound goes on by itself, so that it is leaving the page that
    // ends it.
    book.wait(20);
    EXPECT_EQ(book.node("carruaje").animation(), "animation");
    EXPECT_THAT(book.audio().playing(), ElementsAre("fx_chapter2_p9_carruaje"));

    book.turnBack();
    EXPECT_THAT(book.audio().playing(), Not(Contains("fx_chapter2_p9_carruaje")));
    EXPECT_EQ(book.pageClass(), "chapter2_p8");
}

}  // namespace
}  // namespace vantry
