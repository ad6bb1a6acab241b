/*
 * Turns a test's options into a data folder, a command line and a running program, then steps the
 * program to the moment the test asked for. The order rests on the base classes: `BookData` is
 * built first and writes the settings, and only then does `Remote` get the command that names
 * their folder. Later waits take their bearings from the "transition" history, whose last entry
 * tells when the current page entered and how long its fade lasts.
 */
#include "book/support/Book.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/io/Plist.h"

namespace vantry {
namespace {

constexpr std::array<std::string_view, 8> chapters{"cover",      "chapter1",  "chapter2", "chapter3",
                                                   "sketchbook", "biografia", "credits",  "extras"};
constexpr int sessionPastRatingAlerts = 4;
constexpr double longestIntro = 10;
/// Far longer than the slowest fade that a page asks for.
constexpr double longestTransition = 30;

/// 1-based.
int chapterNumber(std::string_view chapter) {
    // The position in the list is the number that the settings store: "cover" is 1 and
    // "sketchbook" is 5. A misspelt name throws here, before a program is started.
    const auto found = std::ranges::find(chapters, chapter);
    if (found == chapters.end()) throw std::runtime_error("No chapter " + std::string(chapter));
    return static_cast<int>(found - chapters.begin()) + 1;
}

BookOptions savedAt(std::string_view chapter, int page, BookOptions options) {
    // `insert` leaves keys that are already there, so a test's own `{"music", false}` wins over
    // the default below.
    options.settings.insert({{"currentChapter", chapterNumber(chapter)},
                             {"currentPage", page},
                             {"counterSession", sessionPastRatingAlerts},
                             {"music", true},
                             {"swipe", true}});
    return options;
}

std::vector<std::string> commandFor(const BookOptions& options, const std::string& dataFolder) {
    std::vector<std::string> command;
    // `env` takes its variables ahead of the program's name, so they must come before anything
    // else in the command.
    if (!options.environment.empty()) command.push_back("env");
    command.insert(command.end(), options.environment.begin(), options.environment.end());
    command.insert(command.end(), {buildFolder() / "vantry", "--data", dataFolder, "--language",
                                   options.language, "--seed", std::to_string(options.seed)});
    const bool ownScreen = std::ranges::find(options.arguments, "--screen") != options.arguments.end();
    if (options.device == DeviceClass::phone && !ownScreen) command.push_back("--phone");
    if (!options.assets.empty()) command.insert(command.end(), {"--assets", options.assets});
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());
    return command;
}

}  // namespace

BookData::BookData(const BookOptions& options)
    : folder(options.data.empty() ? temporary.path() : std::filesystem::absolute(options.data)) {
    // Without settings a named folder is left just as an earlier run wrote it, and is not created
    // if it does not exist.
    if (options.settings.empty()) return;
    ValueMap stored = options.settings;
    // `merge` adds only the keys that are missing, so the test's values win and the rest of an
    // earlier run's settings survive.
    stored.merge(ValueMap(settings().asMap()));
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(Plist::write(folder / "settings.plist", stored));
}

Value BookData::settings() const {
    const std::string file = folder / "settings.plist";
    return std::filesystem::exists(file) ? Plist::read(file) : Value();
}

Book::Book(const BookOptions& options, Moment moment)
    : BookData(options), Remote(commandFor(options, dataFolder())), device(options.device) {
    // The moments are declared in order of time, so this covers both `pageEntered` and `open`.
    // Events are forgotten last, or the first page's own transition would still turn up in a
    // test's list.
    if (moment >= Moment::pageEntered) waitOutIntro();
    if (moment == Moment::open) {
        finishTurning();
        forgetEvents();
    }
}

Book Book::openAt(std::string_view chapter, int page, BookOptions options) {
    return {savedAt(chapter, page, std::move(options)), Moment::open};
}

Book Book::enterAt(std::string_view chapter, int page, BookOptions options) {
    return {savedAt(chapter, page, std::move(options)), Moment::pageEntered};
}

std::map<std::string, float> Book::modelMusic(std::string_view chapter, int page) const {
    const Value model = Plist::read(
        (sampleFolder() / fmt::format("Plist/BookModel-{}.plist", perDevice("ipad", "iphone"))).string());
    // Chapters and pages count from 1 but the model's arrays from 0: "chapter1" is number 2 and
    // stands at index 1.
    const std::size_t chapterIndex = chapterNumber(chapter) - 1;
    const Value& found = model["Chapters"][chapterIndex]["Pages"][static_cast<std::size_t>(page - 1)];
    if (found.isNull()) throw std::runtime_error(fmt::format("No page {} in {}", page, chapter));
    std::map<std::string, float> music{{"track", found["Audio"].asFloat()}};
    if (const std::string name = found["TrackName"].asString(); !name.empty()) {
        music[name] = found["TrackNumber"].asFloat();
    }
    return music;
}

void Book::waitOutIntro() {
    while (history("transition").empty()) {
        if (now() > longestIntro) throw std::runtime_error("The intro does not end:\n" + log());
        // One frame at a time, so that the loop ends in the very frame in which the page enters.
        // `enterAt` promises that.
        waitFrames(1);
    }
}

// A page is stepped in the frame in which it enters, so that frame counts.
double Book::pageTime() {
    const std::vector<Value> transitions = history("transition");
    if (transitions.empty()) throw std::runtime_error("No page has entered yet");
    // Rounding to whole frames removes the error of the subtraction, and the entering frame counts
    // as one. A page that entered 0.5 s ago has had 30 + 1 frames and is at 31/60 s.
    return (std::round(60 * (now() - transitions.back()["time"].asDouble())) + 1) / 60;
}

void Book::waitUntil(double seconds) {
    const double rest = seconds - pageTime();
    // Half a frame of slack lets a page that is exactly at `seconds` pass, while one that is a
    // full frame late fails.
    EXPECT_GT(rest, -0.5 / 60) << "The page is already past " << seconds << " s";
    wait(std::max(rest, 0.0));
}

void Book::waitUntilUncovered() {
    // Being past that time is no failure here, unlike in `waitUntil`. Straight after `openAt` the
    // wait is 4.6 - 1.5 = 3.1 s.
    wait(std::max(uncoveredTime - pageTime(), 0.0));
}

void Book::turnForward() {
    tapForward();
    finishTurning();
}

void Book::turnBack() {
    tapBack();
    finishTurning();
}

void Book::finishTurning() {
    // A tap takes effect in the next frame. Without this step the loop would find no transition
    // yet and return at once.
    waitFrames(1);
    const double patience = now() + longestTransition;
    while (isInTransition()) {
        if (now() > patience) throw std::runtime_error("The transition does not end:\n" + log());
        const double rest = history("transition").back()["seconds"].asDouble() - pageTime();
        // Waits for the rest in one go, but for at least one frame, so that the clock moves on and
        // `patience` can run out even when the rest is zero or less.
        wait(std::max(rest, 1.0 / 60));
    }
}

std::ostream& operator<<(std::ostream& stream, DeviceClass device) {
    return stream << (device == DeviceClass::tablet ? "tablet" : "phone");
}

}  // namespace vantry
