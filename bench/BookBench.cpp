// Reads the whole book on a tablet of 768 by 1024 pixels, and reports each cost as a multiple of its floor.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <unistd.h>

#include "book/app/BookApplication.h"
#include "book/runtime/PLXManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Heap.h"
#include "platform/base/Random.h"
#include "platform/input/EventDispatcher.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace vantry {
namespace {

constexpr Size screen{768, 1024};
constexpr float frame = 1.0f / 60;

double millisecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Calls `measure` once for each run and sorts the results: with 5 runs it returns results[2], the
// third smallest. At least one run is needed.
double medianOf(int runs, auto measure) {
    std::vector<double> results(runs);
    std::ranges::generate(results, measure);
    std::ranges::sort(results);
    return results[runs / 2];
}

/// One figure for each page: the median of what was measured on it.
class Series {
public:
    void add(const std::string& page, double value) { samples[page].insert(value); }
    double median() const { return middleOf(ranked()).first; }

    void print(std::string_view title, std::string_view unit) const {
        fmt::print("{:<44} median {:6.2f}{}, worst", title, median(), unit);
        const auto pages = ranked();
        // ranked() goes from cheapest to dearest, so the reverse walk starts at the worst page. It
        // reads three entries, so the series must cover at least three pages.
        auto worst = pages.rbegin();
        for (int i = 0; i < 3; ++i, ++worst) fmt::print(" {:.2f} ({})", worst->first, worst->second);
        fmt::print("\n");
    }

private:
    // Three samples give index 1, the true middle; four would give index 2, the upper of the two
    // in the middle. The set must not be empty.
    template <class T>
    static T middleOf(const std::multiset<T>& values) {
        return *std::next(values.begin(), values.size() / 2);
    }

    std::multiset<std::pair<double, std::string>> ranked() const {
        std::multiset<std::pair<double, std::string>> pages;
        for (const auto& [page, values] : samples) pages.emplace(middleOf(values), page);
        return pages;
    }

    std::map<std::string, std::multiset<double>> samples;
};

class Tablet {
public:
    explicit Tablet(const std::string& book) {
        // Simulated time and a fixed seed come before the launch, so that the intro and the pages
        // already run on them. The frame size must be set by then too: didFinishLaunching() picks
        // the image folder by its height, and 1024 gives resources-2x.
        Clock::simulate();
        seedRandom(1);
        Device::describe({.dpi = 132});
        FileUtils::instance().setAssetsFolder(book);
        FileUtils::instance().setWritablePath(data);
        Director::instance().getView().setFrameSize(screen);
        application.didFinishLaunching();
        wait(8);
    }

    ~Tablet() { std::filesystem::remove_all(data); }

    // Time moves before the scene does, so that whatever reads the clock during a step sees the
    // new frame. Nothing is drawn here.
    static void step() {
        Clock::advance(frame);
        Director::instance().step(frame);
    }

    // These are simulated seconds: wait(0.5) takes 30 steps and returns as soon as they are
    // computed.
    static void wait(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) step();
    }

    static void touch(TouchPhase phase, Vec2 point) {
        EventDispatcher::instance().dispatch(phase, {0, point});
    }

    void draw() {
        Renderer::instance().drawFrame(surface);
        Renderer::instance().finish();
    }

    // No step comes between the five draws, so they all show the same moment.
    double drawingTime() {
        return medianOf(5, [this] { return millisecondsOf([this] { draw(); }); });
    }

    /// The floor of a drawn frame: one translucent picture, a texel to the pixel.
    double bareQuadTime() {
        const auto veil = makeRef<Texture>(Image(screen.width, screen.height, {40, 50, 60, 128}));
        const RefPtr<Sprite> quad = Sprite::createWithTexture(veil);
        quad->setPosition(screen.center());
        const auto drawQuad = [&] {
            Renderer::instance().drawInto(surface, screen,
                                          [&](Renderer& renderer) { quad->visit(renderer, {}); });
            Renderer::instance().finish();
        };
        // Other figures are divided by this one, hence as many as 101 runs, of which the 51st
        // smallest counts.
        return medianOf(101, [&] { return millisecondsOf(drawQuad); });
    }

    /// Calls `visit(name, turn)` for each page, the first last; `turn()` asks for that page.
    static void forEachPage(auto visit) {
        const auto visitPage = [&](int chapter, int page) {
            visit(fmt::format("{}_p{}", bookModel().nameOfChapter(chapter - 1), page),
                  [=] { hub().turnToPage(page, chapter, Direction::forward); });
        };
        for (int chapter = 1; chapter <= bookModel().getNumberOfChapters(); ++chapter) {
            // With five pages in the first chapter, a tour goes 2, 3, 4, 5, then through the other
            // chapters, and ends on page 1. The next tour therefore starts with a turn to a
            // different page.
            for (int page = chapter == 1 ? 2 : 1; page <= bookModel().countPagesInChapter(chapter - 1);
                 ++page) {
                visitPage(chapter, page);
            }
        }
        visitPage(1, 1);
    }

private:
    // The process id keeps benches that run side by side out of each other's folder, which the
    // destructor deletes.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("vantry-bench-{}", getpid());
    BookApplication application;
    Surface surface{screen, PixelFormat::rgba8888};
};

/// The floor of opening a page: its images decoded and uploaded one after another.
double loadingTime(const std::vector<std::string>& files) {
    return millisecondsOf([&] {
        // The texture cache is bypassed, so each file is read, decoded and uploaded again. With no
        // files, only finish() is timed.
        for (const std::string& file : files) {
            const Image image = Image::decode(FileUtils::instance().read(file).value()).value();
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image.getPixels().data());
            glDeleteTextures(1, &texture);
        }
        Renderer::instance().finish();
    });
}

