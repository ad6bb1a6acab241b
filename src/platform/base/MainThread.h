#pragma once

#include <functional>

/// The hand-over from other threads to the one that runs the frames.
namespace vantry::MainThread {

/// Runs `task` on the main thread in the next frame, in the order of posting. Safe from any thread.
void post(std::function<void()> task);

/// Announces work on another thread whose outcome will be posted. Destroy it after posting.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&);
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();
};

/// Runs what has been posted so far. The scheduler does this every frame.
void runPosted();

/// Runs posted tasks until none is left and no work is pending, the work that they start included.
void runUntilIdle();

}  // namespace vantry::MainThread
