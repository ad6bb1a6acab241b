/*
 * Owns the objects behind the handles and moves the DSP clock, which drives fades and timed stops.
 * While a device listens, time passes as `mix` produces frames; otherwise taking the lock catches
 * up with `Clock`. Both ways end in `advance`, which carries out the stops that have come due.
 * Stopped voices stay in the list, skipped by lookups and visits, until `closeEnded` removes them.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Immortal.h"

namespace vantry::FMOD {
namespace {

template <class Map>
auto* lookUp(Map& objects, Handle handle) {
    const auto found = objects.find(handle.getId());
    return found == objects.end() ? nullptr : &found->second;
}

/// The lower gives way first. A loop is not judged by its volume: many wait silently to be turned up.
float claimToChannel(const Voice& voice) {
    // 2 beats the highest volume that `Channel::setVolume` lets through, 1.
    return voice.clip.looping ? 2 : voice.volume;
}

}  // namespace

Mixer::Access Mixer::lock() {
    static Immortal<Mixer> mixer;
    return Access(*mixer);
}

void Mixer::fillStreams() {
    // Kept between the calls, which come every few milliseconds, for its capacity.
    thread_local std::vector<std::shared_ptr<Stream>> streams;
    // The lock lasts for this statement only. Shared ownership keeps the streams alive while they
    // are filled without it.
    lock()->forEachVoice([](Voice& voice) { streams.push_back(voice.getStream()); });
    for (const auto& stream : streams) stream->fill();
    // Kept references would hold the files of ended voices open until the next call.
    streams.clear();
}

void Mixer::closeEnded() {
    std::vector<Voice> ended;  // outlives the lock
    const Access mixer = lock();
    for (Voice& voice : mixer->voices) {
        if (voice.hasEnded()) ended.push_back(std::move(voice));
    }
    // Asks the moved-from voices once more, so `hasEnded` must not depend on anything that a move
    // takes away.
    std::erase_if(mixer->voices, [](const Voice& voice) { return voice.hasEnded(); });
}

System Mixer::addSystem(Allotment allotment) {
    systems.emplace(++lastId, allotment);
    return System(lastId);
}

ChannelGroup Mixer::addGroup(std::string name) {
    groups.emplace(++lastId, Group{.name = std::move(name)});
    return ChannelGroup(lastId);
}

Sound Mixer::addSound(Clip clip) {
    sounds.emplace(++lastId, std::move(clip));
    return Sound(lastId);
}

void Mixer::removeSound(Sound sound) {
    forEachVoice([&](Voice& voice) {
        if (voice.sound == sound) voice.stop();
    });
    sounds.erase(sound.getId());
}

// The result points into a vector: use it under the same lock, and not after another `play`, which
// may move the voices.
Voice* Mixer::play(System system, Sound sound) {
    const Clip* clip = find(sound);
    const Allotment* allotment = find(system);
    if (!clip || !allotment || allotment->channelCount == 0) return nullptr;
    makeRoomIn(system);
    return &voices.emplace_back(Channel(++lastId), system, sound, *clip);
}

// Stops at most one voice, which is enough because each play adds one. Among equal claims the
// strict comparison picks the oldest: with four channels at volumes 1, 0.5, 0.5 and a loop, the
// second gives way.
void Mixer::makeRoomIn(System system) {
    int busy = 0;
    Voice* weakest = nullptr;
    forEachVoice([&](Voice& voice) {
        if (voice.system != system) return;
        ++busy;
        if (!weakest || claimToChannel(voice) < claimToChannel(*weakest)) weakest = &voice;
    });
    if (weakest && busy >= find(system)->channelCount) weakest->stop();
}

Mixer::Allotment* Mixer::find(System system) {
    return lookUp(systems, system);
}

Mixer::Group* Mixer::find(ChannelGroup group) {
    return lookUp(groups, group);
}

Clip* Mixer::find(Sound sound) {
    return lookUp(sounds, sound);
}

Voice* Mixer::find(Channel channel) {
    const auto found = std::ranges::find(voices, channel, &Voice::channel);
    return found != voices.end() && found->isPlaying() ? &*found : nullptr;
}

void Mixer::stop(ChannelGroup group) {
    forEachVoice([&](Voice& voice) {
        // Without the check for null, the null group would stop all voices that have no group.
        if (group && voice.group == group) voice.stop();
    });
}

Voice::Surroundings Mixer::surroundingsOf(const Voice& voice) {
    const float level = voice.fade.levelAt(clock);
    const Group* group = find(voice.group);
    if (!group) return {level};
    // A voice faded to 0.5 in a group at volume 0.8 with no fade gets 0.4. The voice's own volume
    // is not included.
    return {level * group->volume * group->fade.levelAt(clock), group->paused};
}

void Mixer::mix(std::span<Frame> output) {
    std::ranges::fill(output, Frame{});
    for (std::span<Frame> rest = output; !rest.empty();) {
        const std::span<Frame> block = rest.first(std::min(rest.size(), Voice::blockSize));
        // Levels are taken once per block, at its start, and stops take effect between blocks.
        for (Voice& voice : voices) voice.mixInto(block, surroundingsOf(voice));
        advance(block.size());
        rest = rest.subspan(block.size());
    }
    for (auto& [left, right] : output) {
        // Clamped only after summing, as voices at 0.7 and 0.6 add up to 1.3.
        left = std::clamp(left, -1.0f, 1.0f);
        right = std::clamp(right, -1.0f, 1.0f);
    }
}

/// Catching up whenever someone looks spares the frame loop any work for sounds that nobody hears.
void Mixer::followClock() {
    const DSPClock reading = std::llround(Clock::seconds() * sampleRate);
    // Stored even while listening, so that time already passed by `mix` is not counted again once
    // the device closes.
    const DSPClock previous = std::exchange(lastClockReading, reading);
    if (listening || reading <= previous) return;
    const double seconds = static_cast<double>(reading - previous) / sampleRate;
    for (Voice& voice : voices) voice.skip(seconds, surroundingsOf(voice));
    advance(reading - previous);
}

void Mixer::advance(DSPClock frames) {
    clock += frames;
    forEachVoice([&](Voice& voice) {
        if (voice.fade.stopsBy(clock)) voice.stop();
    });
    for (auto& [id, group] : groups) {
        if (!group.fade.stopsBy(clock)) continue;
        stop(ChannelGroup(id));
        // Otherwise the group would be stopped again on each advance, and later voices in it would
        // stay at the faded level.
        group.fade = {};
    }
}

}  // namespace vantry::FMOD
