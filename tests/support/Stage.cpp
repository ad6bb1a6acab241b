/*
 * Sets up the process-wide clock, random seed, journal and director for one test, and takes the
 * director and the journal's observer down again afterwards. Time moves when runFrames advances
 * the simulated clock and steps the director; touches are dispatched at once and take no time.
 * Because that state is shared, two stages must not overlap.
 */
#include "support/Stage.h"

#include <ostream>

#include "platform/base/Clock.h"
#include "platform/base/Journal.h"
#include "platform/base/Random.h"

namespace vantry {

Stage::Stage(Size screen) {
    Clock::simulate();
    seedRandom(1);
    // The observer holds this object's address, so the destructor has to remove it.
    Journal::setObserver([this](const Value& entry) { entries.push_back(entry); });
    Director& director = Director::instance();
    director.getView().setFrameSize(screen);
    director.runWithScene(Scene::create());
    director.step(0);
}

Stage::~Stage() {
    // The director ends first, so entries journalled during its shutdown still find the observer
    // and a living vector.
    Director::instance().end();
    Journal::setObserver({});
}

void Stage::runFrames(int count) const {
    for (int i = 0; i < count; ++i) {
        // The clock goes first, so code run by the step already sees the new frame's time.
        Clock::advance(1.0 / 60);
        Director::instance().step(frame);
    }
}

void Stage::wait(double seconds) const {
    runFrames(static_cast<int>(std::lround(60 * seconds)));
}

void Stage::down(Vec2 point, int id) const {
    EventDispatcher::instance().dispatch(TouchPhase::began, {id, point});
}

void Stage::move(Vec2 point, int id) const {
    EventDispatcher::instance().dispatch(TouchPhase::moved, {id, point});
}

void Stage::up(Vec2 point, int id) const {
    EventDispatcher::instance().dispatch(TouchPhase::ended, {id, point});
}

void Stage::cancel(Vec2 point, int id) const {
    EventDispatcher::instance().dispatch(TouchPhase::cancelled, {id, point});
}

void Stage::tap(Vec2 point) const {
    down(point);
    up(point);
}

std::vector<Value> Stage::journal(std::string_view kind) const {
    std::vector<Value> matching = entries;
    // Filters a copy; asking again returns the earlier entries too.
    std::erase_if(matching, [kind](const Value& entry) { return entry["kind"].asString() != kind; });
    return matching;
}

std::ostream& operator<<(std::ostream& stream, Vec2 point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, Size size) {
    return stream << size.width << 'x' << size.height;
}

std::ostream& operator<<(std::ostream& stream, const Rect& box) {
    return stream << box.size << " at " << box.origin;
}

}  // namespace vantry
