/*
 * Plays a video by counting frame time and asking the decoder for the picture due then. `play`
 * opens the file, `update` moves the clock and the state and sends events, and `draw` decodes and
 * shows. `elapsed` ties the two together, so late frames skip pictures rather than slow the video.
 * `finish` drops decoder and picture, after which `draw` shows nothing.
 */
#include "platform/ui/VideoPlayer.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/VideoDecoder.h"

namespace vantry {
namespace {

std::unique_ptr<VideoDecoder> openVideo(const std::string& name) {
    const std::string path = FileUtils::instance().fullPath(name);
    if (path.empty()) {
        reportMissing(name);
        return nullptr;
    }
    auto decoder = VideoDecoder::open(path);
    if (!decoder) logLine("can not play the video %s", path.c_str());
    return decoder;
}

}  // namespace

VideoPlayer::VideoPlayer() {
    setAnchorPoint({0.5f, 0.5f});
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    // A failure leaves this null, and the next `update` reports it, so the listener is not called
    // from in here.
    decoder = openVideo(fileName);
    picture = nullptr;
    elapsed = 0;
    state = State::starting;
    scheduleUpdate();
}

void VideoPlayer::update(float dt) {
    if (state == State::idle) return;
    if (!decoder) return finish(EventType::error);

    elapsed += dt;
    // The first frame announces `playing` even when the video is already over by then; `completed`
    // waits for a later one.
    if (std::exchange(state, State::playing) == State::starting) {
        notify(EventType::playing);
    } else if (hasReached(elapsed, decoder->getDuration())) {
        finish(EventType::completed);
    }
}

void VideoPlayer::finish(EventType event) {
    // Set before the listener is told, because it may call `play` again, and the new state must
    // stand.
    state = State::idle;
    decoder = nullptr;
    picture = nullptr;
    notify(event);
}

void VideoPlayer::notify(EventType event) {
    // A copy, for the listener may replace itself.
    if (const Listener told = listener) told(this, event);
}

void VideoPlayer::draw(Renderer& renderer, const Transform& transform) {
    // Decoding waits until here, so that time in which nothing is drawn costs nothing.
    if (decoder && decoder->advanceTo(elapsed)) showDuePicture();
    if (!picture) return;
    fitPicture();
    renderer.drawAboveScene(*picture, transform);
}

void VideoPlayer::showDuePicture() {
    if (!picture) {
        picture = makeRef<Sprite>();
        picture->setTexture(makeRef<Texture>(decoder->getWidth(), decoder->getHeight(), PixelFormat::rgb888));
    }
    const auto bytes = decoder->getPixels();
    std::memcpy(std::as_writable_bytes(picture->getTexture()->editPixels()).data(), bytes.data(),
                bytes.size());
}

void VideoPlayer::fitPicture() {
    const Size room = getContentSize();
    const Size natural = picture->getContentSize();
    picture->setPosition(room.center());
    picture->setScale(room.width / natural.width, room.height / natural.height);
    // A 200 by 100 picture in 400 by 400 gets scales 2 and 4, and keeps 2 for both.
    if (keepsAspectRatio) picture->setScale(std::min(picture->getScaleX(), picture->getScaleY()));
}

}  // namespace vantry
