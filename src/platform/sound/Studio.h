#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/sound/SoundSystem.h"

/// Music: events that banks describe (docs/formats/bank.md) and parameters steer.
namespace vantry::FMOD::Studio {

enum class Result { ok = 0, fileNotFound = 1, badFormat = 2 };

/// One performance of an event. It loops the stem that its parameter "track" selects.
class EventInstance : public Handle {
public:
    using Handle::Handle;

    void start() const;

    void setVolume(float volume) const;
    float getVolume() const;

    /// A name that the event lacks changes nothing and reads as 0.
    void setParameter(std::string_view name, float value) const;
    float getParameter(std::string_view name) const;
};

/// An event of a loaded bank.
class EventDescription : public Handle {
public:
    using Handle::Handle;

    EventInstance createInstance() const;
};

/// The loaded banks, and a fixed number of channels for their stems.
class System : public Handle {
public:
    using Handle::Handle;

    /// Null for a caller that was built against another `headerVersion`.
    static System create(unsigned callersVersion);
    /// The system whose channels play the stems.
    FMOD::System getLowLevelSystem() const;
    /// Gives it those channels. Nothing plays before.
    void initialize(int channelCount) const;

    /// The file is found through `FileUtils`. A bank that fails is reported and adds nothing.
    Result loadBankFile(const std::string& path) const;
    /// Null unless one loaded bank names the path and one holds its event.
    EventDescription getEvent(std::string_view path) const;

    /// Closes the files of the stems that have faded out.
    void update() const;
};

/// `{"volume", "parameters"}` of the newest event instance.
Value snapshot();

}  // namespace vantry::FMOD::Studio
