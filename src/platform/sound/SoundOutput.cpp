/*
 * Connects the mixer to an SDL audio device. SDL's callback mixes under the mixer's lock, while a
 * second thread decodes ahead so that the callback need not touch files. An open device also
 * decides how time passes: the mixer counts mixed frames as long as it exists and follows `Clock`
 * again after it closes.
 */
#include "platform/sound/SoundOutput.h"

#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Studio.h"

namespace vantry::SoundOutput {
namespace {

using FMOD::Frame;
using FMOD::Mixer;

void mixForDevice(void*, Uint8* bytes, int size) {
    // SDL counts bytes: 512 frames of two floats arrive as 4096.
    Mixer::lock()->mix({reinterpret_cast<Frame*>(bytes), size / sizeof(Frame)});
}

void keepStreamsFilled(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        Mixer::fillStreams();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// The open device, and the thread that does the file work on its callback's behalf.
class Device {
public:
    explicit Device(SDL_AudioDeviceID id) : id(id) {
        // Set before the callback starts, so that time does not pass by `Clock` and `mix` at once.
        Mixer::lock()->setListening(true);
        SDL_PauseAudioDevice(id, 0);
    }

    ~Device() {
        // Closing waits for a running callback, which may want the mixer's lock, so that lock must
        // not be held here.
        SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Mixer::lock()->setListening(false);
    }

private:
    SDL_AudioDeviceID id = 0;
    // Its destructor asks the loop to stop and joins it, after the body of `~Device` has run.
    std::jthread decoder{keepStreamsFilled};
};

std::optional<Device>& device() {
    static Immortal<std::optional<Device>> device;
    return *device;
}

Value describe(const FMOD::Voice& voice, bool groupPaused) {
    return ValueMap{{"file", voice.clip.path},
                    {"volume", voice.volume},
                    {"pan", voice.pan},
                    {"paused", voice.paused || groupPaused},
                    {"looping", voice.clip.looping}};
}

ValueVector describeChannels() {
    ValueVector channels;
    // Held for the whole list; calling a handle's own methods inside would lock twice.
    const auto mixer = Mixer::lock();
    mixer->forEachVoice([&](const FMOD::Voice& voice) {
        // Not null: `play` requires the system, and systems are not removed.
        if (!mixer->find(voice.system)->listed) return;
        channels.push_back(describe(voice, mixer->surroundingsOf(voice).paused));
    });
    return channels;
}

}  // namespace

bool open() {
    // The old device must go first, so a failed reopening leaves none open.
    close();
    const SDL_AudioSpec format{.freq = FMOD::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 512,
                               .callback = mixForDevice};
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Allowing no changes makes SDL convert if needed, so the callback can count on float stereo.
    if (const SDL_AudioDeviceID id = hasDriver ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0) {
        device().emplace(id);
        return true;
    }
    logLine("No audio device, going on in silence: %s", SDL_GetError());
    // Undone only after logging, which needs SDL's error intact. On success `~Device` does this.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void close() {
    device().reset();
}

Value snapshot() {
    return ValueMap{{"music", FMOD::Studio::snapshot()}, {"channels", describeChannels()}};
}

}  // namespace vantry::SoundOutput
