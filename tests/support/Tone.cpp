/*
 * Renders a cosine into float samples and encodes them through libsndfile in a format picked by
 * file extension.
 */
#include "support/Tone.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace vantry {
namespace {

int formatOf(const std::string& name) {
    if (name.ends_with(".mp3")) return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    if (name.ends_with(".ogg")) return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
}

}  // namespace

float Tone::at(double time) const {
    return amplitude * std::cos(2 * std::numbers::pi * hertz * time);
}

std::string Tone::write(const TempFolder& folder, const std::string& name) const {
    std::vector<float> samples;
    for (long i = 0; i < std::lround(seconds * rate); ++i) {
        samples.push_back(at(static_cast<double>(i) / rate));
        // Channels are interleaved: 100 time steps give 200 floats, every second one zero.
        if (leftOnly) samples.push_back(0);
    }
    // Writing empty content creates missing parent folders, which sf_open does not do.
    const std::string path = folder.write(name, "");
    SF_INFO info{.samplerate = rate, .channels = leftOnly ? 2 : 1, .format = formatOf(name)};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // sf_write_float counts single values, not frames, so stereo also compares with the full
    // vector size.
    EXPECT_EQ(sf_write_float(file, samples.data(), samples.size()), std::ssize(samples));
    sf_close(file);
    return path;
}

}  // namespace vantry
