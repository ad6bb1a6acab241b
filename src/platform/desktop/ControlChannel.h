#pragma once

#include <cstdio>
#include <memory>

#include "platform/desktop/Commands.h"

namespace vantry {

/// Runs the program on simulated time, a line of JSON in and a line out (docs/control-channel.md).
class ControlChannel {
public:
    explicit ControlChannel(Handset& handset);

    /// Launches the program and answers until the input ends.
    void run();

private:
    Handset& handset;
    Commands commands;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> answers;
};

}  // namespace vantry
