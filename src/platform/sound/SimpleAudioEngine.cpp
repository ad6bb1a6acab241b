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

void SimpleAudioEngine::playEffect(const std::string& path) {
    preloadEffect(path);
    system.update();
    system.playSound(effects[path]);
}

}  // namespace vantry
