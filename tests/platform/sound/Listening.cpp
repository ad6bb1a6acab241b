/*
 * Pulls frames out of the mixer by hand, so that tests can look at exact sample values with no
 * audio device. Constructing the fixture switches the mixer to listening; listen() then renders
 * block after block and appends to `heard`, which worstJump() later searches for steps.
 */
#include "platform/sound/Listening.h"

#include "platform/io/FileUtils.h"
#include "platform/sound/Mixer.h"

namespace vantry::FMOD {

Listening::Listening() {
    static std::array<std::byte, 1 << 20> pool;  // eight streams' worth at most
    static std::once_flag handedOver;
    // Each test constructs the fixture anew, but the static pool is handed over once per process.
    std::call_once(handedOver, [] { useMemoryPool(pool); });
    FileUtils::instance().setAssetsFolder(assets.path());
    Mixer::lock()->setListening(true);
}

Sound Listening::load(const std::string& name, Tone tone) const {
    write(name, tone);
    return system.createStream("file:///android_asset/" + name);
}

Sound Listening::loadLoop(const std::string& name, Tone tone) const {
    const Sound sound = load(name, tone);
    sound.setLooping(true);
    return sound;
}

Recording Listening::listen(double seconds) {
    constexpr std::size_t bufferSize = 1000;
    Recording mix(std::lround(seconds * sampleRate));
    for (std::size_t start = 0; start < mix.size(); start += bufferSize) {
        // Streams are filled before mixing, since mix() reads no files itself and would give
        // silence.
        Mixer::fillStreams();
        Mixer::lock()->mix(std::span(mix).subspan(start, std::min(bufferSize, mix.size() - start)));
        system.update();
    }
    heard.insert(heard.end(), mix.begin(), mix.end());
    return mix;
}

float Listening::worstJump() const {
    float worst = 0;
    for (std::size_t i = 1; i < heard.size(); ++i) {
        const Frame jump = heard[i] - heard[i - 1];
        worst = std::max({worst, std::abs(jump.left), std::abs(jump.right)});
    }
    return worst;
}

int Listening::openFiles() const {
    namespace fs = std::filesystem;
    return std::ranges::count_if(fs::directory_iterator("/proc/self/fd"), [&](const auto& descriptor) {
        std::error_code closedMeanwhile;
        // A descriptor closed since the listing yields an empty path here instead of an exception,
        // and so isn't counted.
        return fs::read_symlink(descriptor, closedMeanwhile).string().starts_with(assets.path().string());
    });
}

}  // namespace vantry::FMOD
