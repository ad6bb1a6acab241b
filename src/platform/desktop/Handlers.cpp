/*
 * Starts the desktop's link and mail programs as child processes and returns without waiting for
 * them to finish.
 */
#include "platform/desktop/Handlers.h"

#include <cstring>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace vantry::Handlers {
namespace {

bool start(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into the strings of `command`, which must not change until the spawn has
    // returned. The null that follows ends the list, as argv requires.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    // posix_spawnp() returns its error number directly, so errno is not consulted.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        logLine("Cannot start %s: %s", arguments[0], std::strerror(error));
        return false;
    }
    // Left uncollected it would stay a zombie for as long as the book is open.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

void openLink(const std::string& url) {
    start({"xdg-open", url});
}

bool compose(const Email& email) {
    std::vector<std::string> command{"xdg-email", "--utf8"};
    const auto add = [&](const char* option, const std::string& value) {
        // An empty field drops its option as well, so that no option is followed by an empty word.
        if (!value.empty()) command.insert(command.end(), {option, value});
    };
    add("--subject", email.subject);
    add("--body", email.body);
    add("--attach", email.attachment);
    command.push_back("mailto:" + email.to);
    // True means that the program was started, not that a message was sent.
    return start(std::move(command));
}

}  // namespace vantry::Handlers
