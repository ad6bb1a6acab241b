#pragma once

#include "book/pages/chapter1/FirelitPage.h"

namespace vantry {

class PLXParallax;
class View_chapter1_P9_vandrel;

/// The room with the fireplace, lit from its grate ("reja").
class chapter1_p7 : public HearthPage {
public:
    PLX_SCENE_CLASS(chapter1_p7)

    void onEnter() override;
    void turnForwardPage() override;

private:
    void registerElements() override;
    void flicker(float dt) override;
    Node* makeLayers();

    Node* table = nullptr;
};
using chapter1_p7Reader = Reader<chapter1_p7>;

/// Vandrel in the shadows. A touch or the first forward turn brings him into the light, and he speaks.
class chapter1_p9 : public FirelitPage {
public:
    PLX_SCENE_CLASS(chapter1_p9)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void turnForwardPage() override;
    void turnBackPage() override;

private:
    void registerElements() override;
    void showDialog();

    Node* dialog = nullptr;
    View_chapter1_P9_vandrel* vandrel = nullptr;
    bool dialogArmed = true;
};
using chapter1_p9Reader = Reader<chapter1_p9>;

/// A letter, whose monogram shows as the reader draws it leftwards in front of the fire.
class chapter1_p12 : public HearthPage {
public:
    PLX_SCENE_CLASS(chapter1_p12)

    void onEnter() override;
    void update(float dt) override;

private:
    void registerElements() override;

    PLXParallax* parallax = nullptr;
    Node* monogram = nullptr;
    Node* dialog = nullptr;
    Node* shadowHands = nullptr;
    /// Where the letter is when those three begin to show.
    float overlayStartX = 0;
};
using chapter1_p12Reader = Reader<chapter1_p12>;

/// Vandrel listening at a door, with the fire out of sight.
class chapter1_p18 : public FirelitPage {
public:
    PLX_SCENE_CLASS(chapter1_p18)

    void onEnter() override;

private:
    void registerElements() override;
};
using chapter1_p18Reader = Reader<chapter1_p18>;

}  // namespace vantry
