#pragma once

#include <malloc.h>

namespace vantry {

/// Call before any thread starts. Images are decoded on short-lived threads; with a heap for each of those,
/// the memory of old pages would pile up in dozens of heaps instead of serving the next page.
inline void shareOneHeapBetweenThreads() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace vantry
