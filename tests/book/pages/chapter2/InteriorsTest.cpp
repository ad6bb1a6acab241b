/*
 * Plays pages of chapter 2 as a reader would: a test opens a book at one page, lets a set time
 * pass, touches it, and compares animations, opacities, sounds or pictures with what that moment
 * should show. The waits add up from the last touch, so changing one shifts the checks after it.
 * Reading the played sounds also empties the list, and a later check sees only what has started
 * since. The machine of page 15 has a fixture whose helpers build on one another, from a single
 * tap through a turn and a step to all six steps.
 */
#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

#include "book/support/Book.h"

namespace vantry {
namespace {

class Interior : public testing::TestWithParam<std::tuple<int, DeviceClass>> {};

TEST_P(Interior, CanBeLeftEitherWayInTheMiddleOfItsBeat) {
    const auto [page, device] = GetParam();
    // The turn leaves the page, so each direction needs a book of its own.
    for (const int direction : {1, -1}) {
        auto book = Book::openAt("chapter2", page, {device});
        EXPECT_EQ(book.pageClass(), fmt::format("chapter2_p{}", page));
        book.tap(book.center());
        book.wait(1);
        direction > 0 ? book.turnForward() : book.turnBack();
        book.wait(3);
        EXPECT_EQ(book.settings()["currentPage"].asInt(), page + direction);
    }
}
INSTANTIATE_TEST_SUITE_P(Chapter2, Interior,
                         testing::Combine(Values(2, 3, 10, 11, 12, 13, 15, 16, 27), bothDevices));

TEST(HallClock, SwingsOnAndStrikesThreeOnce) {
    auto book = Book::enterAt("chapter2", 2);
    book.waitUntil(1.1);
    EXPECT_NEAR(book.node("pendulo").rotation(), 7, 0.1);
    book.waitUntil(2.2);
    EXPECT_NEAR(book.node("pendulo").rotation(), -7, 0.1);
    EXPECT_TRUE(book.audio().channel("fx_chapter2_p2_pendulo").looping);

    book.forgetEvents();
    const double touched = book.now();
    book.tap(book.center());
    book.wait(1);
    book.tap(book.center());
    // The pendulum is at 7 after 1.1 s and at -7 after 2.2 s, so it is back at 7 at every odd
    // multiple of 1.1 s. The seventh is 7.7 s, hence the wider tolerance at 7.75 s: the strike
    // must not have disturbed the swing.
    book.waitUntil(7.75);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p2_campanadas"));
    // Three o'clock: the minute hand points straight up and the hour hand has gone 3 times 30
    // degrees.
    EXPECT_NEAR(book.node("minutero").rotation(), 0, 0.01);
    EXPECT_NEAR(book.node("horatera").rotation(), 90, 0.01);
    EXPECT_NEAR(book.node("pendulo").rotation(), 7, 0.3);

    std::vector<double> strokes;
    for (const Value& event : book.events("vibrate")) strokes.push_back(event["time"].asFloat() - touched);
    // Pointwise also compares the lengths, so a fourth stroke fails as surely as a late one. The
    // strokes are 1.09 s apart, counted from the first tap; the second tap must not add any.
    EXPECT_THAT(strokes, testing::Pointwise(testing::DoubleNear(0.04), {0.3, 1.39, 2.48}));
}

TEST_ON_BOTH_DEVICES(DustyPainting, ComesCleanAndIsHeardOnlyInsideItsFrame) {
    auto book = Book::openAt("chapter2", 3, {device});
    const Vec2 middle = book.perDevice<Vec2>({769, 1093}, {320, 800});
    // The last audible point: the frame ends less than 2 units beyond it on either axis, as the
    // two silent points below show.
    const Vec2 corner = middle + book.perDevice<Vec2>({504, 402}, {249, 204});
    // Moves the finger that is already down, so it only makes sense between a press and its
    // release. The volume is read at once, with no time for a fade.
    const auto volumeAt = [&](Vec2 point) {
        book.move(point);
        return book.audio().channel("fx_chapter1_p11_carta").volume;
    };
    book.waitUntilUncovered();
    const Shot dusty = book.shot();

    book.down(middle);
    book.wait(2);
    // The compared square is 40 units wide and centred on the finger, hence the 20 taken off each
    // coordinate.
    EXPECT_GT(book.shot().differenceFrom(dusty, {middle - Vec2{20, 20}, {40, 40}}), 0.9);
    EXPECT_EQ(volumeAt(corner), 1);
    EXPECT_EQ(volumeAt(corner + Vec2{2, 0}), 0);
    EXPECT_EQ(volumeAt(corner + Vec2{0, 2}), 0);
    EXPECT_EQ(volumeAt(middle), 1);
}

TEST(Chapel, PlaysItsThreeRayAnimationsTogether) {
    auto book = Book::openAt("chapter2", 10);
    book.wait(30);
    const NodeState rays = book.node("rayos");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{rays.animation(0), rays.animation(1), rays.animation(2)}),
                ElementsAre("inicio", "nacimiento", "reposo"));
}

