// A longer run: VANTRY_MONKEY_COMMANDS=3000 VANTRY_MONKEY_SEED=7 ./test.sh asan Monkey

#include <cstdlib>
#include <random>

#include "book/whole/Reading.h"
#include "platform/io/Json.h"

namespace vantry {
namespace {

int numberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

/// Does anything that a hand or the device can do, at any moment.
class Monkey {
public:
    Monkey(Book& book, unsigned seed) : book(book), chance(seed) {}

    // A trick may send several commands, so the run can pass the count: a stroke sends eight, and
    // begun at 149 of 150 it ends at 157.
    void play(std::size_t count) {
        while (commands.size() < count) (this->*pick(tricks))();
    }

    /// Hands off, and the book in front.
    void stop() {
        // The tricks do not track which fingers are down, so each one is cancelled; a finger left
        // down could disturb the check that follows.
        for (const int finger : fingers) send({"cancel", 0, 0, finger});
        send({"tilt", 0, 0, 0});
        send({"foreground"});
        send({"wait", 5});
    }

    std::string script() const {
        std::string lines;
        for (const ValueVector& command : commands) lines += Json::toText(command) + '\n';
        return lines;
    }

private:
    // Recorded before it is sent, so that a command that brings the book down is still in the
    // script.
    void send(ValueVector command) {
        commands.push_back(std::move(command));
        book.send(commands.back());
    }

    void touch(const char* phase, Vec2 point, int finger = 0) { send({phase, point.x, point.y, finger}); }
    void tapAt(Vec2 point) { touch("down", point), touch("up", point); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(chance); }
    Vec2 anywhere() { return screen.toVec2() * Vec2{between(0, 1), between(0, 1)}; }
    // Takes a braced list as well as an array. The list lives only to the end of the calling
    // expression, so the reference must be used there. An entry that stands twice is twice as
    // likely.
    template <class T, std::size_t count>
    const T& pick(const T (&choices)[count]) {
        return choices[chance() % count];
    }

    void tap() { tapAt(anywhere()); }
    void pressAButton() { tapAt(pick(buttons)); }
    // Phase and finger are drawn apart, so a finger may move without being down, or go down twice.
    void moveAnyFinger() {
        touch(pick({"down", "down", "move", "move", "move", "up", "cancel"}), anywhere(), pick(fingers));
    }
    void pause() { send({"wait", pick({1 / 60.0, 1 / 60.0, 0.1, 0.3, 0.7, 1.3, 3.0, 8.0})}); }
    void draw() { send({"play", 1 / 60.0}); }
    void tilt() { send({"tilt", between(-3, 3), between(-3, 3), between(-3, 3)}); }

    void stroke() {
        const Vec2 from = anywhere(), to = anywhere();
        touch("down", from);
        // Fractions of the whole way, not steps: from x 100 to 300 the moves go to 160, 220 and
        // 300.
        for (const float progress : {0.3f, 0.6f, 1.0f}) {
            send({"wait", pick({0.0, 0.05, 0.2})});
            touch("move", lerp(from, to, progress));
        }
        touch("up", to);
    }

    void leaveAndReturn() {
        send({"background"});
        if (chance() % 2) pause();
        send({"foreground"});
    }

    /// Whatever is a button now, the menu's too.
    void pressWhatShows() {
        // Asks the book at this moment, while pressAButton uses the points noted at the start. The
        // script keeps only the resulting tap, as coordinates, so a replay need not ask.
        const NodeState button = pickFrom(book.all("Button"));
        tapAt(button.box().center());
    }

    // Returns a copy, since the list handed in may be a temporary.
    NodeState pickFrom(const std::vector<NodeState>& nodes) { return nodes.at(chance() % nodes.size()); }

    using Trick = void (Monkey::*)();
    // Repeats are weights: of sixteen entries four are pauses, so about one trick in four lets
    // time pass by itself.
    static constexpr Trick tricks[] = {&Monkey::tap,
                                       &Monkey::tap,
                                       &Monkey::tap,
                                       &Monkey::moveAnyFinger,
                                       &Monkey::moveAnyFinger,
                                       &Monkey::moveAnyFinger,
                                       &Monkey::pause,
                                       &Monkey::pause,
                                       &Monkey::pause,
                                       &Monkey::pause,
                                       &Monkey::stroke,
                                       &Monkey::pressAButton,
                                       &Monkey::pressWhatShows,
                                       &Monkey::tilt,
                                       &Monkey::draw,
                                       &Monkey::leaveAndReturn};
    static constexpr int fingers[] = {0, 1, 2};

    // Must stay declared before screen and buttons, whose initialisers ask it.
    Book& book;
    std::mt19937 chance;
    const Size screen = book.screen();
    const Vec2 buttons[3] = {book.pointOn("leftButton"), book.pointOn("rightButton"),
                             book.pointOn("menuButton")};
    std::vector<ValueVector> commands;
};

// The setting playingFX serves as the sign: while it is true, the menu counts as closed and
// nothing is tapped.
void closeTheMenuIfItIsOpen(Book& book) {
    if (book.settings()["playingFX"].asBool()) return;
    book.tap("closeMenuButton");
    book.wait(5);
}

struct MonkeyOnPage : TestWithParam<Place> {};

TEST_P(MonkeyOnPage, BreaksNothingAndTrapsNobody) {
    const Place& start = GetParam();
    const int seed = numberFromEnvironment("VANTRY_MONKEY_SEED", 1);
    // Neighbouring pages take different devices, and the next seed swaps them: with seed 1, page 1
    // is read on a phone and page 2 on a tablet.
    const auto device = (seed + start.page) % 2 ? DeviceClass::tablet : DeviceClass::phone;
    const BookOptions options = onSmallScreen(device, {.seed = seed});

    auto book = Book::enterAt(start.chapter, start.page, options);
    const double entered = book.now();
    // Gives each place its own run of tricks: seed 1, chapter number 3, page 12 make 10312.
    Monkey monkey(book, seed * 10000 + start.chapterNumber * 100 + start.page);
    // A std::runtime_error is turned into a failure here, so that the test goes on to print the
    // script.
    try {
        monkey.play(numberFromEnvironment("VANTRY_MONKEY_COMMANDS", 150));
        monkey.stop();
        closeTheMenuIfItIsOpen(book);
        // The last place has nothing after it, so there the way out is back.
        const bool atTheEnd = storedPlace(book) == allPlaces().back();
        EXPECT_TRUE(leaveBy(book, atTheEnd ? "leftButton" : "rightButton"))
            << "Trapped on " << storedPlace(book);
        book.quit();
    } catch (const std::runtime_error& death) {
        ADD_FAILURE() << death.what();
    }

    if (!HasFailure()) return;
    // The first wait brings the replay to the time at which the monkey began. The last of the
    // options' arguments is printed as the screen, so onSmallScreen must keep it last.
    std::cout << "To replay, store " << start << " as the place and feed this to: vantry --control --seed "
              << seed << " --screen " << options.arguments.back() << "\n[\"wait\"," << entered << "]\n"
              << monkey.script();
}

INSTANTIATE_TEST_SUITE_P(Whole, MonkeyOnPage, ValuesIn(allPlaces()), PrintToStringParamName());

}  // namespace
}  // namespace vantry
