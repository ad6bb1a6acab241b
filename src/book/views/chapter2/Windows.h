#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A player in the scene at the window: it waits on the first frame of "ventana" for a touch anywhere.
class WindowPlayer : public ElementView {
public:
    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    void awaitTouch(const std::string& skeletonName);
    virtual void onOpening() {}

    TrackEntry windowEntry;
};

/// The right half of the window ("ventana derecha"), which stirs ("respira") both shut and open.
class View_chapter2_P23_ventanaderecha : public WindowPlayer {
public:
    PLX_SCENE_CLASS(View_chapter2_P23_ventanaderecha)

    void onEnter() override;
};
using View_chapter2_P23_ventanaderechaReader = Reader<View_chapter2_P23_ventanaderecha>;

/// The left half ("izquierda"), which stays in front of the maid and makes the noise for both.
class View_chapter2_P23_ventanaizquierda : public WindowPlayer {
public:
    PLX_SCENE_CLASS(View_chapter2_P23_ventanaizquierda)

    void onEnter() override;

private:
    void onOpening() override { playFX("fx_chapter2_p23_ventana"); }
};
using View_chapter2_P23_ventanaizquierdaReader = Reader<View_chapter2_P23_ventanaizquierda>;

}  // namespace vantry
