/*
 * Reads a program's JSON-like description of its sound channels into plain records and answers
 * questions about them. Every query goes through `channels`, which builds its list anew from the
 * stored state.
 */
#include "support/AudioState.h"

#include <filesystem>
#include <stdexcept>

#include "platform/io/Json.h"

namespace vantry {

std::vector<AudioState::Channel> AudioState::channels() const {
    std::vector<Channel> channels;
    for (const Value& channel : state["channels"].asVector()) {
        // Drops folder and extension: `sfx/door.ogg` becomes `door`.
        channels.push_back({std::filesystem::path(channel["file"].asString()).stem(),
                            channel["volume"].asFloat(), channel["pan"].asFloat(), channel["paused"].asBool(),
                            channel["looping"].asBool()});
    }
    return channels;
}

AudioState::Channel AudioState::channel(std::string_view sound) const {
    const std::vector<Channel> all = channels();
    // The list runs from oldest to newest, so searching backwards finds the newest match.
    const auto newest = std::ranges::find(all.rbegin(), all.rend(), sound, &Channel::sound);
    if (newest != all.rend()) return *newest;
    throw std::runtime_error("No channel plays \"" + std::string(sound) + "\" in " + Json::toText(state));
}

std::vector<std::string> AudioState::playing() const {
    std::vector<std::string> sounds;
    for (const Channel& channel : channels()) {
        if (!channel.paused) sounds.push_back(channel.sound);
    }
    return sounds;
}

// A sound whose channels are all paused does not count as playing.
bool AudioState::isPlaying(std::string_view sound) const {
    return std::ranges::count(playing(), sound) > 0;
}

}  // namespace vantry