TEST_ON_BOTH_DEVICES(Vestry, OnlyThePersonTappedAnswers) {
    auto book = Book::openAt("chapter2", 11, {device});
    const std::vector<std::string> people{"cura", "renholt", "maelis"};
    for (const auto& tapped : people) {
        book.tap(tapped + "/area");
        for (const auto& person : people) {
            EXPECT_EQ(book.node(person).animation(), person == tapped ? "tap" : "reposo") << person;
        }
        // Lets the answer end, since the next round expects this person to be at rest again.
        book.wait(3);
    }
}

TEST(Vestry, ThePriestLosesPatienceCountingOnlyTheTapsHeAnswers) {
    auto book = Book::openAt("chapter2", 11);
    // Taps twice for each answer and notes the animation after the second tap, which comes too
    // early to count. Were it counted, the fifth tap would fall in the third round, and "tap2"
    // would turn up there instead of in the fifth.
    const auto answers = [&](int count) {
        std::vector<std::string> heard;
        while (count-- > 0) {
            book.tap("cura/area");
            book.tap("cura/area");
            heard.push_back(book.node("cura").animation());
            book.wait(3);
        }
        return heard;
    };
    EXPECT_THAT(answers(7), ElementsAre("tap", "tap", "tap", "tap", "tap2", "tap", "tap"));
    // The count goes on in the same book, so these are answers 8 to 19. Their order is left open,
    // but both animations have to occur.
    EXPECT_THAT(answers(12), testing::AllOf(testing::Each(testing::AnyOf("tap2", "tap3")), Contains("tap2"),
                                            Contains("tap3")));
}

/// Moves the books that start from now on to a time zone in which that minute has just begun.
void setLocalTime(int hours, int minutes) {
    constexpr long day = 24 * 3600;
    // A POSIX zone states how far local time lies behind UTC. At 10:30:20 UTC, a wanted 4:20 gives
    // 22220 s, written as ZZZ6:10:20, and the local clock reads 4:20:00. The remainder keeps the
    // offset under a day when the wanted time is later than the UTC one.
    const long behind = (std::time(nullptr) - hours * 3600 - minutes * 60) % day;
    setenv("TZ", fmt::format("ZZZ{}:{}:{}", behind / 3600, behind / 60 % 60, behind % 60).c_str(), 1);
}

