#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/sound/Frame.h"

struct sf_private_tag;

namespace vantry::FMOD {

/// All that is kept of a sound while it is not playing.
struct Clip {
    std::string path;
    double seconds = 0;
    bool looping = false;
    float pitch = 1;

    /// Finds the file and reads its header. Reports one that is missing or not a sound.
    static std::optional<Clip> find(const std::string& name);
};

/// An open mono or stereo sound file and its decoder. A file that cannot be opened reads as empty.
class SoundFile {
public:
    explicit SoundFile(const std::string& path);

    int getSampleRate() const { return rate; }
    double getSeconds() const { return seconds; }

    /// None at the end of the file, or of its readable part.
    std::optional<Frame> read();
    void rewind();

private:
    struct Close {
        void operator()(sf_private_tag* file) const;
    };

    std::unique_ptr<sf_private_tag, Close> file;
    int rate = 1;
    int channels = 1;
    double seconds = 0;
    std::array<float, 1024> samples{};
    std::size_t next = 0;
    std::size_t end = 0;
};

}  // namespace vantry::FMOD
