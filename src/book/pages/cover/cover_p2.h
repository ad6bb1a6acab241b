#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/cover/View_cover_P2_vandrel.h"

namespace vantry {

/// The leading man. A finger points at him, and the smoke ("humo") follows his pipe.
class cover_p2 : public StoryPage {
public:
    PLX_SCENE_CLASS(cover_p2)

    void onEnter() override;
    void update(float dt) override;

private:
    void registerElements() override { registerReaders<View_cover_P2_vandrelReader>(); }
    void animateFinger();

    View_cover_P2_vandrel* vandrel = nullptr;
    Node* finger = nullptr;
    Node* smoke = nullptr;
    Bone refBone;
    bool fingerGoesOut = true;
};
using cover_p2Reader = Reader<cover_p2>;

}  // namespace vantry
