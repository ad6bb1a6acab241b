/*
 * Plays effects by path through a system with four channels, keeping one sound handle per path.
 * When all four are busy, the mixer stops the one with the weakest claim.
 */
#include "platform/sound/SimpleAudioEngine.h"

#include "platform/base/Immortal.h"
#include "platform/sound/Mixer.h"

namespace vantry {

SimpleAudioEngine& SimpleAudioEngine::instance() {
    static Immortal<SimpleAudioEngine> engine;
    return *engine;
}

SimpleAudioEngine::SimpleAudioEngine() : system(FMOD::Mixer::lock()->addSystem({.channelCount = 4})) {}

void SimpleAudioEngine::preloadEffect(const std::string& path) {
    if (!effects.contains(path)) effects[path] = system.createStream(path);
}

void SimpleAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    preloadEffect(path);
    const FMOD::Sound sound = effects[path];
    // Looping and pitch belong to the shared sound and count for later plays, so they must be set
    // before `playSound`; pan and volume need the channel it returns.
    sound.setLooping(loop);
    sound.setPitch(pitch);
    system.update();

    const FMOD::Channel channel = system.playSound(sound);
    channel.setPan(pan);
    channel.setVolume(gain);
}

}  // namespace vantry
