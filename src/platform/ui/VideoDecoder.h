#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace vantry {

/// Reads the pictures of an MP4 file, forwards only. Opening it decodes nothing.
class VideoDecoder {
public:
    /// Null when the file holds no video that can be played.
    static std::unique_ptr<VideoDecoder> open(const std::string& path);

    double getDuration() const;
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    /// Moves on to the picture that is due at `seconds`; true when that is a new one. Where the data runs
    /// out early, the last picture stays.
    bool advanceTo(double seconds);
    /// RGBA, top row first.
    std::span<const std::uint8_t> getPixels() const { return pixels; }

private:
    struct Free {
        void operator()(AVFormatContext* object) const;
        void operator()(AVCodecContext* object) const;
        void operator()(AVPacket* object) const;
        void operator()(AVFrame* object) const;
        void operator()(SwsContext* object) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    bool openFile(const std::string& path);
    bool openCodec();
    bool decodeUpcoming();
    bool feedCodec();
    bool isUpcomingDue(double seconds) const;
    bool convertCurrent();

    Owned<AVFormatContext> file;
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet;
    Owned<AVFrame> current;
    Owned<AVFrame> upcoming;
    Owned<SwsContext> converter;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace vantry
