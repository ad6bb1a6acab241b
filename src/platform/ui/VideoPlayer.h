#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace vantry {

class Sprite;
class VideoDecoder;

/// Plays the pictures of a video file on frame time, above the whole scene, and shows nothing once they are
/// over. Its anchor is its centre.
class VideoPlayer : public Node {
public:
    enum class EventType { playing, completed, error };
    using Listener = std::function<void(VideoPlayer* sender, EventType event)>;

    static VideoPlayer* create() { return make<VideoPlayer>(); }
    VideoPlayer();
    ~VideoPlayer() override;

    void setFileName(std::string name) { fileName = std::move(name); }
    /// Whether the picture is fitted into the content size rather than stretched over it.
    void setKeepAspectRatio(bool keep) { keepsAspectRatio = keep; }
    void setEventListener(Listener newListener) { listener = std::move(newListener); }

    /// Plays from the start. Events come with the frames that follow, never from inside this call, and the
    /// last is either `completed` or `error`.
    void play();

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    enum class State { idle, starting, playing };

    void finish(EventType event);
    void notify(EventType event);
    void showDuePicture();
    void fitPicture();

    std::string fileName;
    bool keepsAspectRatio = false;
    Listener listener;

    State state = State::idle;
    double elapsed = 0;
    std::unique_ptr<VideoDecoder> decoder;
    RefPtr<Sprite> picture;
};

}  // namespace vantry
