#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter2/CarriagePages.h"

namespace vantry {

class GridNode;
class View_chapter2_P8_carruajes;
class View_chapter2_P8_renholt;

/// Carriages call at a house, in four dialogs. A turn steps through them, and waits for the carriage.
///
///     step  on screen   the next step forward
///     1     the text    draws back from the window to the street
///     2     dialog 1    the first carriage leaves and the second arrives
///     3     dialog 2    only changes the dialog
///     4     dialog 3    the second carriage leaves; a phone turns the page instead
///     5     dialog 4    the third carriage trots past, and then the page may turn
class chapter2_p8 : public StoryPage, public CarriageDialogPage {
public:
    PLX_SCENE_CLASS(chapter2_p8)

    void onEnter() override;
    void turnForwardPage() override;
    void turnBackPage() override;

    void initAnimation() override { loadNextDialog(); }
    void loadNextDialog();
    void loadPreviusDialog();

private:
    void listenForTouches() override {}
    void registerElements() override;

    void drawBackToTheStreet();
    void changeCarriages();
    void sendOffSecondCarriage();
    void revealThirdCarriage();
    void returnToTheWindow();
    void rewindCarriage();

    Node* dialog(int number);
    void crossFade(Node* going, Node* coming);
    void shakeDialogs(float wait, float seconds);
    /// Lets the next step start.
    Action* rearm();
    void holdStepsForAFade();

    bool mayTurnForward = false;
    bool atFirstStep = true;
    /// The number of the next step forward.
    int step = 1;
    View_chapter2_P8_carruajes* carriage = nullptr;
    View_chapter2_P8_renholt* stairsFigure = nullptr;
    GridNode* dialogGrid = nullptr;
};
using chapter2_p8Reader = Reader<chapter2_p8>;

}  // namespace vantry
