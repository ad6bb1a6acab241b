#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace vantry {

/// The build's folder, which holds the test programs and the programs that they start.
std::filesystem::path buildFolder();

/// A child process that is spoken to line by line. Still running at the end of the test, it is terminated.
class Process {
public:
    /// `command` may start with "env" and variables, as in a shell.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void writeLine(const std::string& line) const;
    /// None once the process has closed its output.
    std::optional<std::string> readLine();

    /// Ends its input and waits for it: the exit status, or 128 plus the signal that killed it.
    int finish();
    /// Sends a signal and waits. The default asks it to quit, as the desktop does.
    int terminate(int signal = SIGTERM);

    /// What it has written to stderr.
    std::string log() const { return scratch.read("log"); }

private:
    TempFolder scratch;
    int id = 0;
    int channel = -1;
    std::string unread;
    std::optional<int> status;
};

}  // namespace vantry
