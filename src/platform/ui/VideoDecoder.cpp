#include "platform/ui/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/action/Timing.h"

namespace vantry {
namespace {

constexpr int longestSide = 4096;
constexpr int bytesPerPixel = 4;
/// The converter writes whole vectors, and so up to this far past the end of the last row.
constexpr int converterOverrun = 64;

}  // namespace

void VideoDecoder::Free::operator()(AVFormatContext* object) const {
    avformat_close_input(&object);
}

void VideoDecoder::Free::operator()(AVCodecContext* object) const {
    avcodec_free_context(&object);
}

void VideoDecoder::Free::operator()(AVPacket* object) const {
    av_packet_free(&object);
}

void VideoDecoder::Free::operator()(AVFrame* object) const {
    av_frame_free(&object);
}

void VideoDecoder::Free::operator()(SwsContext* object) const {
    sws_freeContext(object);
}

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<VideoDecoder>();
    if (!decoder->openFile(path) || !decoder->openCodec()) return nullptr;
    return decoder;
}

bool VideoDecoder::openFile(const std::string& path) {
    // Protocol and format are fixed, so that neither the name nor the contents can lead anywhere else.
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0) {
        return false;
    }
    file.reset(opened);

    const int index = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) return false;
    stream = opened->streams[index];
    width = stream->codecpar->width;
    height = stream->codecpar->height;
    return getDuration() > 0 && width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

bool VideoDecoder::openCodec() {
    const AVCodec* kind = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!kind) return false;
    codec.reset(avcodec_alloc_context3(kind));
    packet.reset(av_packet_alloc());
    current.reset(av_frame_alloc());
    upcoming.reset(av_frame_alloc());
    return avcodec_parameters_to_context(codec.get(), stream->codecpar) >= 0 &&
           avcodec_open2(codec.get(), kind, nullptr) >= 0;
}

double VideoDecoder::getDuration() const {
    return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
}

bool VideoDecoder::advanceTo(double seconds) {
    bool moved = false;
    while (decodeUpcoming() && isUpcomingDue(seconds)) {
        std::swap(current, upcoming);
        av_frame_unref(upcoming.get());
        moved = true;
    }
    return moved && convertCurrent();
}

bool VideoDecoder::decodeUpcoming() {
    while (!upcoming->data[0]) {
        const int result = avcodec_receive_frame(codec.get(), upcoming.get());
        if (result < 0 && (result != AVERROR(EAGAIN) || !feedCodec())) return false;
    }
    return true;
}

bool VideoDecoder::feedCodec() {
    // At the end of the data, the codec is told to give up the pictures that it still holds.
    if (av_read_frame(file.get(), packet.get()) < 0) return avcodec_send_packet(codec.get(), nullptr) >= 0;
    // A damaged packet is passed over.
    if (packet->stream_index == stream->index) avcodec_send_packet(codec.get(), packet.get());
    av_packet_unref(packet.get());
    return true;
}

bool VideoDecoder::isUpcomingDue(double seconds) const {
    const double due = static_cast<double>(upcoming->best_effort_timestamp) * av_q2d(stream->time_base);
    return !current->data[0] || hasReached(seconds, due);
}

bool VideoDecoder::convertCurrent() {
    // The exact form of the conversion: the fast one differs with the processor's vector instructions, and
    // a picture of the video would then differ from one machine to the next.
    converter.reset(sws_getCachedContext(converter.release(), current->width, current->height,
                                         static_cast<AVPixelFormat>(current->format), width, height,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND,
                                         nullptr, nullptr, nullptr));
    if (!converter) return false;

    const int strides[4] = {width * bytesPerPixel};
    pixels.reserve(strides[0] * height + converterOverrun);
    pixels.resize(strides[0] * height);
    std::uint8_t* const planes[4] = {pixels.data()};
    return sws_scale(converter.get(), current->data, current->linesize, 0, current->height, planes, strides) >
           0;
}

}  // namespace vantry
