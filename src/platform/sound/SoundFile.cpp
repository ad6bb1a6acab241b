/*
 * Decodes sound files through libsndfile, a buffer at a time, and hands them out frame by frame. A
 * file that fails to open or is turned down keeps the default rate, channel count and length of 0,
 * which `Clip::find` reports as missing.
 */
#include "platform/sound/SoundFile.h"

#include <mutex>

#include <sndfile.h>

#include "platform/base/Journal.h"
#include "platform/io/FileUtils.h"

namespace vantry::FMOD {
namespace {

SNDFILE* openForReading(const std::string& path, SF_INFO& info) {
    static std::mutex mutex;  // the library keeps the outcome of an open in globals
    const std::scoped_lock lock(mutex);
    return sf_open(path.c_str(), SFM_READ, &info);
}

}  // namespace

std::optional<Clip> Clip::find(const std::string& name) {
    const std::string path = FileUtils::instance().fullPath(name);
    // The temporary closes the file again as soon as its length is known.
    const double seconds = path.empty() ? 0 : SoundFile(path).getSeconds();
    if (seconds > 0) return Clip{path, seconds};
    reportMissing(name);
    return std::nullopt;
}

SoundFile::SoundFile(const std::string& path) {
    SF_INFO info{};
    file.reset(openForReading(path, info));
    if (!file || info.channels > 2 || info.frames == SF_COUNT_MAX) {
        file.reset();
        return;
    }
    rate = info.samplerate;
    channels = info.channels;
    seconds = static_cast<double>(info.frames) / rate;
}

std::optional<Frame> SoundFile::read() {
    if (next == end && file) {
        // The count is in frames: the 1024 samples hold 512 in stereo, 1024 in mono.
        const sf_count_t frames = sf_readf_float(file.get(), samples.data(), samples.size() / channels);
        next = 0;
        end = frames > 0 ? frames * channels : 0;
    }
    if (next == end) return std::nullopt;
    // In mono both indices are the same, so the one sample goes to both speakers.
    const Frame frame{samples[next], samples[next + channels - 1]};
    next += channels;
    return frame;
}

void SoundFile::rewind() {
    if (file) sf_seek(file.get(), 0, SEEK_SET);
    // Drops what is still buffered, or it would be heard before the beginning.
    next = end = 0;
}

void SoundFile::Close::operator()(SNDFILE* file) const {
    sf_close(file);
}

}  // namespace vantry::FMOD
