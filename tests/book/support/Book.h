#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/Matchers.h"
#include "support/Remote.h"

namespace vantry {

enum class DeviceClass { tablet, phone };

/// How a test starts the book: `{device}`, `{.language = "es"}`.
struct BookOptions {
    DeviceClass device = DeviceClass::tablet;
    /// The device's.
    std::string language = "en";
    int seed = 1;
    /// Stored before the start, over whatever else is: `{{"music", false}}`.
    ValueMap settings;
    /// Empty for the sample book.
    std::string assets;
    /// Empty for a folder that goes with the book. Name one to start on it a second time.
    std::string data;
    /// More options for the program. A "--screen" here stands in for the device's usual one.
    std::vector<std::string> arguments;
    /// Variables for its environment: `{"TZ=UTC"}`.
    std::vector<std::string> environment;
};

/// Where a book keeps its data; set up before its process starts, and removed after it has ended.
class BookData {
public:
    std::filesystem::path dataFolder() const { return folder; }
    /// What the settings store holds now.
    Value settings() const;

protected:
    explicit BookData(const BookOptions& options);

private:
    TempFolder temporary;
    std::filesystem::path folder;
};

/// The real program with the sample book, in a reader's hands. `Remote` has the gestures and the questions.
///
///     auto book = Book::openAt("chapter1", 6);
///     book.tap("campanilla");
///     EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p6_campanita"));
class Book : public BookData, public Remote {
public:
    /// The fade from the intro, during which the first page runs but takes no touch.
    static constexpr double openingTime = 1.5;
    /// The page time at which the black cover over the first page has gone.
    static constexpr double uncoveredTime = 4.6;

    /// On a page, at `openingTime`, with no rating alert. Earlier events are only in the `history`.
    static Book openAt(std::string_view chapter, int page, BookOptions options = {});
    /// The same, but in the frame in which the page enters, and with all events still to be read.
    static Book enterAt(std::string_view chapter, int page, BookOptions options = {});
    /// Wherever its data says, at `openingTime`: the first run, on an empty folder.
    static Book open(const BookOptions& options = {}) { return {options, Moment::open}; }
    /// At the start of the intro.
    static Book launch(const BookOptions& options = {}) { return {options, Moment::intro}; }

    static std::filesystem::path sampleFolder() { return buildFolder().parent_path() / "book"; }

    bool isTablet() const { return device == DeviceClass::tablet; }
    /// The value for this book's device.
    template <class T>
    T perDevice(T tablet, T phone) const {
        return isTablet() ? tablet : phone;
    }
    /// What the sample book's model file for this device asks of the music on a page: "track", and the
    /// parameter that the page names, if it names one.
    std::map<std::string, float> modelMusic(std::string_view chapter, int page) const;

    // The page; during a transition, the incoming one

    NodeState page() { return scene().children().at(0); }
    std::string pageClass() { return page().className(); }
    /// Seconds since it entered.
    double pageTime();
    /// Until `pageTime` is `seconds`. The test fails if that has passed.
    void waitUntil(double seconds);
    /// Until a shot shows the first page as it is.
    void waitUntilUncovered();

    // Turning

    /// No time passes: a page that does turn does so in the next frame.
    void tapForward() { tap("rightButton"); }
    void tapBack() { tap("leftButton"); }
    void tapMenu() { tap("menuButton"); }
    /// A quick stroke across the middle of the screen.
    void swipeForward() { drag(at(0.85f, 0.5f), at(0.15f, 0.5f), 0.2); }
    void swipeBack() { drag(at(0.15f, 0.5f), at(0.85f, 0.5f), 0.2); }
    /// The arrow, then `finishTurning`.
    void turnForward();
    void turnBack();
    /// Runs one frame, and on to the end of the transition if there is one.
    void finishTurning();

private:
    enum class Moment { intro, pageEntered, open };

    Book(const BookOptions& options, Moment moment);
    void waitOutIntro();

    DeviceClass device;
};

/// For `Combine` in a table of cases.
inline const auto bothDevices = Values(DeviceClass::tablet, DeviceClass::phone);
std::ostream& operator<<(std::ostream& stream, DeviceClass device);

/// Two tests of one body, in which `device` says which it is: `Book::openAt("cover", 1, {device})`.
#define TEST_ON_BOTH_DEVICES(Suite, Name)    \
    void Suite##_##Name(DeviceClass device); \
    TEST(Suite, Name##_tablet) {             \
        Suite##_##Name(DeviceClass::tablet); \
    }                                        \
    TEST(Suite, Name##_phone) {              \
        Suite##_##Name(DeviceClass::phone);  \
    }                                        \
    void Suite##_##Name(DeviceClass device)

}  // namespace vantry
