#pragma once

#include <functional>

#include "book/pages/StoryPage.h"
#include "book/toolkit/PLXCracklingLight.h"
#include "book/views/chapter1/FirelitView.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {

/// A page whose room, and the element in it, flicker in the light of a fire.
class FirelitPage : public StoryPage {
public:
    void update(float dt) override;

protected:
    /// The sound of the chimney ("chimenea").
    static constexpr const char* chimneySound = "fx_chapter1_p7_chimenea";
    static constexpr float fireHeight = 400;

    /// Makes the picture follow `crackle`. The light is left at `cutoffRadius` and its other defaults.
    void lightRoom(Node* picture, float cutoffRadius);
    /// The same, with a light that keeps its strength all the way out.
    void floodRoom(Node* picture, float cutoffRadius);
    void lightElement(FirelitView* element);
    /// One frame of the flicker.
    virtual void flicker(float dt);

    /// On the ambient channel, where it goes on unbroken if the last page handed it over.
    static void playChimneyLoop();
    /// Makes a turn across which the chimney loop plays on.
    void handChimneyLoopOver(const std::function<void()>& turn);

    PLXCracklingLight crackle;
    float brightness = 0;

private:
    Node* room = nullptr;
    FirelitView* litElement = nullptr;
};

/// A firelit page that shows the fire ("fuego") itself, which flares up when it is tapped.
class HearthPage : public FirelitPage {
public:
    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    struct Flare {
        /// How much the flames differ in size while it lasts.
        float sizeVariance = 0;
        float seconds = 0;
    };

    void findFire(Node* parent, Flare whenTapped);

    ParticleSystem* fire = nullptr;

private:
    Node* fireTapArea = nullptr;
    Flare flare;
    bool flareArmed = true;
};

}  // namespace vantry
