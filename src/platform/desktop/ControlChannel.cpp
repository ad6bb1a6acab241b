#include "platform/desktop/ControlChannel.h"

#include <iostream>

#include <unistd.h>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/Json.h"

namespace vantry {
namespace {

/// Keeps stdout for the answers alone: whatever a library prints from now on joins the log.
std::FILE* takeStandardOutput() {
    std::FILE* output = fdopen(dup(STDOUT_FILENO), "w");
    if (!output) giveUp("there is no stdout to answer on");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return output;
}

}  // namespace

ControlChannel::ControlChannel(Handset& handset)
    : handset(handset), commands(handset), answers(takeStandardOutput(), std::fclose) {
    Clock::simulate();
}

void ControlChannel::run() {
    handset.launch();
    for (std::string line; std::getline(std::cin, line);) {
        std::fprintf(answers.get(), "%s\n", Json::toText(commands.run(Json::parse(line))).c_str());
        std::fflush(answers.get());
    }
}

}  // namespace vantry
