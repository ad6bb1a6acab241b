#pragma once

#include <vector>

#include "book/pages/chapter1/FirelitPage.h"

namespace vantry {

/// Two clues on Colbry, first his foot and then his hat. A finger held on the clue zooms in on it, and the
/// turns lead from one to the other before they leave the page.
class chapter1_p8 : public FirelitPage {
public:
    PLX_SCENE_CLASS(chapter1_p8)

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch*, Event*) override { holding = false; }
    void onTouchCancelled(Touch*, Event*) override { holding = false; }
    void turnForwardPage() override;
    void turnBackPage() override;

private:
    /// The point of the picture that a zoom keeps still, and where that is on the screen.
    struct Focus {
        Vec2 anchor;
        Vec2 position;
    };

    struct Clue {
        /// Where to hold.
        Node* area = nullptr;
        /// What fades in with the zoom.
        std::vector<Node*> overlays;
        /// Where the dust sparkles.
        Vec2 spot;
        Focus focus;
        bool enabled = false;
    };

    void registerElements() override;
    void findClues();
    void placeTexts();
    void lightScene();
    void playDust();

    void flicker(float dt) override;
    void zoomIn(float step);
    void zoomOut(float step);
    void rest();
    /// The clue whose overlays follow the zoom.
    const Clue& zoomedClue() const { return foot.enabled ? foot : hat; }
    static void reveal(const Clue& clue, float share);

    void changeTexts(Direction direction);
    void goToHat();
    void goToFoot();
    Action* allowChangeAndEnable(Clue& clue);
    void settleOn(const Clue& clue);
    void focusOn(const Clue& clue);

    Node* picture = nullptr;
    Node* textHolder = nullptr;
    Node* secondDialog = nullptr;
    ParticleSystem* pixieDust = nullptr;
    Clue foot;
    Clue hat;

    float minScale = 0;
    bool holding = false;
    /// Off while the page moves between the clues.
    bool zoomActive = true;
    bool changeAllowed = true;
    bool mayTurnForward = false;

    FMOD::Sound zoomSound;
    FMOD::Channel zoomChannel;
    bool zoomSoundPlaying = false;
};
using chapter1_p8Reader = Reader<chapter1_p8>;

}  // namespace vantry
