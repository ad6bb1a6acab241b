/*
 * Steps a machine through its instructions, one tap at a time. A tap clears `armed`, moves `step`
 * on and starts a turn of two copies of the same screen skeleton. When the first copy is off, a
 * callback shows the new board and dialog, or the rest pose. Only then, or once the dialog has
 * faded in, is `armed` set again, so turns can't overlap.
 */
#include "book/views/chapter2/View_chapter2_P15_mecanismo.h"

#include "book/runtime/PLXSpine.h"
#include "book/toolkit/PLXMask.h"
#include "platform/base/Journal.h"

namespace vantry {
namespace {

constexpr const char* maskFile = "PLX/utils/PLXMask.csb";
constexpr const char* turnSound = "fx_chapter2_p15_mecanismo";
constexpr const char* shortTurnSound = "fx_chapter2_p15_mecanismo_corto";

/// What a turn from or to rest leaves out of the screens' animations.
constexpr float shortening = 1.0f / 3;
// At 200 times the normal speed, an animation of two seconds takes a hundredth of one.
constexpr float snapBackSpeed = 200;
constexpr float fadeOutTime = 0.3f;
constexpr float fadeInTime = 1;

Node* loadMask() {
    registerReaders<PLXMaskReader>();
    // Without the file an empty mask stands in, so that `addBoard` still has a node to fill.
    if (Node* mask = SceneLoader::instance().load(maskFile)) return mask;
    reportMissing(maskFile);
    return PLXMask::create();
}

}  // namespace

std::string View_chapter2_P15_mecanismo::dialogName(int step) {
    return "dialog" + std::to_string(step) + "PH";
}

void View_chapter2_P15_mecanismo::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter2_p15_mecanismo");
    // The loop is started but held still; `turnScreens` lets it run for the length of a turn.
    mechanismEntry = loop("animation").setTimeScale(0);
    addBoard();
    addScreens();
    noise = addSkeleton("spine_chapter2_p15_ruido");
    noise->setAnimation(0, "reposo", true);
}

void View_chapter2_P15_mecanismo::addBoard() {
    Node* maskNode = loadMask();
    instructions = PLXSpine::loadSpineNamed("spine_chapter2_p15_instrucciones", 1);
    instructions->setAnimation(0, "1reposo", true);
    instructions->setOpacity(0);
    setMixes();

    // The mask sorts out its children as it enters, so it is filled first.
    require(getParent(), "mask")->moveToParent(maskNode);
    maskNode->addChild(instructions);
    addChild(maskNode);
}

void View_chapter2_P15_mecanismo::setMixes() {
    // These are in playing order, and each blends into the one after it. There is no "5reposo":
    // step 5 loops "5inicio", which therefore leads straight to "6reposo".
    constexpr std::string_view order[] = {"1reposo", "2inicio", "2reposo", "3inicio", "3reposo",
                                          "4inicio", "4reposo", "5inicio", "6reposo"};
    for (std::size_t next = 1; next < std::size(order); ++next) {
        instructions->setMix(order[next - 1], order[next], 0.3f);
    }
}

void View_chapter2_P15_mecanismo::addScreens() {
    firstScreen = addSkeleton("spine_chapter2_p15_pantalla");
    secondScreen = addSkeleton("spine_chapter2_p15_pantalla");
    const TrackEntry switchedOn = secondScreen->setAnimation(0, "giroenciende", false);
    // The second screen starts at the last frame of its switching on, so it already looks lit
    // before any turn.
    switchedOn.setTime(switchedOn.getEndTime());
}

bool View_chapter2_P15_mecanismo::onTouchBegan(Touch*, Event*) {
    if (!std::exchange(armed, false)) return true;
    if (step < stepCount) {
        turnToNextStep();
    } else {
        turnToRest();
    }
    return true;
}

void View_chapter2_P15_mecanismo::turnToNextStep() {
    ++step;
    // `step` has moved on already, so `showStep` finds the new number when the turn ends.
    const ScreenTurn turn = turnScreens([this] { showStep(); });
    instructions->runAction(fadeOut(fadeOutTime));
    // Step 1 comes from rest, with no earlier dialog to fade out, and takes the shorter turn and
    // sound.
    if (step > 1) {
        dialog(step - 1)->runAction(fadeOut(fadeOutTime));
        playFX(turnSound);
    } else {
        turn.startLate();
        playFX(shortTurnSound);
    }
}

void View_chapter2_P15_mecanismo::showStep() {
    instructions->runAction(fadeIn(fadeInTime));
    // Taps count again only after the full second of fading in.
    dialog(step)->runAction(sequence(fadeIn(fadeInTime), call([this] { armed = true; })));
    animateBoard();
}

void View_chapter2_P15_mecanismo::animateBoard() {
    const std::string number = std::to_string(step);
    // Step 3 plays "3inicio" once and then loops "3reposo". Step 1 needs nothing here, since
    // "1reposo" is already running from `onEnter` or `rest`.
    if (step >= 2 && step <= 4) {
        instructions->setAnimation(0, number + "inicio", false);
        instructions->queueAnimation(0, number + "reposo", true);
    } else if (step == 5) {
        instructions->setAnimation(0, "5inicio", true);
    } else if (step == 6) {
        // Queued, not set, so that it follows "5inicio" instead of cutting it off.
        instructions->queueAnimation(0, "6reposo", true);
    }
}

void View_chapter2_P15_mecanismo::turnToRest() {
    // With `step` back at 0, the last dialog has to be found through `stepCount`.
    step = 0;
    dialog(stepCount)->runAction(fadeOut(fadeOutTime));
    const ScreenTurn turn = turnScreens([this] { rest(); });
    instructions->setOpacity(0);
    turn.startLate();
    // With nothing to show, the second screen stops short of lighting up.
    turn.switchingOn.setEndTime(turn.switchingOn.getEndTime() - shortening);
    playFX(shortTurnSound);
}

void View_chapter2_P15_mecanismo::rest() {
    armed = true;
    // The board is invisible by now, so the change of pose isn't seen; the next fade-in starts
    // from it.
    instructions->setAnimation(0, "1reposo", true);
}

auto View_chapter2_P15_mecanismo::turnScreens(std::function<void()> atTheEnd) -> ScreenTurn {
    mechanismEntry.setTimeScale(1);
    noise->setAnimation(0, "cambio", false);
    ScreenTurn turn{firstScreen->setAnimation(0, "giroapaga", false),
                    secondScreen->setAnimation(0, "giroenciende", false)};
    // The end of the first screen's turn stops the mechanism, calms the noise and only then hands
    // over to the caller's step.
    turn.switchingOff.onEnd([this, atTheEnd = std::move(atTheEnd)] {
        mechanismEntry.setTimeScale(0);
        noise->setAnimation(0, "reposo", true);
        atTheEnd();
    });
    // The first screen slips back behind the second, ready to be the one that turns away next time.
    firstScreen->queueAnimation(0, "giroenciende", false).setTimeScale(snapBackSpeed);
    return turn;
}

void View_chapter2_P15_mecanismo::ScreenTurn::startLate() const {
    // Both entries skip the same third of a second, which keeps the two screens together.
    switchingOff.setTime(shortening);
    switchingOn.setTime(shortening);
}

Node* View_chapter2_P15_mecanismo::dialog(int number) {
    return require(getParent(), dialogName(number));
}

}  // namespace vantry
