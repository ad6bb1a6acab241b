/*
 * Checks how waits on a child process fail: with a message naming what was awaited and from which
 * command, soon after the deadline, and with the child ended. Each test starts a child that cannot
 * satisfy the wait, passes the wait through `failureOf`, then calls `finish` again to learn how
 * the child died.
 */
#include "support/Process.h"

#include <chrono>
#include <stdexcept>

#include "support/Matchers.h"

namespace vantry {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The failure of a wait that is given half a second, and how long it took.
template <class Wait>
std::pair<std::string, Clock::duration> failureOf(Wait wait) {
    const auto start = Clock::now();
    try {
        wait();
    } catch (const std::runtime_error& failure) {
        return {failure.what(), Clock::now() - start};
    }
    // Returning normally records a failure and yields an empty message, so the caller's text
    // checks fail as well.
    ADD_FAILURE() << "The wait did not fail";
    return {};
}

TEST(Process, ASilentChildFailsTheWaitInTimeAndIsEnded) {
    // `half` has no newline, so it never makes a line, yet the message must show it. `exec` puts
    // `sleep` in the shell's place, leaving one process to signal.
    Process child({"sh", "-c", "echo ready; printf half; exec sleep 60"});
    EXPECT_EQ(child.readLine("the first line"), "ready");
    const auto [message, took] = failureOf([&] { child.readLine("the greeting", 0.5s); });
    EXPECT_THAT(message, AllOf(HasSubstr("for the greeting from `sh -c"), HasSubstr("SIGTERM again"),
                               HasSubstr("ready\nhalf")));
    EXPECT_LT(took, 3s);
    EXPECT_EQ(child.finish(), 128 + SIGTERM);
}

TEST(Process, AChildThatOutlivesItsDeadlinesIsKilled) {
    // It ignores both the end of its input and the request to quit.
    Process child({"sh", "-c", "trap '' TERM; echo ready; exec sleep 60"});
    EXPECT_EQ(child.readLine("the first line"), "ready");
    const auto [message, took] = failureOf([&] { child.terminate(SIGTERM, 0.5s); });
    EXPECT_THAT(message, AllOf(HasSubstr("for its exit at SIGTERM"), HasSubstr("killed it")));
    EXPECT_LT(took, 5s);
    EXPECT_EQ(child.finish(), 128 + SIGKILL);
}

TEST(Process, AChildThatDoesNotExitAtTheEndOfItsInputIsEnded) {
    Process child({"sleep", "60"});
    const auto [message, took] = failureOf([&] { child.finish(0.5s); });
    EXPECT_THAT(message, HasSubstr("for its exit once its input had ended from `sleep 60`"));
    EXPECT_LT(took, 3s);
    EXPECT_EQ(child.finish(), 128 + SIGTERM);
}

}  // namespace
}  // namespace vantry