std::vector<std::string> without(std::vector<std::string> files, const std::vector<std::string>& others) {
    std::erase_if(files, [&](const std::string& file) { return std::ranges::count(others, file) > 0; });
    return files;
}

/// The slowest of four seconds, after a finger has set the page going, as the mean of its frames.
double steppingTime() {
    // The finger is not lifted here, so the caller has to cancel the touch.
    Tablet::touch(TouchPhase::began, visibleSize().center());
    double slowest = 0;
    for (int second = 0; second < 4; ++second) {
        // One simulated second is 60 steps: if they take 30 ms together, a frame costs 0.5 ms.
        slowest = std::max(slowest, millisecondsOf([] { Tablet::wait(1); }) / 60);
    }
    return slowest;
}

/// Returns the median time that a page takes to open.
double measurePages(Tablet& tablet, double quad) {
    Series opening, openingRatio, stepping, drawing, curl;
    const auto measure = [&](const std::string& page, auto turn) {
        // Without this, a page seen on an earlier tour could find its images still cached, and
        // they would be missing from both the opening and its floor.
        TextureCache::instance().removeUnusedTextures();
        const auto before = TextureCache::instance().getFiles();
        std::vector<std::string> images;
        const double open = millisecondsOf([&] {
            turn(), Tablet::step(), tablet.draw();
            // The first frame of the curl shows only a corner of the new page. All of it counts.
            images = without(TextureCache::instance().getFiles(), before);
            for (const std::string& file : images) TextureCache::instance().load(file)->bind();
        });
        opening.add(page, open);
        openingRatio.add(page, open / loadingTime(images));

        // Half a second, or 30 steps, into the turn the curl is caught midway; the 0.6 seconds
        // that follow let it end before the page is drawn at rest.
        Tablet::wait(0.5);
        curl.add(page, tablet.drawingTime() / quad);
        Tablet::wait(0.6);
        const double atRest = tablet.drawingTime();
        stepping.add(page, steppingTime());
        // The page is drawn before and after the four seconds of stepping, and the dearer counts,
        // since the touch may have set more in motion.
        drawing.add(page, std::max(atRest, tablet.drawingTime()) / quad);
        EventDispatcher::instance().cancelTouches();
    };
    // Three tours give each page three samples, so a single outlier cannot become its median.
    for (int tour = 0; tour < 3; ++tour) Tablet::forEachPage(measure);
    opening.print("Opening a page", " ms");
    openingRatio.print("  against loading its images (aim 1.25, 2)", "");
    stepping.print("A frame without drawing (aim 1.04 ms)", " ms");
    drawing.print("A drawn frame in bare quads (aim 6, 16)", "");
    curl.print("  in the middle of the curl (aim 16)", "");
    return opening.median();
}

Node* findBelow(Node& node, std::string_view name) {
    if (node.getName() == name) return &node;
    for (Node* child : node.getChildren()) {
        if (Node* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

void measureMenu(Tablet& tablet, double quad, double medianPage) {
    hub().turnToPage(3, 2, Direction::forward);
    Tablet::wait(2);
    tablet.draw();

    double drawing = 0;
    const double opening = medianOf(7, [&] {
        const double time = millisecondsOf([&] { hub().showMenu(), Tablet::step(), tablet.draw(); });
        // The panel slides for 0.7 seconds and can be closed only when fully open. Like the wait
        // after the tap, this one lies outside the measured time.
        Tablet::wait(1.5);
        drawing = tablet.drawingTime();

        const Node* close = findBelow(*hub().menuRootNode, "closeMenuButton");
        for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
            Tablet::touch(phase, close->convertToWorldSpace(close->getContentSize().center()));
        }
        Tablet::wait(2);
        return time;
    });
    fmt::print("Opening the menu, in median pages (aim 3)    {:.2f}\n", opening / medianPage);
    fmt::print("The open menu in bare quads (aim 16)         {:.2f}\n", drawing / quad);
}

void measureMemory(Tablet& tablet) {
    const auto entriesIn = [](const char* folder) {
        // For /proc/self/fd the count includes the descriptor through which the folder itself is
        // being read, equally in both reports.
        return std::ranges::distance(std::filesystem::directory_iterator(folder));
    };
    for (int tour = 1; tour <= 10; ++tour) {
        Tablet::forEachPage([&](const std::string&, auto turn) {
            turn();
            Tablet::wait(1.1);
            tablet.draw();
        });
        // The caches have had a full tour to fill before either report, so a clear rise from tour
        // 2 to tour 10 points to something that the tours leave behind.
        if (tour != 2 && tour != 10) continue;

        long total = 0, resident = 0;
        // statm counts in memory pages, with the resident ones second: 51200 pages of 4096 bytes
        // print as 200.0 MiB.
        std::ifstream("/proc/self/statm") >> total >> resident;
        fmt::print("After tour {:2}: {:.1f} MiB resident, {} open files, {} threads\n", tour,
                   static_cast<double>(resident * getpagesize()) / (1 << 20), entriesIn("/proc/self/fd"),
                   entriesIn("/proc/self/task"));
    }
}

}  // namespace
}  // namespace vantry

int main(int argc, char** argv) {
    using namespace vantry;
    shareOneHeapBetweenThreads();
    Tablet tablet(argc > 1 ? argv[1] : "build/book");
    const double quad = tablet.bareQuadTime();
    fmt::print("A bare blended quad takes {:.2f} ms\n", quad);
    // measurePages() is an argument, so it runs and prints before the menu is measured, and its
    // result becomes the menu's unit.
    measureMenu(tablet, quad, measurePages(tablet, quad));
    measureMemory(tablet);
}