TEST(WallClock, ShowsLocalTimeAndCarriesIntoMinutesAndHours) {
    struct Case {
        int hours, minutes;
        std::pair<float, float> hands, aMinuteLater;
    };
    // The hour hand goes 30 degrees an hour and half a degree a minute, so 4:20 is 120 + 10. It
    // starts from the 24-hour time, which takes 23:59 to 719.5, but the carry brings it back
    // within one turn: 30 for 13:00 and 0 for midnight.
    for (const Case& time : {Case{4, 20, {130, 120}, {130.5f, 126}}, Case{12, 59, {389.5f, 354}, {30, 0}},
                             Case{23, 59, {719.5f, 354}, {0, 0}}}) {
        setLocalTime(time.hours, time.minutes);
        auto book = Book::enterAt("chapter2", 12);
        const auto hands = [&] {
            return std::pair{book.node("hourHand").rotation(), book.node("minuteHand").rotation()};
        };

        // Looks for second 59, where the hand is at 59 times 6 degrees. Each wait should bring one
        // tick, and the limit of 60 ends the search if the hand never gets there.
        for (int ticks = 0; ticks < 60 && book.node("seconds").rotation() != 354; ++ticks)
            book.waitFrames(61);
        EXPECT_EQ(hands(), time.hands);
        book.waitFrames(61);
        EXPECT_EQ(book.node("seconds").rotation(), 0);
        EXPECT_EQ(hands(), time.aMinuteLater);
    }
}

TEST(WaitingRoom, TheBellRingsAfterSixSeconds) {
    auto book = Book::openAt("chapter2", 13);
    book.waitUntil(5.9);
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());
    book.waitUntil(6.1);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p13_campanilla"));
}

TEST_ON_BOTH_DEVICES(PriestsDoor, OpensOnceAsTheRoomDrawsNear) {
    auto book = Book::openAt("chapter2", 16, {device});
    const auto isText = [](const NodeState& node) { return node.image().starts_with("text_"); };
    // Works both ways: a tablet needs at least one such picture, and a phone must have none.
    EXPECT_EQ(std::ranges::any_of(book.page().children(), isText), book.isTablet());
    EXPECT_EQ(book.node("puerta").animation(), "cerrada");

    book.tap(book.at(0.05f, 0.9f));
    EXPECT_EQ(book.node("puerta").animation(), "abrir");
    book.wait(2);
    // Comes while the door is already opening, and must neither start it again nor add a second
    // sound.
    book.tap(book.center());
    book.wait(2.05);
    EXPECT_FLOAT_EQ(book.node("habitacion").scale(), book.perDevice(1.5f, 1.0f));
    EXPECT_EQ(book.node("puerta").animation(), "abierta");
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p16_puerta"));
}

/// A reader at the machine, whose screens take `fullTurn` seconds to turn.
class Mechanism : public testing::TestWithParam<DeviceClass> {
protected:
    // The short turn belongs to the first step and to the seventh tap, the full one to the steps
    // between.
    static constexpr double fullTurn = 2, shortTurn = fullTurn - 1.0 / 3;
    static constexpr const char* fullSound = "fx_chapter2_p15_mecanismo";
    static constexpr const char* shortSound = "fx_chapter2_p15_mecanismo_corto";
    static constexpr const char* boardPath = "PLXMask/Skeleton";
    static std::string dialogPath(int number) { return fmt::format("dialog{}PH", number); }

    void tap() { book.tap(book.at(0.05f, 0.5f)); }
    NodeState board() { return book.node(boardPath); }
    std::string noise() { return book.node("mecanismo").children().back().animation(); }

    std::vector<int> dialogsInSight() {
        std::vector<int> numbers;
        for (int number = 1; number <= 6; ++number) {
            if (book.node(dialogPath(number)).opacity() > 0) numbers.push_back(number);
        }
        return numbers;
    }

    std::vector<int> opacities(const std::vector<std::string>& paths) {
        std::vector<int> values;
        for (const std::string& path : paths) values.push_back(book.node(path).opacity());
        return values;
    }

