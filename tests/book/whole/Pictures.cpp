#include "book/whole/Pictures.h"

#include <cstdlib>

#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

/// What the pictures of a test run are held against, in the sources.
const std::filesystem::path references = PICTURES_FOLDER;
constexpr int squaresAcross = 128;
/// Another processor may round a pixel of the full screen differently, and so move a square's mean by one.
/// A change to one element moves its squares by more: a slight tint of the small menu button, by up to six.
constexpr int roundingOfAnotherProcessor = 2;

/// The references are drawn by Mesa's llvmpipe on x86-64. Another architecture's llvmpipe generates other
/// code, which rounds otherwise, by up to 15 on an anti-aliased edge: there a test runs on without pictures.
#if defined(__x86_64__)
constexpr bool picturesHoldHere = true;
#else
constexpr bool picturesHoldHere = false;
#endif

const char* nameOf(Screen screen) {
    constexpr const char* names[] = {"tablet", "phone", "wide-tablet", "tall-phone"};
    return names[static_cast<int>(screen)];
}

bool remaking() {
    return std::getenv("VANTRY_REMAKE_PICTURES") != nullptr;
}

int channelDifference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// Bigger, so that one square is easy to see.
Image enlarged(const Image& small, int times) {
    Image large(small.getWidth() * times, small.getHeight() * times);
    for (int y = 0; y < large.getHeight(); ++y) {
        for (int x = 0; x < large.getWidth(); ++x) large.row(y)[x] = small.row(y / times)[x / times];
    }
    return large;
}

void save(const std::filesystem::path& file, const Image& image) {
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(FileUtils::write(file, image.encodePng())) << file;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, Screen screen) {
    return stream << nameOf(screen);
}

BookOptions on(Screen screen, BookOptions options) {
    const bool tablet = screen == Screen::tablet || screen == Screen::wideTablet;
    options.device = tablet ? DeviceClass::tablet : DeviceClass::phone;
    if (screen == Screen::wideTablet)
        options.arguments.insert(options.arguments.end(), {"--screen", "1200x1920@224"});
    if (screen == Screen::tallPhone)
        options.arguments.insert(options.arguments.end(), {"--screen", "1080x2400@400"});
    return options;
}

std::vector<std::string> atAFixedTimeOfDay() {
    // The library that stops the clock lies in the folder of the machine's architecture.
    std::string library;
    for (const auto& folder : std::filesystem::directory_iterator("/usr/lib")) {
        if (std::filesystem::exists(folder.path() / "faketime/libfaketime.so.1"))
            library = folder.path() / "faketime/libfaketime.so.1";
    }
    EXPECT_FALSE(library.empty()) << "The time of day cannot be stopped without the package faketime";
    // Only the time of day: the program's other clocks run on.
    return {"LD_PRELOAD=" + library, "FAKETIME=2027-01-01 10:10:00", "FAKETIME_DONT_FAKE_MONOTONIC=1",
            "TZ=UTC"};
}

Image reduce(const Image& screen) {
    const int side = std::max(1, static_cast<int>(std::lround(screen.getWidth() / double(squaresAcross))));
    const auto squares = [side](int pixels) { return (pixels + side - 1) / side; };
    Image small(squares(screen.getWidth()), squares(screen.getHeight()));
    for (int row = 0; row < small.getHeight(); ++row) {
        for (int column = 0; column < small.getWidth(); ++column) {
            int sum[3] = {}, count = 0;
            for (int y = row * side; y < std::min((row + 1) * side, screen.getHeight()); ++y) {
                for (int x = column * side; x < std::min((column + 1) * side, screen.getWidth());
                     ++x, ++count) {
                    const Pixel pixel = screen.row(y)[x];
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                }
            }
            const auto mean = [count](int total) {
                return static_cast<std::uint8_t>((total + count / 2) / count);
            };
            small.row(row)[column] = {mean(sum[0]), mean(sum[1]), mean(sum[2]), 255};
        }
    }
    return small;
}

Difference compare(const Image& actual, const Image& reference) {
    Difference difference;
    if (actual.getWidth() != reference.getWidth() || actual.getHeight() != reference.getHeight()) {
        difference.pixels = std::max(actual.getWidth() * actual.getHeight(), 1);
        difference.largest = 255;
        difference.picture = actual;
        return difference;
    }
    difference.picture = Image(actual.getWidth(), actual.getHeight());
    for (int y = 0; y < actual.getHeight(); ++y) {
        for (int x = 0; x < actual.getWidth(); ++x) {
            const Pixel ours = actual.row(y)[x];
            const Pixel theirs = reference.row(y)[x];
            const int apart = channelDifference(ours, theirs);
            difference.largest = std::max(difference.largest, apart);
            const auto dim = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel / 4); };
            Pixel& shown = difference.picture.row(y)[x];
            shown = {dim(theirs.r), dim(theirs.g), dim(theirs.b), 255};
            if (apart > roundingOfAnotherProcessor) {
                ++difference.pixels;
                shown = {static_cast<std::uint8_t>(std::min(255, 128 + 4 * apart)), 0, 0, 255};
            }
        }
    }
    return difference;
}

void forgetPictures(Screen screen, const std::string& name) {
    if (!picturesHoldHere || !remaking() || !std::filesystem::exists(references / nameOf(screen))) return;
    for (const auto& entry : std::filesystem::directory_iterator(references / nameOf(screen))) {
        if (entry.path().stem().string().starts_with(name + "-")) std::filesystem::remove(entry.path());
    }
}

void expectPicture(const Shot& shot, Screen screen, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(nameOf(screen)) / (name + ".png");
    if (!picturesHoldHere) {
        // Once a test: the rest of it still runs, and a failure there still fails it.
        static const TestInfo* told = nullptr;
        const TestInfo* test = UnitTest::GetInstance()->current_test_info();
        if (test == told) return;
        told = test;
        GTEST_SKIP() << "The reference pictures are drawn by llvmpipe on x86-64, and hold only there";
    }
    const Image actual = reduce(shot.getImage());
    if (remaking()) return save(references / file, actual);

    const std::optional<std::string> stored = FileUtils::instance().read((references / file).string());
    const std::optional<Image> reference = stored ? Image::decode(*stored) : std::nullopt;
    const Difference difference = compare(actual, reference.value_or(Image()));
    if (difference.pixels == 0) return;

    const std::filesystem::path failed = buildFolder() / "pictures" / file.parent_path() / file.stem();
    constexpr int times = 4;
    save(failed / "actual.png", enlarged(actual, times));
    save(failed / "screen.png", shot.getImage());
    if (reference) save(failed / "reference.png", enlarged(*reference, times));
    save(failed / "difference.png", enlarged(difference.picture, times));
    ADD_FAILURE() << "The " << screen << " shows " << name << " otherwise than its reference "
                  << (references / file).string() << (reference ? "" : ", which is missing") << ": "
                  << difference.pixels << " squares differ, by up to " << difference.largest << ". See "
                  << failed.string();
}

}  // namespace vantry
