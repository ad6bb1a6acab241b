/*
 * Plays steps on entering, then answers one touch with three knocks that shake the text and make
 * the device vibrate.
 */
#include "book/pages/chapter1/chapter1_p15.h"

#include "book/views/chapter1/View_chapter1_P15_puerta.h"
#include "platform/base/Device.h"
#include "platform/grid/GridActions.h"

namespace vantry {
namespace {

constexpr PerDevice<float> shakeRange{.tablet = 20, .phone = 14};
constexpr GridSize shakeCells{15, 10};
constexpr float betweenKnocks = 0.06f;

Action* knock() {
    return sequence(call([] { Device::vibrate(0.5f); }), shaky(0.3f, shakeCells, shakeRange));
}

}  // namespace

void chapter1_p15::registerElements() {
    registerReaders<View_chapter1_P15_puertaReader>();
}

void chapter1_p15::onEnter() {
    StoryPage::onEnter();
    loadHiddenDialog(1, inBackground("dialog"));

    textGrid = GridNode::create();
    // Grid actions such as shaky need a GridNode to bend, so the text is put inside one.
    textImage->moveToParent(textGrid);
    addChild(textGrid);

    runAction(after(2, [this] { armed = true; }));
    playFX("fx_chapter1_p15_pasos");
}

bool chapter1_p15::onTouchBegan(Touch*, Event*) {
    // Armed 2 seconds after entering and used up by the first touch.
    if (std::exchange(armed, false)) {
        playFX("fx_chapter1_p15_golpes");
        // Three shakes of 0.3 seconds and two pauses of 0.06 take 1.02 seconds; the door sounds 2
        // seconds later.
        textGrid->runAction(sequence(knock(), delay(betweenKnocks), knock(), delay(betweenKnocks), knock(),
                                     stopGrid(), after(2, [] { playFX("fx_chapter1_p15_puerta"); })));
    }
    return true;
}

}  // namespace vantry
