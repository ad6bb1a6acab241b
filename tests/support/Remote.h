#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/AudioState.h"
#include "support/NodeState.h"
#include "support/Process.h"
#include "support/Shot.h"

namespace vantry {

/// A program on the desktop shell, driven through the control channel (docs/control-channel.md).
///
/// Time passes only where a call says so. The test fails if the program crashes, trips a sanitizer, exits
/// with an error or misses something that the test did not expect it to miss.
class Remote {
public:
    /// "--control" is added to the command.
    explicit Remote(std::vector<std::string> command);
    ~Remote();

    /// Any command. An answer of "error", or none within the deadline, fails and ends the test.
    Value send(const ValueVector& command, Process::Seconds deadline = Process::patience);
    /// Ends the program ahead of the test, so that another can use its data.
    void quit();
    std::string log() const { return process.log(); }

    // Time

    void wait(double seconds) { runFrames("wait", seconds); }
    void waitFrames(int count) { wait(count / 60.0); }
    /// The same, drawing each frame, which is slow.
    void play(double seconds) { runFrames("play", seconds); }
    /// Seconds since the launch.
    double now() const { return frames / 60.0; }
    /// Until every request and file write has been delivered. No time passes.
    void sync() { send({"sync"}); }

    // The reader's hands

    void down(Vec2 point, int finger = 0) { send({"down", point.x, point.y, finger}); }
    void move(Vec2 point, int finger = 0) { send({"move", point.x, point.y, finger}); }
    void up(Vec2 point, int finger = 0) { send({"up", point.x, point.y, finger}); }
    void cancel(Vec2 point, int finger = 0) { send({"cancel", point.x, point.y, finger}); }

    /// No time passes.
    void tap(Vec2 point);
    void tap(std::string_view path) { tap(pointOn(path)); }
    void hold(Vec2 point, double seconds);
    void hold(std::string_view path, double seconds) { hold(pointOn(path), seconds); }
    /// Moves a finger that is down along a straight line, once every frame.
    void slide(Vec2 from, Vec2 to, double seconds, int finger = 0);
    /// Down, slide, up. The default is too slow to count as a swipe.
    void drag(Vec2 from, Vec2 to, double seconds = 0.6);
    void dragBy(std::string_view path, Vec2 offset, double seconds = 0.6);
    /// The gyroscope's reading from now on.
    void tilt(float x, float y, float z = 0) { send({"tilt", x, y, z}); }

    // The device

    void background() { send({"background"}); }
    void foreground() { send({"foreground"}); }
    void push(std::string_view message, std::string_view extraData) { send({"push", message, extraData}); }
    /// "positive", "negative" or "neutral", to the oldest alert. The answer has arrived on return.
    void answer(std::string_view button) { send({"answer", button}); }

    // What there is to see and hear

    NodeState scene();
    bool isInTransition() { return send({"tree"})["transition"].asBool(); }
    /// See `NodeState` for paths.
    NodeState node(std::string_view path) { return scene().node(path); }
    std::vector<NodeState> all(std::string_view path) { return scene().all(path); }
    bool has(std::string_view path) { return scene().has(path); }

    /// In design points.
    Size screen() { return scene().box().size; }
    Vec2 center() { return screen().center(); }
    /// A point given as fractions of the screen's width and height.
    Vec2 at(float x, float y) { return screen().toVec2() * Vec2{x, y}; }
    /// The middle of what is on the screen of a node. If nothing is, the test fails and ends.
    Vec2 pointOn(std::string_view path);

    Shot shot();
    AudioState audio() { return AudioState(send({"audio"})); }

    // What has happened

    /// The events of one kind since the test last asked for that kind.
    std::vector<Value> events(std::string_view kind);
    /// All of one kind since the launch.
    std::vector<Value> history(std::string_view kind);
    /// Makes `events` start afresh.
    void forgetEvents();

    /// From `events`: sounds by their file's name without folder and extension, and so on.
    std::vector<std::string> soundsPlayed();
    std::vector<std::string> linksOpened() { return column(events("url"), "url"); }
    std::vector<std::string> pluginCalls() { return column(events("plugin"), "call"); }
    /// From `history`.
    std::vector<std::string> allSoundsPlayed();

    /// What the program has missed since the launch. Asking excuses all of that.
    std::vector<std::string> missing();
    /// Excuses, now and later, whatever is missing that has `part` in its description.
    void allowMissing(std::string part) { allowedMissing.push_back(std::move(part)); }

    /// One member of each event, as text.
    static std::vector<std::string> column(const std::vector<Value>& events, std::string_view member);

private:
    void runFrames(const char* command, double seconds);
    void fetchEvents();
    void checkNothingIsMissing();

    Process process;
    bool running = true;
    long frames = 0;

    struct Events {
        std::vector<Value> all;
        std::size_t seen = 0;
    };
    std::map<std::string, Events> eventsByKind;
    std::size_t excusedMissing = 0;
    std::vector<std::string> allowedMissing;
};

}  // namespace vantry
