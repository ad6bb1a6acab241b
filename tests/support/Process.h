#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace vantry {

/// The build's folder, which holds the test programs and the programs that they start.
std::filesystem::path buildFolder();

/// A child process that is spoken to line by line. Still running at the end of the test, it is terminated.
///
/// Every wait on it has a deadline. A child that outlives one is ended (asked again, then killed), and the
/// wait throws an error that names what was awaited and shows what the child had written, so that a hung
/// child fails its test with a reason instead of stalling the whole run.
class Process {
public:
    using Seconds = std::chrono::duration<double>;
    /// Far longer than any one step of a test takes under a sanitizer on a busy machine, and far shorter than
    /// a test's own time-out.
    static constexpr Seconds patience{120};

    /// `command` may start with "env" and variables, as in a shell.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void writeLine(const std::string& line) const;
    /// The next line; none once the process has closed its output. `awaited` says what the line is for.
    std::optional<std::string> readLine(std::string_view awaited = "a line", Seconds deadline = patience);

    /// Ends its input and waits for it: the exit status, or 128 plus the signal that killed it.
    int finish(Seconds deadline = patience);
    /// Sends a signal and waits. The default asks it to quit, as the desktop does.
    int terminate(int signal = SIGTERM, Seconds deadline = patience);

    /// What it has written to stderr.
    std::string log() const { return scratch.read("log"); }

private:
    /// Waits for the child to exit, and records its status. False if it is still running at the deadline.
    bool reap(Seconds deadline);
    /// Ends a child that outlived a deadline with `signal`, and throws.
    [[noreturn]] void giveUp(const std::string& awaited, Seconds waited, int signal);

    TempFolder scratch;
    std::string name;
    int id = 0;
    /// Readable once the child has exited.
    int exits = -1;
    int channel = -1;
    std::string unread;
    /// The end of what it has written to stdout, for the message of a wait that failed.
    std::string written;
    std::optional<int> status;
};

}  // namespace vantry
