#pragma once

#include <string_view>

#include "platform/sound/Bank.h"

namespace vantry::FMOD::Studio {

/// What an event instance stands for: its own parameters and volume, and the stem that is playing.
class Performance {
public:
    Performance(Event event, FMOD::System system);

    void start();

    void setVolume(float volume);
    float getVolume() const;
    void setParameter(std::string_view name, float value);
    float getParameter(std::string_view name) const;
    const ValueMap& getParameters() const { return event.parameters; }

private:
    Sound selectedStem() const;
    void followTrack();

    Event event;
    FMOD::System system;
    ChannelGroup group;
    Channel stemChannel;
    bool started = false;
};

}  // namespace vantry::FMOD::Studio
