/*
 * Carries out the control channel's commands and returns a map for each reply it builds itself.
 * run() looks the name up in a table, checks the arguments against that entry's type letters and
 * only then calls the handler, so handlers read arguments without checking their kind. Time passes
 * only in the commands that run frames. Journal entries gather through an observer until they are
 * asked for, with a mutex guarding the list.
 */
#include "platform/desktop/Commands.h"

#include "platform/base/Clock.h"
#include "platform/base/Journal.h"
#include "platform/base/MainThread.h"
#include "platform/desktop/SceneDescription.h"
#include "platform/io/FileUtils.h"
#include "platform/plugins/Push.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/sound/SoundOutput.h"

namespace vantry {
namespace {

constexpr int framesPerSecond = 60;
// In seconds. It bounds one command to 24 * 60 * 60 * 60 = 5184000 frames.
constexpr double longestWait = 24 * 60 * 60;

// Success is a map without "error", so an empty one is enough.
Value done() {
    return ValueMap{};
}

Value error(std::string what) {
    return ValueMap{{"error", std::move(what)}};
}

}  // namespace

// A row of the command table. A new command needs its name, its type letters, the wording for the
// error message and a handler.
struct Commands::Entry {
    std::string_view name;
    /// A letter for each argument: 'n' a number, 's' a string, 'i' a whole number that may be left out.
    std::string_view types;
    std::string_view usage;
    Value (Commands::*run)(const Value& command);

    bool accepts(const Value& command) const {
        for (std::size_t i = 0; i < types.size(); ++i) {
            // Index 0 is the name, so argument i sits at i + 1. A missing argument reads as null,
            // which 'n' and 's' refuse and 'i' accepts: ["down", 10, 20] passes without its id.
            if (!isOfType(command[i + 1], types[i])) return false;
        }
        // Surplus arguments are refused too: "down" has three letters, so its array may hold at
        // most four elements.
        return command.asVector().size() <= types.size() + 1;
    }

