#include "support/Process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantry {

std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Process::Process(const std::vector<std::string>& command) {
    // Unlike a pipe, a socket can be written to without a signal after the child has died.
    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    channel = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, scratch.write("log", "").c_str(),
                                     O_WRONLY | O_APPEND, 0);

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const int error = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    terminate();
    close(channel);
}

void Process::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::readLine() {
    std::size_t end;
    while ((end = unread.find('\n')) == unread.npos) {
        char buffer[1 << 16];
        const auto count = read(channel, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        unread.append(buffer, count);
    }
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
}

int Process::finish() {
    if (!status) {
        shutdown(channel, SHUT_WR);
        int outcome = 0;
        waitpid(id, &outcome, 0);
        status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome);
    }
    return *status;
}

int Process::terminate(int signal) {
    if (!status) kill(id, signal);
    return finish();
}

}  // namespace vantry
