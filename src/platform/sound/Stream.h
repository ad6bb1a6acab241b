#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <span>

#include "platform/sound/Resampler.h"

namespace vantry::FMOD {

/// A clip on its way from the file to the mixer. One thread fills its ring, another reads it, and neither
/// waits for the other. The ring is a block of the memory pool; a stream that gets none ends at once.
class Stream {
public:
    explicit Stream(Clip clip) : clip(std::move(clip)) {}

    /// Decodes until the ring is full. The file is open from the first call until the clip is decoded.
    void fill();

    /// Takes what is ready, at most the size of `frames`, and returns the count.
    std::size_t read(std::span<Frame> frames);
    bool isOver() const { return decoded && taken == written; }

private:
    struct ReturnToPool {
        void operator()(Frame* ring) const;
    };

    void open();

    Clip clip;
    std::optional<Resampler> source;
    std::unique_ptr<Frame[], ReturnToPool> ring;
    std::atomic<std::size_t> written = 0;
    std::atomic<std::size_t> taken = 0;
    std::atomic<bool> decoded = false;
};

}  // namespace vantry::FMOD
