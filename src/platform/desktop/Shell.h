#pragma once

namespace vantry {

/// Plays the phone for the program that defines the start hook and the native entries, until the window is
/// closed or the control channel's input ends. Whatever prevents that ends the process with one line.
void runShell(int argc, char** argv);

}  // namespace vantry
