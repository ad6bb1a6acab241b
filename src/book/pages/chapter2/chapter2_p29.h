#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter1/View_chapter1_P5_farola.h"

namespace vantry {

class PacingWalker;
class View_chapter2_P29_vandrel;

/// The chapter's end in a foggy street. Once Maelis has gone by, a tap closes in on Vandrel, and the next
/// turns.
class chapter2_p29 : public StoryPage, public SteadyLampsPage {
public:
    PLX_SCENE_CLASS(chapter2_p29)

    void onEnter() override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void turnForwardPage() override { startAnimation(); }

private:
    void registerElements() override;
    /// The finale or the closing turn, whichever is due.
    void startAnimation();
    void playFinale();
    void endFinale();

    bool armed = false;
    bool canTurnForward = false;
    Node* textHolder = nullptr;
    Node* dialogHolder = nullptr;
    View_chapter2_P29_vandrel* vandrel = nullptr;
    std::vector<PacingWalker*> walkers;
};
using chapter2_p29Reader = Reader<chapter2_p29>;

}  // namespace vantry
