#pragma once

#include "support/Matchers.h"
#include "support/Process.h"

namespace vantry {

/// For tests that run the shell with the program in tests/shell.
class ShellTest : public Test {
protected:
    /// On the test's own folder, with variables as `env` takes them.
    std::vector<std::string> fixture(const std::vector<std::string>& options,
                                     std::vector<std::string> variables = {}) const {
        variables.insert(variables.begin(),
                         {"env", "DISPLAY=", "WAYLAND_DISPLAY=none", "SDL_AUDIODRIVER=dummy",
                          "XDG_DATA_HOME=" + folder.path().string()});
        variables.push_back(buildFolder() / "shell_fixture");
        variables.insert(variables.end(), options.begin(), options.end());
        if (std::ranges::count(options, "--assets") == 0)
            variables.insert(variables.end(), {"--assets", folder.path()});
        return variables;
    }

    TempFolder folder;
};

}  // namespace vantry
