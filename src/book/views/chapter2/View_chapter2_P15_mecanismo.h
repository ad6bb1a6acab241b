#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A machine ("mecanismo") that gives its instructions in six steps. Each tap turns its screens ("pantalla")
/// to the next picture on the board and the next of the page's dialogs; the seventh puts it back to rest.
///
/// Its parent holds "dialog1PH" to "dialog6PH", and "mask", the shape through which the board is seen.
class View_chapter2_P15_mecanismo : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P15_mecanismo)

    static constexpr int stepCount = 6;
    /// The page's holder for the dialog of a step.
    static std::string dialogName(int step);

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    /// The first screen switching off ("giroapaga") while the second switches on ("giroenciende").
    struct ScreenTurn {
        TrackEntry switchingOff;
        TrackEntry switchingOn;

        void startLate() const;
    };

    void addBoard();
    void setMixes();
    void addScreens();

    void turnToNextStep();
    void showStep();
    void animateBoard();
    void turnToRest();
    void rest();

    /// Runs the machine until the first screen is off, and then calls `atTheEnd`.
    ScreenTurn turnScreens(std::function<void()> atTheEnd);
    Node* dialog(int number);

    Skeleton* instructions = nullptr;
    Skeleton* noise = nullptr;
    Skeleton* firstScreen = nullptr;
    Skeleton* secondScreen = nullptr;
    TrackEntry mechanismEntry;
    /// The number of the dialog on show; 0 at rest.
    int step = 0;
};
using View_chapter2_P15_mecanismoReader = Reader<View_chapter2_P15_mecanismo>;

}  // namespace vantry
