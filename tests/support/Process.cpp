/*
 * Starts a child with one socket as both its stdin and stdout and a log file as its stderr, then
 * exchanges lines with it and collects its exit status. Waits go through readable, which polls
 * either the socket or a descriptor for the child's exit. Once reap has stored the status, finish
 * and terminate return it without touching the process again. A wait that runs out ends in giveUp,
 * which stops the child and throws.
 */
#include "support/Process.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantry {
namespace {

using Clock = std::chrono::steady_clock;

/// After a deadline, how long a child has to end at the signal sent again before it is killed.
constexpr Process::Seconds lastChance{2};
/// How much of what the child wrote a failure shows.
constexpr std::size_t shown = 3000;

/// Whether the descriptor is readable by the deadline.
bool readable(int descriptor, Process::Seconds deadline) {
    const auto end = Clock::now() + std::chrono::ceil<Clock::duration>(deadline);
    pollfd entry{.fd = descriptor, .events = POLLIN, .revents = 0};
    for (;;) {
        // Rounding up keeps a last fraction of a millisecond from becoming zero and ending the
        // wait early. The floor of 0 matters because poll takes a negative time-out as forever.
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        const int ready = poll(&entry, 1, static_cast<int>(std::max<long>(rest, 0)));
        // A hang-up counts as ready too, so a closed socket wakes the reader, which then finds the
        // end of the stream.
        if (ready >= 0) return ready > 0;
        // An interrupted poll goes round again with what is left until the same end, so signals
        // don't lengthen the wait.
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "poll");
    }
}

std::string tail(std::string text) {
    return text.size() <= shown ? text : "…" + text.substr(text.size() - shown);
}

}  // namespace

std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Process::Process(const std::vector<std::string>& command) {
    for (const std::string& word : command) name += (name.empty() ? "" : " ") + word;

    // Unlike a pipe, a socket can be written to without a signal after the child has died.
    int ends[2];
    // Close-on-exec keeps both original ends out of the child; the copies that dup2 makes on stdin
    // and stdout don't inherit the flag.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    channel = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    // The log is created here by the write, since the flags for opening it don't include O_CREAT.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, scratch.write("log", "").c_str(),
                                     O_WRONLY | O_APPEND, 0);

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const int error = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While the parent held this end open, reading the channel would never report the end of the
    // child's output.
    close(ends[1]);
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
    // The descriptor becomes readable at the child's exit, which gives waiting for it a deadline
    // that waitpid lacks.
    exits = static_cast<int>(syscall(SYS_pidfd_open, id, 0));
    if (exits < 0) throw std::system_error(errno, std::generic_category(), "pidfd_open");
}

Process::~Process() {
    // An exception must not leave a destructor, so a child that won't end becomes a test failure
    // instead.
    try {
        terminate();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    close(channel);
    close(exits);
}

void Process::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::readLine(std::string_view awaited, Seconds deadline) {
    const auto end = Clock::now() + std::chrono::ceil<Clock::duration>(deadline);
    std::size_t found;
    // One read may bring several lines or part of one. What follows the newline stays in unread
    // for the next call, and the deadline covers the whole line, not each read.
    while ((found = unread.find('\n')) == unread.npos) {
        if (!readable(channel, end - Clock::now())) giveUp(std::string(awaited), deadline, SIGTERM);
        char buffer[1 << 16];
        const auto count = read(channel, buffer, sizeof buffer);
        // A last line without a newline is not returned.
        if (count <= 0) return std::nullopt;
        unread.append(buffer, count);
        written = tail(written.append(buffer, count));
    }
    std::string line = unread.substr(0, found);
    unread.erase(0, found + 1);
    return line;
}

int Process::finish(Seconds deadline) {
    if (!status) {
        // Closes just the sending half: the child sees the end of its input, while its remaining
        // output can still be received.
        shutdown(channel, SHUT_WR);
        if (!reap(deadline)) giveUp("its exit once its input had ended", deadline, SIGTERM);
    }
    return *status;
}

int Process::terminate(int signal, Seconds deadline) {
    if (!status) {
        kill(id, signal);
        if (!reap(deadline)) giveUp(fmt::format("its exit at SIG{}", sigabbrev_np(signal)), deadline, signal);
    }
    return finish();
}

bool Process::reap(Seconds deadline) {
    // The child may be waited for once; afterwards the system can give its id to another process.
    if (status) return true;
    if (!readable(exits, deadline)) return false;
    int outcome = 0;
    waitpid(id, &outcome, 0);
    // Exit code 3 gives 3; death by SIGTERM, signal 15, gives 143.
    status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome);
    return true;
}

void Process::giveUp(const std::string& awaited, Seconds waited, int signal) {
    kill(id, signal);
    std::string ending = fmt::format("ended it with SIG{} again", sigabbrev_np(signal));
    if (!reap(lastChance)) {
        kill(id, SIGKILL);
        reap(lastChance);
        ending = fmt::format("killed it, since SIG{} again did not end it", sigabbrev_np(signal));
    }
    // The log is read after the child was stopped, so it includes what the child wrote on its way
    // out.
    throw std::runtime_error(
        fmt::format("Waited {:.0f} s for {} from `{}`, then {}.\nIt had written:\n{}\nIts log:\n{}",
                    waited.count(), awaited, name, ending, written, tail(log())));
}

}  // namespace vantry
