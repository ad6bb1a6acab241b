#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/skeleton/Handles.h"

namespace vantry {

/// A jointed figure that plays animations on numbered tracks; higher tracks are applied over lower ones.
/// It steps itself while it is on the stage.
///
/// Naming an animation, bone, slot or skin that the file lacks changes nothing, gives a null handle and is
/// reported as missing.
class Skeleton : public Drawable {
public:
    /// Null when a file is missing or malformed; the log says which.
    static Skeleton* create(const std::string& jsonFile, const std::string& atlasFile);
    /// Stands in for one that could not be loaded: it draws nothing, and answers every name with silence.
    static Skeleton* createEmpty();

    Skeleton();
    ~Skeleton() override;

    // Animations

    /// Ends what the track is playing, drops its queue and cross-fades to this animation.
    TrackEntry setAnimation(int track, std::string_view animation, bool loop);
    /// Starts when the last entry of the track has finished its running pass; at once on an empty track.
    TrackEntry queueAnimation(int track, std::string_view animation, bool loop);
    /// How long `to` takes to fade in when it follows `from` on a track. Other pairs cut.
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// The name of the animation on each track that has been used; empty where there is none now.
    std::vector<std::string> getTrackAnimations() const;

    // The figure

    Bone findBone(std::string_view bone) const;
    Slot findSlot(std::string_view slot) const;
    void setSkin(std::string_view skin);
    /// Shows the bones over the pictures.
    void setDrawBones(bool shown) { drawsBones = shown; }

    /// The nominal size that the file gives. The content size stays zero.
    Size getFigureSize() const;
    /// Around the pictures as they are posed now, in the node's own space.
    Rect getPoseBounds() const;
    /// The same, in the parent's space.
    Rect getBoundingBox() const override;

    void onEnter() override;
    /// A negative step runs the tracks backwards.
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct State;

    void notify(const std::vector<std::function<void()>>& listeners);

    std::unique_ptr<State> state;
    bool drawsBones = false;
};

}  // namespace vantry
