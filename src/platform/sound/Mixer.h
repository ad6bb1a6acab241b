#pragma once

#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/Voice.h"

namespace vantry::FMOD {

/// Keeps a volume or a level within 0 and 1. NaN is silence.
constexpr float toLevel(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// The objects behind the handles, and their sum. One lock guards it all. The audio callback takes that
/// lock too, so no file is opened, read or closed under it.
class Mixer {
public:
    struct Group {
        std::string name;
        float volume = 1;
        bool paused = false;
        Fade fade;
    };

    struct Allotment {
        int channelCount = 0;
        /// Whether its channels show in the snapshot.
        bool listed = false;
    };

    /// Holds the lock for as long as it lives.
    class Access {
    public:
        explicit Access(Mixer& mixer) : mixer(mixer), lock(mixer.mutex) { mixer.followClock(); }
        Mixer* operator->() const { return &mixer; }

    private:
        Mixer& mixer;
        std::scoped_lock<std::mutex> lock;
    };

    static Access lock();

    /// Applies `use`, under the lock, to what the handle stands for. With nothing there the result is empty.
    template <class AnyHandle, class Use>
    static auto with(AnyHandle handle, Use use) {
        const Access mixer = lock();
        auto* object = mixer->find(handle);
        return object ? use(*object) : decltype(use(*object))();
    }

    /// Decodes ahead for every voice. One thread at a time, and not the audio callback's.
    static void fillStreams();
    /// Drops the voices that have ended, and their files with them.
    static void closeEnded();

    System addSystem(Allotment allotment);
    ChannelGroup addGroup(std::string name);
    Sound addSound(Clip clip);
    void removeSound(Sound sound);
    /// Null when the system or the sound is not there, or the system has no channels.
    Voice* play(System system, Sound sound);

    /// Null for a handle that stands for nothing, or for nothing any more.
    Allotment* find(System system);
    Group* find(ChannelGroup group);
    Clip* find(Sound sound);
    Voice* find(Channel channel);

    /// Visits the voices that are playing, oldest first.
    template <class Visitor>
    void forEachVoice(Visitor visit) {
        for (Voice& voice : voices) {
            if (voice.isPlaying()) visit(voice);
        }
    }
    void stop(ChannelGroup group);
    Voice::Surroundings surroundingsOf(const Voice& voice);

    DSPClock getClock() const { return clock; }
    /// While someone listens, time passes by `mix`. Otherwise it follows `Clock`.
    void setListening(bool listens) { listening = listens; }
    void mix(std::span<Frame> output);

private:
    void followClock();
    void advance(DSPClock frames);
    void makeRoomIn(System system);

    std::mutex mutex;
    Handle::Id lastId = 0;
    std::unordered_map<Handle::Id, Allotment> systems;
    std::unordered_map<Handle::Id, Group> groups;
    std::unordered_map<Handle::Id, Clip> sounds;
    std::vector<Voice> voices;
    DSPClock clock = 0;
    DSPClock lastClockReading = 0;
    bool listening = false;
};

}  // namespace vantry::FMOD
