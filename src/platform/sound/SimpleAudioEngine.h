#pragma once

#include <map>
#include <string>

#include "platform/sound/SoundSystem.h"

namespace vantry {

/// Plays short sounds by file name, on channels of its own that no pause or stop reaches. Main thread only.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine& instance();

    SimpleAudioEngine();

    /// Looks at the file now, so that its first play does not have to.
    void preloadEffect(const std::string& path);
    void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain);

private:
    FMOD::System system;
    std::map<std::string, FMOD::Sound> effects;
};

}  // namespace vantry