    /// Taps, sees what was on show fade out and go within 0.3 s, and taps again in vain just before the
    /// turn ends.
    void turn(const char* sound, double seconds, const std::vector<std::string>& onShow = {}) {
        tap();
        book.wait(0.15);
        // With nothing on show the list is empty and Each holds by itself, as in the first step.
        EXPECT_THAT(opacities(onShow), Each(AllOf(Gt(0), Lt(255)))) << "while the fade-outs run";
        book.wait(0.2);
        EXPECT_EQ(board().opacity(), 0);
        EXPECT_THAT(dialogsInSight(), IsEmpty());
        // Ends 0.05 s before the turn does: 0.15 + 0.2 + 1.6 is 1.95 s of a full turn of 2 s. The
        // 0.15 s after the tap then lead to 0.1 s past its end.
        book.wait(seconds - 0.4);
        tap();
        EXPECT_THAT(book.soundsPlayed(), ElementsAre(sound));
        EXPECT_EQ(noise(), "cambio");
        EXPECT_EQ(board().opacity(), 0);
        EXPECT_THAT(dialogsInSight(), IsEmpty());
        book.wait(0.15);
        EXPECT_EQ(noise(), "reposo");
    }

    void playStep(int step, const char* boardAnimation) {
        SCOPED_TRACE(step);
        step == 1 ? turn(shortSound, shortTurn)
                  : turn(fullSound, fullTurn, {boardPath, dialogPath(step - 1)});
        // Now 0.9 s past the end of the turn, with the dialog not yet fully there; 0.2 s later it
        // must be, and a tap counts again.
        book.wait(0.8);
        tap();
        EXPECT_THAT(book.soundsPlayed(), IsEmpty()) << "while the dialog fades in";
        book.wait(0.2);
        EXPECT_THAT(dialogsInSight(), ElementsAre(step));
        EXPECT_THAT(book.node(dialogPath(step)).children(), SizeIs(1));
        EXPECT_EQ(board().opacity(), 255);
        EXPECT_EQ(board().animation(), boardAnimation);
    }

    // Needs the machine at rest and leaves the sixth dialog on show, so the next tap is the
    // seventh.
    void playAllSteps() {
        int step = 0;
        for (const char* animation : {"1reposo", "2reposo", "3reposo", "4reposo", "5inicio", "6reposo"}) {
            playStep(++step, animation);
        }
    }

    // GoogleTest builds a new fixture for every test and parameter, so no test inherits a
    // half-played machine.
    Book book = Book::openAt("chapter2", 15, {GetParam()});
};

TEST_P(Mechanism, ShowsSixStepsRestsAtTheSeventhTapAndBeginsAgain) {
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_THAT(dialogsInSight(), IsEmpty());
        EXPECT_EQ(board().opacity(), 0);
        playAllSteps();
        // The seventh tap brings no new dialog. The board goes back to its first pose unseen, and
        // the second cycle proves that nothing else was left over.
        turn(shortSound, shortTurn, {dialogPath(6)});
        EXPECT_EQ(board().animation(), "1reposo");
    }
}

TEST_P(Mechanism, RunsOnlyWhileItTurnsAndEndsWithItsScreenUnlit) {
    const Rect wheels{book.at(0.2f, 0.24f), {100, 60}}, screen{book.at(0.45f, 0.55f), {50, 50}};
    // Takes 0.4 s of the book's time, which counts towards the turn: with the 2 s that follow, the
    // last look starts 2.4 s after the tap, when even a full turn would be over.
    const auto wheelsMove = [&] {
        const Shot before = book.shot();
        book.wait(0.4);
        return book.shot().differenceFrom(before, wheels) > 0;
    };
    book.waitUntilUncovered();
    const double lit = book.shot().brightness(screen);
    EXPECT_FALSE(wheelsMove());

    playAllSteps();
    tap();
    EXPECT_TRUE(wheelsMove());
    book.wait(2);
    EXPECT_FALSE(wheelsMove());
    EXPECT_LT(book.shot().brightness(screen), lit / 2);
}
INSTANTIATE_TEST_SUITE_P(Chapter2, Mechanism, bothDevices);

}  // namespace
}  // namespace vantry