    static bool isOfType(const Value& argument, char type) {
        if (type == 's') return argument.isString();
        if (type == 'i') return argument.isNull() || argument.getType() == Value::Type::integer;
        // Tested as a float because touches and tilts are narrowed to one: 1e300 is finite as a
        // double but is refused here.
        return argument.isNumber() && std::isfinite(argument.asFloat());
    }
};

const Commands::Entry Commands::table[] = {
    {"wait", "n", "seconds", &Commands::runFrames<false>},
    {"play", "n", "seconds", &Commands::runFrames<true>},
    {"down", "nni", "x, y and optionally an id", &Commands::touch<TouchPhase::began>},
    {"move", "nni", "x, y and optionally an id", &Commands::touch<TouchPhase::moved>},
    {"up", "nni", "x, y and optionally an id", &Commands::touch<TouchPhase::ended>},
    {"cancel", "nni", "x, y and optionally an id", &Commands::touch<TouchPhase::cancelled>},
    {"tilt", "nnn", "x, y and z", &Commands::tilt},
    {"background", "", "nothing", &Commands::background},
    {"foreground", "", "nothing", &Commands::foreground},
    {"push", "ss", "a message and its extra data, as texts", &Commands::push},
    {"answer", "s", "a button", &Commands::answer},
    {"sync", "", "nothing", &Commands::sync},
    {"shot", "s", "a path", &Commands::shot},
    {"tree", "", "nothing", &Commands::tree},
    {"audio", "", "nothing", &Commands::audio},
    {"events", "", "nothing", &Commands::events},
};

Commands::Commands(Handset& handset) : handset(handset) {
    // The lock lets entries arrive from a thread other than the one that runs commands.
    Journal::setObserver([this](const Value& entry) {
        const std::scoped_lock lock(journalMutex);
        journal.push_back(entry);
    });
}

Commands::~Commands() {
    // The observer holds `this`, so it must be gone before the journal and its mutex are
    // destroyed.
    Journal::setObserver({});
}

Value Commands::run(const Value& command) {
    // A command that is not an array also ends here, since its element 0 reads as null.
    if (!command[0].isString()) return error("a command is a JSON array that starts with its name");
    const std::string name = command[0].asString();
    for (const Entry& entry : table) {
        if (entry.name != name) continue;
        return entry.accepts(command) ? (this->*entry.run)(command)
                                      : error(name + " takes " + std::string(entry.usage));
    }
    return error("there is no command " + name);
}

template <bool drawing>
Value Commands::runFrames(const Value& command) {
    const double seconds = command[1].asDouble();
    if (seconds < 0 || seconds > longestWait) return error("the time must lie between 0 and a day");
    // Rounded to whole frames: 0.5 seconds is 30 frames, 0.01 is 1 and 0.005 is none.
    for (long frames = std::lround(framesPerSecond * seconds); frames > 0; --frames) {
        // The clock moves before the step, so the frame's code already sees the new time.
        Clock::advance(1.0 / framesPerSecond);
        Director::instance().step(1.0f / framesPerSecond);
        // "play" differs from "wait" in this alone.
        if (drawing) drawFrame();
    }
    return done();
}

template <TouchPhase phase>
Value Commands::touch(const Value& command) {
    // An id left out reads as 0, so a script with a single finger needs none. In the background
    // the touch is dropped, yet the reply is still a success.
    const Finger finger{command[3].asInt(), {command[1].asFloat(), command[2].asFloat()}};
    if (handset.isInForeground()) EventDispatcher::instance().dispatch(phase, finger);
    return done();
}

Value Commands::tilt(const Value& command) {
    // Just stored; the functions that Handset provides to the Java layer read it when the program
    // asks.
    handset.tilt = {command[1].asFloat(), command[2].asFloat(), command[3].asFloat()};
    return done();
}

Value Commands::background(const Value&) {
    handset.enterBackground();
    return done();
}

Value Commands::foreground(const Value&) {
    handset.enterForeground();
    return done();
}

Value Commands::push(const Value& command) {
    Push::deliver(handset.isInForeground(), command[1].asString(), command[2].asString());
    return done();
}

Value Commands::answer(const Value& command) {
    using enum Java::AlertButton;
    const std::map<std::string, Java::AlertButton> buttons{
        {"positive", positive}, {"negative", negative}, {"neutral", neutral}};
    const auto button = buttons.find(command[1].asString());
    if (button == buttons.end()) return error("the buttons are positive, negative and neutral");
    // Alerts::answer() takes the front of its queue, so an empty queue has to be caught here.
    if (handset.alerts.isEmpty()) return error("there is no alert");
    handset.alerts.answer(button->second);
    // Work already posted to the main thread, including any that the answer caused, runs before
    // the reply.
    MainThread::runPosted();
    return done();
}

Value Commands::sync(const Value&) {
    MainThread::runUntilIdle();
    return done();
}

Value Commands::shot(const Value& command) {
    const std::string path = command[1].asString();
    // Draws the current state afresh without advancing the clock, so a shot does not disturb the
    // timing of later frames.
    return FileUtils::write(path, drawFrame().readPixels().encodePng()) ? done()
                                                                        : error("cannot write " + path);
}

Value Commands::tree(const Value&) {
    const Director& director = Director::instance();
    const Scene* scene = director.getRunningScene();
    ValueMap state{{"transition", director.isInTransition()}};
    // The key is present even with no running scene; its value is then null.
    state["scene"] = scene ? describeTree(*scene) : Value();
    return state;
}

Value Commands::audio(const Value&) {
    return SoundOutput::snapshot();
}

Value Commands::events(const Value&) {
    const std::scoped_lock lock(journalMutex);
    // Taking the list and emptying it under one lock means that an event is reported once and none
    // is lost in between.
    return ValueMap{{"events", std::exchange(journal, {})}};
}

Surface& Commands::drawFrame() {
    // The surface takes the view's frame size when it is made and is reused for later frames.
    if (!screen) screen.emplace(Director::instance().getView().getFrameSize(), PixelFormat::rgba8888);
    handset.draw(*screen);
    Renderer::instance().finish();
    return *screen;
}

}  // namespace vantry
