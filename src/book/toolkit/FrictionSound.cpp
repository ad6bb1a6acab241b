/*
 * Keeps a loop running and changes only its volume.
 */
#include "book/toolkit/FrictionSound.h"

#include "book/runtime/SoundEffects.h"
#include "platform/action/Actions.h"

namespace vantry {

void FrictionSound::start(const std::string& name) {
    mute();
    channel = loopSilentFX(name);
}

void FrictionSound::hearFor(float seconds) {
    // Without this, the timer of an earlier call would silence the loop too soon.
    owner.stopActionByTag(actionTag);
    channel.setVolume(1);
    owner.runAction(after(seconds, [this] { mute(); }), actionTag);
}

}  // namespace vantry
