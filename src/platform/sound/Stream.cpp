/*
 * Decodes a clip ahead of time into a ring of frames for the mixer to empty. `fill` takes a ring
 * from the shared pool on its first call and advances `written`; `read` advances `taken`. Both
 * counters only grow: their remainder by `ringSize` gives the slot, and their difference is what
 * is ready.
 */
#include "platform/sound/Stream.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/sound/SoundSystem.h"

namespace vantry::FMOD {
namespace {

/// A third of a second: how long a file may keep us waiting before it is heard.
constexpr std::size_t ringSize = 16384;

/// Hands out the memory pool, a ring at a time.
class RingPool {
public:
    void add(std::span<std::byte> memory) {
        constexpr std::size_t ringBytes = ringSize * sizeof(Frame);
        void* start = memory.data();
        std::size_t space = memory.size();
        if (!std::align(alignof(Frame), ringBytes, start, space)) return;
        // A remainder smaller than a ring stays unused. Going backwards leaves the lowest ring on
        // top, to be taken first.
        for (std::size_t i = space / ringBytes; i-- > 0;) give(static_cast<Frame*>(start) + i * ringSize);
    }

    Frame* take() {
        const std::scoped_lock lock(mutex);
        if (freeRings.empty()) return nullptr;
        Frame* ring = freeRings.back();
        freeRings.pop_back();
        return ring;
    }

    void give(Frame* ring) {
        const std::scoped_lock lock(mutex);
        freeRings.push_back(ring);
    }

private:
    std::mutex mutex;
    std::vector<Frame*> freeRings;
};

RingPool& ringPool() {
    static Immortal<RingPool> pool;
    return *pool;
}

}  // namespace

void useMemoryPool(std::span<std::byte> pool) {
    ringPool().add(pool);
}

void Stream::ReturnToPool::operator()(Frame* ring) const {
    ringPool().give(ring);
}

void Stream::open() {
    ring.reset(ringPool().take());
    if (verify(ring != nullptr, "The sound memory pool is used up")) source.emplace(clip);
}

void Stream::fill() {
    if (decoded) return;
    if (!source) open();
    std::size_t position = written;
    // With `taken` at 10000 and `written` at 20000 the limit is 26384, so up to 6384 frames are
    // decoded, starting at slot 3616.
    for (const std::size_t limit = taken + ringSize; source && position < limit;) {
        if (const std::optional<Frame> frame = source->read()) {
            ring[position++ % ringSize] = *frame;
        } else {
            source.reset();
        }
    }
    // Published after the frames are in place and before `decoded`, so that a reader who sees
    // `decoded` also sees the final count.
    written = position;
    decoded = !source;
}

std::size_t Stream::read(std::span<Frame> frames) {
    const std::size_t start = taken;
    const std::size_t count = std::min(frames.size(), written - start);
    for (std::size_t i = 0; i < count; ++i) frames[i] = ring[(start + i) % ringSize];
    // Moved on only after the copy, or `fill` could overwrite slots that are still being read.
    taken = start + count;
    return count;
}

}  // namespace vantry::FMOD
