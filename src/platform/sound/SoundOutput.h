#pragma once

#include "platform/base/Value.h"

/// Where the mix goes; the shell's side of sound. While no device is open nothing is decoded, and sounds
/// run their course silently by `Clock`, simulated or not: nobody has to step them.
namespace vantry::SoundOutput {

/// Opens the default audio device. Without one it logs the reason and returns false.
bool open();
/// Call before SDL is shut down. Does nothing when no device is open.
void close();

/// What is playing now:
/// `{"music": {"volume", "parameters": {…}}, "channels": [{"file", "volume", "pan", "paused", "looping"}]}`.
/// The channels are those of the effects, oldest first; "file" is a full path.
Value snapshot();

}  // namespace vantry::SoundOutput
