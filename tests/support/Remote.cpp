/*
 * Drives another program by writing a JSON command as a line and reading one line in answer.
 * Nearly all calls end in send, which throws when the program dies or answers with an error.
 * Frames are counted here as they are asked for, and events are fetched into a store by kind, from
 * which history and events read. At the end, quit checks for missing things while the program
 * still answers, then closes its input and checks its status.
 */
#include "support/Remote.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/io/Json.h"

namespace vantry {
namespace {

std::vector<std::string> withControl(std::vector<std::string> command) {
    command.push_back("--control");
    return command;
}

long framesIn(double seconds) {
    // Rounds to whole frames at 60 a second, so the 1/60 s that waitFrames(1) passes is one frame
    // even if the product falls just short of 1.
    return std::lround(60 * seconds);
}

/// Running frames takes real time, and a heavy page under a sanitizer may take ten times its own.
Process::Seconds deadlineFor(double seconds) {
    // Three seconds of frames get 120 + 30 = 150 seconds.
    return Process::patience + 10 * Process::Seconds(seconds);
}

std::vector<std::string> soundNames(const std::vector<Value>& events) {
    std::vector<std::string> names = Remote::column(events, "file");
    for (std::string& name : names) name = std::filesystem::path(name).stem();
    return names;
}

}  // namespace

Remote::Remote(std::vector<std::string> command) : process(withControl(std::move(command))) {}

Remote::~Remote() {
    try {
        quit();
    } catch (const std::runtime_error& death) {
        ADD_FAILURE() << death.what();
    }
}

Value Remote::send(const ValueVector& command, Process::Seconds deadline) {
    const std::string line = Json::toText(command);
    process.writeLine(line);
    const auto reply = process.readLine("the answer to " + line, deadline);
    if (!reply) {
        // Cleared before anything throws, so that the destructor's quit returns at once instead of
        // talking to a program that has gone.
        running = false;
        const std::string status = std::to_string(process.finish());
        throw std::runtime_error("The program ended with status " + status + " at " + line + ":\n" + log());
    }
    Value answer = Json::parse(*reply);
    if (!answer.isMap() || !answer["error"].isNull()) throw std::runtime_error(line + " answered " + *reply);
    return answer;
}

void Remote::quit() {
    if (!running) return;
    // Has to come before running is cleared, as fetchEvents asks nothing of a program that is not
    // running.
    checkNothingIsMissing();
    running = false;
    // A sanitizer's report, leaks included, shows in the status.
    EXPECT_EQ(process.finish(), 0) << log();
}

void Remote::runFrames(const char* command, double seconds) {
    send({command, seconds}, deadlineFor(seconds));
    frames += framesIn(seconds);
}

void Remote::tap(Vec2 point) {
    down(point);
    up(point);
}

void Remote::hold(Vec2 point, double seconds) {
    down(point);
    wait(seconds);
    up(point);
}

void Remote::slide(Vec2 from, Vec2 to, double seconds, int finger) {
    // At least one step, so that a slide of zero seconds still arrives, taking one frame.
    const long steps = std::max(framesIn(seconds), 1L);
    for (long step = 1; step <= steps; ++step) {
        waitFrames(1);
        // For 0.1 s there are 6 steps: the first move goes a sixth of the way, the last lands on
        // `to`.
        move(lerp(from, to, static_cast<float>(step) / steps), finger);
    }
}

void Remote::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    slide(from, to, seconds);
    up(to);
}

void Remote::dragBy(std::string_view path, Vec2 offset, double seconds) {
    const Vec2 from = pointOn(path);
    drag(from, from + offset, seconds);
}

NodeState Remote::scene() {
    return NodeState(send({"tree"})["scene"]);
}

Vec2 Remote::pointOn(std::string_view path) {
    // Both boxes come from one snapshot, so the node and the screen belong to the same moment.
    const NodeState all = scene();
    const Rect box = all.node(path).box();
    // Cuts the node's box to the screen: one from x -50 to 30 becomes 0 to 30, and the point is at
    // 15 rather than at -10, where no finger could reach.
    const Vec2 low{std::max(box.minX(), 0.0f), std::max(box.minY(), 0.0f)};
    const Vec2 high{std::min(box.maxX(), all.box().maxX()), std::min(box.maxY(), all.box().maxY())};
    // The cut box turns inside out when the two don't overlap.
    if (low.x > high.x || low.y > high.y) throw std::runtime_error(std::string(path) + " is off the screen");
    return lerp(low, high, 0.5f);
}

Shot Remote::shot() {
    const TempFolder folder;
    send({"shot", (folder.path() / "shot.png").string()});
    // Shot decodes the bytes in its constructor and has no need of the file afterwards.
    return Shot(folder.read("shot.png"), screen());
}

void Remote::fetchEvents() {
    // What was fetched before the program ended can still be asked for.
    if (!running) return;
    const Value answer = send({"events"});
    for (const Value& event : answer["events"].asVector())
        eventsByKind[event["kind"].asString()].all.push_back(event);
}

std::vector<Value> Remote::history(std::string_view kind) {
    fetchEvents();
    return eventsByKind[std::string(kind)].all;
}

std::vector<Value> Remote::events(std::string_view kind) {
    const std::vector<Value> all = history(kind);
    // With 5 events of which 3 were seen, this returns the last 2 and sets seen to 5. The exchange
    // hands back the old count while storing the new one.
    return {all.begin() + std::exchange(eventsByKind[std::string(kind)].seen, all.size()), all.end()};
}

void Remote::forgetEvents() {
    fetchEvents();
    for (auto& [kind, events] : eventsByKind) events.seen = events.all.size();
}

std::vector<std::string> Remote::soundsPlayed() {
    return soundNames(events("sound"));
}

std::vector<std::string> Remote::allSoundsPlayed() {
    return soundNames(history("sound"));
}

std::vector<std::string> Remote::missing() {
    std::vector<std::string> all = column(history("missing"), "what");
    // A count is enough, since history only grows at its end. Going through history also leaves
    // `events("missing")` as it was.
    excusedMissing = all.size();
    return all;
}

void Remote::checkNothingIsMissing() {
    const std::vector<std::string> all = column(history("missing"), "what");
    for (const std::string& what : std::span(all).subspan(excusedMissing)) {
        // A part excuses by occurring anywhere in the description.
        const auto excuses = [&](const std::string& part) { return what.find(part) != what.npos; };
        if (std::ranges::none_of(allowedMissing, excuses)) ADD_FAILURE() << "Missing: " << what;
    }
}

std::vector<std::string> Remote::column(const std::vector<Value>& events, std::string_view member) {
    std::vector<std::string> texts;
    for (const Value& event : events) texts.push_back(event[member].asString());
    return texts;
}

}  // namespace vantry
