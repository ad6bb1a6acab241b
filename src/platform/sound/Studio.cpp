/*
 * Keeps the state behind the event handles in three tables and works on an entry under its table's
 * lock. A system loads banks, `getEvent` copies an event from them into a description, and
 * `createInstance` turns that into a performance on the same system's channels. Locks nest in that
 * order, systems, descriptions, performances, and must not be taken the other way round.
 */
#include "platform/sound/Studio.h"

#include <deque>
#include <mutex>

#include "platform/base/Immortal.h"
#include "platform/base/Journal.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Performance.h"

namespace vantry::FMOD::Studio {
namespace {

/// Objects that are never released, numbered from 1. Their lock comes before the mixer's.
template <class T>
class Table {
public:
    static Table& instance() {
        static Immortal<Table> table;
        return *table;
    }

    Handle::Id add(T object) {
        const std::scoped_lock lock(mutex);
        objects.push_back(std::move(object));
        return objects.size();
    }

    Handle::Id newest() {
        const std::scoped_lock lock(mutex);
        return objects.size();
    }

    // Runs `use` under the lock, so `use` must not touch the same table again. Id 0, or an id
    // beyond the last, gives a default `Outcome` without calling it: a null handle, or 0 for a
    // number.
    template <class Use, class Outcome = std::invoke_result_t<Use, T&>>
    Outcome with(Handle::Id id, Use use) {
        const std::scoped_lock lock(mutex);
        return id > 0 && id <= objects.size() ? use(objects[id - 1]) : Outcome();
    }

private:
    std::mutex mutex;
    std::deque<T> objects;
};

struct SystemState {
    FMOD::System channels;
    Banks banks;
};

struct Description {
    FMOD::System channels;
    Event event;
};

// These name functions, not tables: `systems()` makes its table on the first call.
constexpr auto systems = Table<SystemState>::instance;
constexpr auto descriptions = Table<Description>::instance;
constexpr auto performances = Table<Performance>::instance;

}  // namespace

void EventInstance::start() const {
    performances().with(id, [](Performance& performance) { performance.start(); });
}

void EventInstance::setVolume(float volume) const {
    performances().with(id, [&](Performance& performance) { performance.setVolume(volume); });
}

float EventInstance::getVolume() const {
    return performances().with(id, [](Performance& performance) { return performance.getVolume(); });
}

void EventInstance::setParameter(std::string_view name, float value) const {
    performances().with(id, [&](Performance& performance) { performance.setParameter(name, value); });
}

float EventInstance::getParameter(std::string_view name) const {
    return performances().with(id, [&](Performance& performance) { return performance.getParameter(name); });
}

EventInstance EventDescription::createInstance() const {
    return descriptions().with(id, [](const Description& description) {
        return EventInstance(performances().add({description.event, description.channels}));
    });
}

System System::create(unsigned callersVersion) {
    if (callersVersion != headerVersion) return {};
    // The mixer's lock is let go at the end of this statement, before the table's lock is taken,
    // which keeps the lock order.
    const FMOD::System channels = Mixer::lock()->addSystem({});
    return System(systems().add({channels}));
}

FMOD::System System::getLowLevelSystem() const {
    return systems().with(id, [](const SystemState& system) { return system.channels; });
}

void System::initialize(int channelCount) const {
    Mixer::with(getLowLevelSystem(),
                [&](Mixer::Allotment& allotment) { allotment.channelCount = channelCount; });
}

Result System::loadBankFile(const std::string& path) const {
    // The default `Result` is `ok`, so without this check a null system would report success.
    if (!*this) return Result::fileNotFound;
    return systems().with(id, [&](SystemState& system) { return system.banks.load(path); });
}

EventDescription System::getEvent(std::string_view path) const {
    return systems().with(id, [&](const SystemState& system) {
        const Event* event = system.banks.find(path);
        if (!event) reportMissing(std::string(path));
        // Each successful lookup adds a description with its own copy of the event, so asking
        // twice for one path gives two different handles.
        return EventDescription(event ? descriptions().add({system.channels, *event}) : 0);
    });
}

void System::update() const {
    if (*this) Mixer::closeEnded();
}

Value snapshot() {
    // Stays valid for the two separate lookups below because entries are never removed. It is 0
    // before the first instance, and the volume then reads as 0.
    const Handle::Id newest = performances().newest();
    const auto parametersOf = [](const Performance& performance) { return performance.getParameters(); };
    return ValueMap{{"volume", EventInstance(newest).getVolume()},
                    {"parameters", performances().with(newest, parametersOf)}};
}

}  // namespace vantry::FMOD::Studio
