#pragma once

#include <string>

#include "book/runtime/Reader.h"
#include "book/toolkit/FrictionSound.h"
#include "platform/render/RenderTexture.h"

namespace vantry {

/// A picture under a cover that the finger scratches off.
///
/// Its children are the picture, with its bottom left corner at the origin, the cover, and a sprite to
/// scratch with unless the usual brush will do. Inside a further child named "particleRect" crumbs fly.
/// The custom property is the brush's scale.
class PLXScratch : public Node {
public:
    PLX_SCENE_CLASS(PLXScratch)

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    /// Call it after entering, which sets the usual sound.
    void setFX(const std::string& name) { scratchSound.start(name); }
    void muteFX() { scratchSound.mute(); }
    /// Puts the whole cover back.
    void resetScratch();

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

private:
    void findParts();
    void prepareBrush();
    void prepareCanvas();
    bool throwsCrumbsAt(Vec2 point) const;

    Node* background = nullptr;
    /// Out of the tree: it shows through `canvas`, which holds what is left of it.
    RefPtr<Node> cover;
    RenderTexture* canvas = nullptr;
    Sprite* brush = nullptr;
    Node* particleRect = nullptr;

    bool touching = false;
    int moveCounter = 0;
    FrictionSound scratchSound{*this, 99};
};
using PLXScratchReader = Reader<PLXScratch>;

}  // namespace vantry
