#pragma once

#include "platform/scene/Node.h"

namespace vantry {

/// Plays the pictures of a video file on frame time, above the whole scene. Its anchor is its centre.
class VideoPlayer : public Node {
public:
    enum class EventType { playing, completed, error };
    using Listener = std::function<void(VideoPlayer* sender, EventType event)>;

    static VideoPlayer* create() { return make<VideoPlayer>(); }

    void setFileName(std::string name) { fileName = std::move(name); }
    /// Whether the picture is fitted into the content size rather than stretched over it.
    void setKeepAspectRatio(bool keep) { keepsAspectRatio = keep; }
    void setEventListener(Listener newListener) { listener = std::move(newListener); }

    /// Plays from the start. Events come with the frames that follow, never from inside this call, and the
    /// last is either `completed` or `error`.
    void play();

private:
    std::string fileName;
    bool keepsAspectRatio = false;
    Listener listener;
};

}  // namespace vantry
