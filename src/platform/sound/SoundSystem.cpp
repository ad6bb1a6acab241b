/*
 * Passes calls made on handles to the one shared mixer, which keeps the state behind them; only
 * the debug level lives here. `createStream` turns a path into a sound, and `playSound` turns that
 * into a channel. Group fades and delayed stops are set in the mixer's clock, so callers read
 * `getDSPClock` and add frames to it.
 */
#include "platform/sound/SoundSystem.h"

#include <atomic>

#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/sound/Mixer.h"

namespace vantry::FMOD {
namespace {

std::atomic<DebugLevel> debugLevel = DebugLevel::none;

}  // namespace

void setDebugLevel(DebugLevel level) {
    debugLevel = level;
}

void ChannelGroup::setPaused(bool paused) const {
    Mixer::with(*this, [&](Mixer::Group& group) { group.paused = paused; });
}

void ChannelGroup::stop() const {
    Mixer::lock()->stop(*this);
}

std::vector<Channel> ChannelGroup::getChannels() const {
    std::vector<Channel> channels;
    Mixer::lock()->forEachVoice([&](const Voice& voice) {
        // Without the null check, a null group would match the voices that belong to no group.
        if (*this && voice.group == *this) channels.push_back(voice.channel);
    });
    return channels;
}

DSPClock ChannelGroup::getDSPClock() const {
    return *this ? Mixer::lock()->getClock() : 0;
}

void ChannelGroup::addFadePoint(DSPClock time, float level) const {
    // A fade to silence over one second puts level 1 at the clock's time and level 0 at that time
    // plus 48000.
    Mixer::with(*this, [&](Mixer::Group& group) { group.fade.points[time] = toLevel(level); });
}

void ChannelGroup::stopAt(DSPClock time) const {
    Mixer::with(*this, [&](Mixer::Group& group) { group.fade.stopTime = time; });
}

System System::create(int channelCount) {
    return Mixer::lock()->addSystem({.channelCount = channelCount, .listed = true});
}

bool System::setSoftwareFormat(int rate, SpeakerMode speakers, int rawSpeakerCount) const {
    return *this && rate == sampleRate && speakers == SpeakerMode::stereo && rawSpeakerCount == 0;
}

Sound System::createStream(const std::string& path) const {
    const std::optional<Clip> clip = *this ? Clip::find(path) : std::nullopt;
    return clip ? Mixer::lock()->addSound(*clip) : Sound();
}

ChannelGroup System::createChannelGroup(const std::string& name) const {
    return *this ? Mixer::lock()->addGroup(name) : ChannelGroup();
}

Channel System::playSound(Sound sound) const {
    Channel channel;
    std::string file;
    // The voice is used only while the mixer is locked, so its channel and path are copied out.
    // The lock ends with this `if`, before the logging and journalling.
    if (const auto mixer = Mixer::lock(); const Voice* voice = mixer->play(*this, sound)) {
        channel = voice->channel;
        file = voice->clip.path;
    }
    if (!channel) return {};
    if (debugLevel == DebugLevel::plays) logLine("Playing %s", file.c_str());
    Journal::record("sound", {{"file", file}});
    return channel;
}

void System::update() const {
    if (*this) Mixer::closeEnded();
}

}  // namespace vantry::FMOD
