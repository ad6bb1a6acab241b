#pragma once

#include <map>
#include <string>

#include "platform/base/Value.h"
#include "platform/sound/SoundSystem.h"
#include "platform/sound/Studio.h"

namespace vantry::FMOD::Studio {

/// An event as its bank describes it.
struct Event {
    ValueMap parameters;
    /// A looping sound for each value of "track".
    std::map<int, Sound> stems;
    DSPClock crossFade = 0;
};

/// What the loaded banks hold between them.
class Banks {
public:
    Result load(const std::string& name);
    const Event* find(std::string_view path) const;

private:
    std::map<std::string, Event> events;
    ValueMap idsByPath;
};

}  // namespace vantry::FMOD::Studio
