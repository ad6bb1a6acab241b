#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace vantry {

/// What a running program was playing when the test asked. Sounds go by their file's name, without folder
/// and extension.
class AudioState {
public:
    struct Channel {
        std::string sound;
        float volume = 0;
        float pan = 0;
        bool paused = false;
        bool looping = false;
    };

    explicit AudioState(Value description) : state(std::move(description)) {}

    float musicVolume() const { return state["music"]["volume"].asFloat(); }
    float musicParameter(std::string_view name) const { return state["music"]["parameters"][name].asFloat(); }

    /// Oldest first.
    std::vector<Channel> channels() const;
    /// The newest channel of that sound. Without one the test fails and ends.
    Channel channel(std::string_view sound) const;
    /// The sounds of the channels that are not paused, oldest first.
    std::vector<std::string> playing() const;
    bool isPlaying(std::string_view sound) const;

private:
    Value state;
};

}  // namespace vantry
