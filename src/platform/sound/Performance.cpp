/*
 * Plays one event as a single looping stem at a time, chosen by the parameter "track". Starting,
 * or setting a parameter after that, compares the chosen stem with the one playing and cross-fades
 * if they differ. Volume acts on the group that the stems share, so it leaves their fades alone.
 */
#include "platform/sound/Performance.h"

#include "platform/sound/Mixer.h"

namespace vantry::FMOD::Studio {

Performance::Performance(Event event, FMOD::System system)
    : event(std::move(event)), system(system), group(system.createChannelGroup("music")) {}

void Performance::start() {
    started = true;
    followTrack();
}

void Performance::setVolume(float volume) {
    Mixer::with(group, [&](Mixer::Group& stems) { stems.volume = toLevel(volume); });
}

float Performance::getVolume() const {
    return Mixer::with(group, [](const Mixer::Group& stems) { return stems.volume; });
}

void Performance::setParameter(std::string_view name, float value) {
    const auto parameter = event.parameters.find(name);
    if (parameter == event.parameters.end()) return;
    // Before the start the value is only stored; `start` then picks the stem from it.
    parameter->second = value;
    if (started) followTrack();
}

float Performance::getParameter(std::string_view name) const {
    const auto parameter = event.parameters.find(name);
    return parameter == event.parameters.end() ? 0 : parameter->second.asFloat();
}

Sound Performance::selectedStem() const {
    const auto stem = event.stems.find(Value(getParameter("track")).asInt());
    return stem == event.stems.end() ? Sound() : stem->second;
}

void Performance::followTrack() {
    const Sound stem = selectedStem();
    if (stem == stemChannel.getCurrentSound()) return;

    // Locked only now because `getCurrentSound` takes the same non-recursive mutex.
    const auto mixer = Mixer::lock();
    const DSPClock now = mixer->getClock();
    const DSPClock end = now + event.crossFade;
    if (Voice* leaving = mixer->find(stemChannel)) {
        // Fades from the present level, so a stem caught halfway through its fade-in leaves from
        // 0.5 without a jump.
        leaving->fade = {.points = {{end, 0}, {now, leaving->fade.levelAt(now)}}, .stopTime = end};
    }
    // Stays null when there is no stem to play, which makes that change a fade to silence.
    stemChannel = {};
    if (Voice* coming = mixer->play(system, stem)) {
        coming->group = group;
        coming->fade.points = {{end, 1}, {now, 0}};  // when the two coincide, the first counts
        stemChannel = coming->channel;
    }
}

}  // namespace vantry::FMOD::Studio
