#pragma once

#include <array>
#include <optional>

#include "book/views/ElementView.h"

namespace vantry {

/// A horse ("caballo") in one of three coats, and three carts ("carreta") of which it draws one at a time.
///
/// On a `CarriageDialogPage` it acts out a stage at each step; anywhere else it drives in once. `armed` says
/// that it is at rest and takes taps.
class View_chapter2_P8_carruajes : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P8_carruajes)

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(Touch* touch, Event*) override;
    void onTouchEnded(Touch* touch, Event*) override;

    /// Drives in from the left, neighs and stops.
    void startAnimationP7();
    /// Counts `stage` and `cart` up, and acts out the way there.
    void startAnimation();
    /// Trots across from where it waits, and off to the right.
    void showVandrel();

    /// Whether a stage may start. After one in which nothing moves, it is for the page to set.
    bool canStart = true;
    /// The direction of the next stage.
    bool forward = false;
    int stage = 0;
    int cart = 0;

private:
    using Sweep = void (View_chapter2_P8_carruajes::*)();

    /// The element's own page, if it is the hub's current one and of that class.
    template <class Page>
    Page* currentPage();

    void setMixes();
    void standAtTheDoor();
    void waitToDriveIn();
    void endDriveIn();

    void rideOff(int leavingCart);
    void board();
    void depart(int leavingCart);
    void comeBack();
    void arrive();
    void rest();
    void turnWheels(float secondsPerTurn);

    void startRolling(float volume);
    void sweep(Sweep nudge, float interval, int calls);
    void toRight();
    /// Despite its name, from the left to the middle.
    void fromRight();
    void nudgePan();

    void tapHorse();
    void tossHead();
    bool tapAdvances() const;

    int horseTaps = 0;
    bool tapAdvance = true;
    /// The finger that will advance the page when it lifts.
    std::optional<int> advancingTouch;
    Node* horseArea = nullptr;
    Node* headArea = nullptr;

    FMOD::Sound neighSound;
    FMOD::Channel carriageChannel;
    float pan = 0;

    /// Never seen: the wheels copy its rotation.
    Node* wheelSpinner = nullptr;
    std::array<Bone, 10> wheelBones;
};
using View_chapter2_P8_carruajesReader = Reader<View_chapter2_P8_carruajes>;

}  // namespace vantry
