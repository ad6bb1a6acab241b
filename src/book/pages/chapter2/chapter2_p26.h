#pragma once

#include "book/pages/StoryPage.h"
#include "platform/grid/GridActions.h"

namespace vantry {

class Beggar;
class SmokingBeggar;
class View_chapter2_P20_golpe;
class View_chapter2_P26_cura;

/// A flashback: a tap ripples the picture into a grey past, which plays by itself and ripples back.
class chapter2_p26 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p26)

    void onEnter() override;
    void changeLanguage() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    enum class Stage { intoThePast, flash, blow, slowMotion, backToThePresent };

    void registerElements() override;
    void findNodes();
    void makeGrid();
    void placeText();

    /// Plays the stage that is due, if one may start.
    void initAnimation();
    void goIntoThePast();
    void flash();
    void strike();
    void slowDown();
    void returnToThePresent();
    Action* rearmAfter(float seconds);
    Action* nextStage();

    void startRipple();
    void easeIn();
    void easeOut();

    void setBeggarsScale(float scale);
    void restBlow();

    Node* cityBackground = nullptr;
    Node* figureBackground = nullptr;
    Node* greyFrame = nullptr;
    Node* colourFrame = nullptr;
    Node* beggars = nullptr;
    Node* whiteFlash = nullptr;
    Node* figure = nullptr;
    View_chapter2_P26_cura* priest = nullptr;
    Beggar* beggar1 = nullptr;
    SmokingBeggar* beggar2 = nullptr;
    View_chapter2_P20_golpe* blow = nullptr;
    GridNode* grid = nullptr;

    Stage stage = Stage::intoThePast;
    bool armed = true;
    /// Held, because in a long frame the last steps of `easeOut` come after it has ended.
    RefPtr<Ripple> ripple;
    FMOD::Sound memorySound;
};
using chapter2_p26Reader = Reader<chapter2_p26>;

}  // namespace vantry
