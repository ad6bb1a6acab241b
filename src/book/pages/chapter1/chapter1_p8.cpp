/*
 * Zooms in on one of two clues while a finger is held on it, and leads the turns from the foot to
 * the hat before they leave the page. onTouchBegan just raises holding; update reads it and steps
 * the picture's scale up or down, with overlays and sound following. A change of clue switches the
 * zoom off, fades the texts and rescales the picture, and callbacks in those actions switch things
 * on again. The clues' enabled flags decide which one can be held, and the foot's flag alone
 * decides whose overlays are shown.
 */
#include "book/pages/chapter1/chapter1_p8.h"

#include <algorithm>

#include "book/pages/WaveGrid.h"
#include "book/toolkit/zoom_effect.h"
#include "book/views/chapter1/FiresideViews.h"

namespace vantry {
namespace {

constexpr PerDevice<float> maxScale{.tablet = 2.0f, .phone = 0.7f};
constexpr PerDevice<float> firstMinScale{.tablet = 0.625f, .phone = 0.3f};
constexpr PerDevice<float> laterMinScale{.tablet = 0.7f, .phone = 0.31f};
constexpr float zoomDuration = 0.3f;

constexpr Vec2 tabletFootAnchor{0.64f, 0.07f};
constexpr Vec2 tabletFootPosition{983.01f, 143.36f};
constexpr PerDevice<Vec2> hatAnchor{.tablet = {0.68f, 0.48f}, .phone = {0.68f, 0.35f}};
constexpr PerDevice<Vec2> hatPosition{.tablet = {1044.59f, 984.88f}, .phone = {451.64f, 395}};

constexpr PerDevice<float> textScale{.tablet = 1.6f, .phone = 3.4f};
constexpr PerDevice<float> secondDialogScale{.tablet = 1.6f, .phone = 2.8f};

}  // namespace

void chapter1_p8::registerElements() {
    registerReaders<View_chapter1_P8_colbryReader, zoom_effectReader>();
}

void chapter1_p8::onEnter() {
    FirelitPage::onEnter();
    zoomSound = loadFX("fx_chapter1_p8_zoom");
    picture = background();
    minScale = firstMinScale;
    findClues();
    placeTexts();

    pixieDust = inBackground<ParticleSystem>("pixieDust");
    pixieDust->setGravity({0, 0});
    playDust();

    lightScene();
    playChimneyLoop();
}

void chapter1_p8::findClues() {
    Node* hatArrows = inBackground("hatArrows");
    Node* footArrows = inBackground("footArrows");
    addWaveGrid(picture, {hatArrows, footArrows}, 30);

    // "degradado": the shade behind the dialog.
    foot = {
        .area = require(this, "footRect"),
        .overlays = {require(this, "degradado"), require(this, "dialog"), footArrows, inBackground("zoom1")},
        .spot = inBackground("footPH")->getPosition(),
        .focus = manager->isIpad() ? Focus{tabletFootAnchor, tabletFootPosition}
                                   : Focus{picture->getAnchorPoint(), picture->getPosition()},
        .enabled = true};
    hat = {.area = require(this, "hatRect"),
           .overlays = {hatArrows, inBackground("zoom2")},
           .spot = inBackground("hatPH")->getPosition(),
           .focus = {hatAnchor, hatPosition}};
}

void chapter1_p8::placeTexts() {
    loadDialogWithIndex(1, require(this, "dialog"));
    secondDialog = loadHiddenDialog(2, inBackground("dialog2"));
    secondDialog->setScale(secondDialogScale);
    // Must follow findClues, which assigns hat as a whole and would drop this entry. On a phone
    // the dialog thereby fades with the hat's zoom.
    if (!manager->isIpad()) hat.overlays.push_back(loadHiddenDialog(3, inBackground("dialog1")));

    textHolder = inBackground("textPH");
    textImage->moveToParent(textHolder);
    textHolder->setScale(textScale);
}

void chapter1_p8::lightScene() {
    crackle.setup(0.05f, 0.2f, 0.01f, 0.5f);
    floodRoom(picture, 210000);
    PLXLight::setAmbientLightColor(picture, Color::white());
    PLXLight::setLightColor(picture, {26, 7, 9});
    lightElement(inBackground<View_chapter1_P8_colbry>("colbry"));
}

void chapter1_p8::playDust() {
    pixieDust->restart();
    runAction(after(6, [this] { playDust(); }));
}

// The zoom

bool chapter1_p8::onTouchBegan(Touch* touch, Event*) {
    for (const Clue* clue : {&foot, &hat}) {
        if (clue->enabled && clue->area->getBoundingBox().contains(touch->getLocation())) holding = true;
    }
    return true;
}

void chapter1_p8::update(float dt) {
    FirelitPage::update(dt);
    if (!zoomActive) return;
    // Growing by a full maxScale takes zoomDuration: on a tablet a frame of 0.03 seconds gives a
    // step of 2 / 0.3 * 0.03 = 0.2.
    const float step = maxScale / zoomDuration * dt;
    if (holding) {
        zoomIn(step);
    } else {
        zoomOut(step);
    }
}

void chapter1_p8::flicker(float dt) {
    if (zoomActive) FirelitPage::flicker(dt);
}

void chapter1_p8::zoomIn(float step) {
    pixieDust->stop();
    if (!std::exchange(zoomSoundPlaying, true)) zoomChannel = playFX(zoomSound);

    const float scale = picture->getScale() + step;
    if (scale >= maxScale) return;
    // Looks one step ahead so that the last step lands exactly on maxScale. On a tablet, with a
    // step of 0.1, going on from 1.85 gives 1.95, whose share is capped at 1, so the scale is set
    // to 2; the next frame returns above.
    const float share = std::min((scale + step) / maxScale, 1.0f);
    picture->setScale(share < 1 ? scale : maxScale);
    reveal(zoomedClue(), share);
    if (!foot.enabled) secondDialog->setOpacity(0);
}

void chapter1_p8::zoomOut(float step) {
    const float scale = picture->getScale() - step;
    if (scale <= minScale) return rest();
    picture->setScale(scale);
    if (const float share = (scale + step) / maxScale; share < 1) {
        reveal(zoomedClue(), share);
        zoomChannel.setVolume(share);
    }
}

// Repeats on each frame while the picture is at its smallest and nothing is held, so the exchange
// keeps the dust from restarting every time.
void chapter1_p8::rest() {
    if (std::exchange(zoomSoundPlaying, false)) pixieDust->restart();
    if (!foot.enabled) secondDialog->setOpacity(255);
    picture->setScale(minScale);
    // Both are hidden, since a change of clue during the zoom out makes zoomedClue() name the
    // other one and would leave the first one's overlays half shown.
    reveal(foot, 0);
    reveal(hat, 0);
    zoomChannel.setVolume(0);
}

void chapter1_p8::reveal(const Clue& clue, float share) {
    // The share must lie between 0 and 1 to fit the byte: 0.5 gives 127.
    for (Node* overlay : clue.overlays) overlay->setOpacity(static_cast<std::uint8_t>(share * 255));
}

// From clue to clue

void chapter1_p8::turnForwardPage() {
    if (!mayTurnForward) return changeTexts(Direction::forward);
    handChimneyLoopOver([this] { FirelitPage::turnForwardPage(); });
}

void chapter1_p8::turnBackPage() {
    if (!foot.enabled) return changeTexts(Direction::back);
    handChimneyLoopOver([this] { FirelitPage::turnBackPage(); });
}

void chapter1_p8::changeTexts(Direction direction) {
    // holding is tested first, so a request refused for it doesn't use up changeAllowed.
    if (holding || !std::exchange(changeAllowed, false)) return;
    if (direction == Direction::forward) {
        goToHat();
    } else {
        goToFoot();
    }
}

void chapter1_p8::goToHat() {
    const auto showSecondDialog = [this] {
        secondDialog->runAction(sequence(fadeIn(2), after(2, [this] { mayTurnForward = true; })));
    };
    foot.enabled = false;
    // A change back is allowed after 2 seconds, but the page can't be left forward until 6: fade
    // out, fade in and a further wait, 2 each.
    textHolder->runAction(sequence(fadeOut(2), call(showSecondDialog), allowChangeAndEnable(hat)));
    focusOn(hat);
    // Has to be set before settleOn, which reads minScale for its scaling. It stays in force for a
    // later return to the foot.
    minScale = laterMinScale;
    settleOn(hat);
}

void chapter1_p8::goToFoot() {
    const auto showText = [this] { textHolder->runAction(fadeIn(2)); };
    mayTurnForward = false;
    hat.enabled = false;
    // Left to finish arriving, the dialog would open the way forward from the foot.
    secondDialog->stopAllActions();
    secondDialog->runAction(sequence(fadeOut(2), call(showText), allowChangeAndEnable(foot)));
    settleOn(foot);
}

Action* chapter1_p8::allowChangeAndEnable(Clue& clue) {
    return call([this, &clue] { changeAllowed = clue.enabled = true; });
}

void chapter1_p8::settleOn(const Clue& clue) {
    const auto resumeZoom = [this, &clue] {
        zoomActive = true;
        focusOn(clue);
    };
    pixieDust->setPosition(clue.spot);
    // Stops update from writing the scale while the action below animates it, and holds the
    // flicker still as well.
    zoomActive = false;
    // An earlier change may still be settling, and would end on the other clue.
    picture->stopAllActions();
    picture->runAction(sequence(easeInOut(scaleTo(3, minScale)), call(resumeZoom)));
}

void chapter1_p8::focusOn(const Clue& clue) {
    picture->setAnchorPoint(clue.focus.anchor);
    picture->setPosition(clue.focus.position);
}

}  // namespace vantry
