/*
 * Runs a long street that slides in by itself and can then be dragged or sent from stop to stop.
 * onEnter finds the figures, starts the slide and builds the layers; startCrowd wakes the scene
 * before the slide ends, and parallax->active turns true after it. That flag gates drags and
 * turns, and moveToStop drops it for the length of a move. Touches go to a shared scroller, while
 * the turn methods read the street's x, which falls from 0 towards streetEnd, to choose between
 * leaving the page and moving to a stop.
 */
#include "book/pages/chapter2/chapter2_p17.h"

#include "book/toolkit/PLXParallax.h"
#include "book/toolkit/PLXScroll.h"
#include "book/views/chapter2/Beggars.h"
#include "book/views/chapter2/Bystanders.h"
#include "book/views/chapter2/View_chapter2_P17_afilador.h"
#include "book/views/chapter2/View_chapter2_P17_rico.h"

namespace vantry {
namespace {

/// A place along the street, in halves of the screen's width.
struct Place : PerDevice<float> {
    // On a screen 1000 wide a half is 500, so the tablet's street end of -4 lies at -2000.
    float x() const { return get() * halfScreen(); }
    static float halfScreen() { return visibleSize().width / 2; }
};

/// Where an arrow takes the street. The move lasts a second, and one more for each half screen that the
/// street has to go to reach `timedTo`.
struct Stop {
    Place place;
    Place timedTo;
};

constexpr Place streetEnd{{.tablet = -4, .phone = -10.7f}};
constexpr Place middle{{.tablet = -2, .phone = -5.4f}};

// The phone goes to -5.4 but is timed as if to -4: at width 1000, from 0, it covers 2700 points in
// 1 + 2000 / 500 = 5 seconds.
constexpr Stop onToMiddle{middle, {{.tablet = -2, .phone = -4}}};
constexpr Stop onToEnd{streetEnd, {{.tablet = -4, .phone = -8}}};
constexpr Stop backToMiddle{middle, {{.tablet = -2, .phone = -8}}};
constexpr Stop backToStart{{{0, 0}}, {{0, 0}}};

// Between these two the street counts as standing at the middle stop.
constexpr Place justBeforeMiddle{{.tablet = -1.5f, .phone = -5}};
constexpr Place justPastMiddle{{.tablet = -2.5f, .phone = -6}};

constexpr Place richLeaveTo{{.tablet = -7, .phone = -16}};
constexpr Place richTurnAt{{-3, -3}};
constexpr Place richReturnTo{{7, 7}};
constexpr Place latecomerGoesTo{{.tablet = 7, .phone = 17}};
constexpr PerDevice<float> latecomerTime{.tablet = 20, .phone = 35};
constexpr PerDevice<float> wideScale{.tablet = 1, .phone = 0.56f};

// Leaves some slack before the end: at width 1000 the page turns from -1500 on a tablet and from
// -4500 on a phone, whose street ends at -5350.
bool turnsForwardFrom(float x) {
    return x <= (hub().isIpad() ? streetEnd.x() + 500 : -9 * Place::halfScreen());
}

bool turnsBackFrom(float x) {
    return x >= (hub().isIpad() ? -500 : -250);
}

bool allowsSwipesAt(float x) {
    return x > -200 || x < -4 * Place::halfScreen() + 200;
}

PLXScroll& scroller() {
    return *PLXScroll::sharedPLXScroll();
}

}  // namespace

void chapter2_p17::registerElements() {
    registerReaders<View_chapter2_P17_afiladorReader, View_chapter2_P17_pobre1Reader,
                    View_chapter2_P17_pobre2Reader, View_chapter2_P17_pobre3Reader,
                    View_chapter2_P17_ricoReader, View_chapter2_P17_senyoraReader,
                    View_chapter2_P17_soldado1Reader, View_chapter2_P17_soldado2Reader, PLXParallaxReader>();
}

Node* chapter2_p17::layers() const {
    return parallax->parallaxNode;
}

void chapter2_p17::onEnter() {
    StoryPage::onEnter();
    parallax = require<PLXParallax>(this, "parallaxContainer");
    findBeggars();
    armBeggars(false);
    slideIn();
    makeLayers();
    require(layers(), "ricos/ricosPH")->runAction(moveTo(16, {richLeaveTo.x(), 0}));
    placeWords();
    parallax->active = false;
    loopFX("fx_chapter2_p17_bullicio");  // the hubbub
    if (!manager->isIpad()) setDialogOpacity(0);
}

void chapter2_p17::findBeggars() {
    beggars = require(parallax, "pobres");
    pobre1 = require<View_chapter2_P17_pobre1>(beggars, "pobre1");
    pobre2 = require<View_chapter2_P17_pobre2>(beggars, "pobre2");
    pobre3 = require<View_chapter2_P17_pobre3>(beggars, "pobre3");
}

void chapter2_p17::slideIn() {
    parallax->runAction(sequence(delay(1), easeInOut(moveTo(13, {0, parallax->getPositionY()}))));
    // Runs beside the slide, which ends at 14 seconds: the crowd starts at 9.3, and the street can
    // be moved from 15.3.
    parallax->runAction(
        sequence(after(9.3f, [this] { startCrowd(); }), after(6, [this] { parallax->active = true; })));
}

void chapter2_p17::makeLayers() {
    std::vector<Vec2> ratios;
    for (float ratio : {1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f, 1.f, 1.5f}) {
        ratios.push_back({ratio, 0});
    }
    parallax->initWithRatios(ratios, 0, streetEnd.x(), 0, 0, false, false, 0.7f, 0.15f, false);
    // The scroller is shared, so it has to be given this page's layers and limits on entry.
    scroller().initScroll(streetEnd.x(), 0, 0, 0, 0.9f, layers());
}

void chapter2_p17::placeWords() {
    textImage->moveToParent(require(layers(), "textPH"));
    dialog1 = require(layers(), "dialog1PH");
    dialog2 = require(layers(), "dialog2PH");
    loadDialogWithIndex(1, dialog1);
    loadDialogWithIndex(2, dialog2);
}

void chapter2_p17::startCrowd() {
    parallax->runAction(easeInOut(scaleTo(4, wideScale)));
    require(layers(), "rico3PH/rico3")->runAction(easeInOut(moveTo(latecomerTime, {latecomerGoesTo.x(), 0})));
    beggars->setOpacity(255);
    pobre3->smoke->restart();
    pobre2->smoke->restart();
    armBeggars(true);
    if (!manager->isIpad()) setDialogOpacity(255);
    // From here until the parallax turns active, about 6 seconds, a back request is ignored.
    earlyBackTurn = false;
}

void chapter2_p17::armBeggars(bool armed) {
    pobre1->armed = pobre2->armed = pobre3->armed = armed;
}

void chapter2_p17::setDialogOpacity(std::uint8_t opacity) {
    dialog1->setOpacity(opacity);
    dialog2->setOpacity(opacity);
}

void chapter2_p17::update(float dt) {
    StoryPage::update(dt);
    scroller().update(dt);
    // The flag goes down in sendRichBack, so being past the point on later frames doesn't restart
    // his walk.
    if (richTurnPending && layers()->getPositionX() < richTurnAt.x()) sendRichBack();
}

void chapter2_p17::sendRichBack() {
    richTurnPending = false;
    Node* rich = require(layers(), "ricos/ricosPH");
    // A negative scale mirrors him, so he faces the other way for the walk back.
    rich->setScaleX(-1);
    rich->runAction(moveTo(36, {richReturnTo.x(), 0}));
}

bool chapter2_p17::onTouchBegan(Touch* touch, Event* event) {
    if (parallax->active) scroller().onTouchBegan(touch, event);
    const bool atAnEnd = allowsSwipesAt(layers()->getPositionX());
    // Between the ends a swipe belongs to the street, so the manager is told not to take it as a
    // page turn.
    manager->setCanSwipe(atAnEnd);
    if (atAnEnd) touchBeganAtEnd = true;
    return true;
}

void chapter2_p17::onTouchMoved(Touch* touch, Event* event) {
    if (parallax->active) scroller().onTouchMoved(touch, event);
}

void chapter2_p17::onTouchEnded(Touch* touch, Event* event) {
    if (parallax->active) scroller().onTouchEnded(touch, event);
    touchBeganAtEnd = false;
}

void chapter2_p17::onTouchCancelled(Touch* touch, Event* event) {
    // Not gated by active, so a drag that a move has overtaken can still be cancelled.
    scroller().onTouchCancelled(touch, event);
    touchBeganAtEnd = false;
}

// A swipe asks for its turn before the page hears the finger lift, so `touchBeganAtEnd` tells a swipe, which
// has panned the street already, from an arrow.

void chapter2_p17::turnForwardPage() {
    if (!parallax->active) return;
    const float x = layers()->getPositionX();
    if (turnsForwardFrom(x)) return StoryPage::turnForwardPage();
    if (touchBeganAtEnd) return;
    // On a tablet 1000 wide, x = 0 is still before -750 and leads to the middle at -1000 in 1 +
    // 1000 / 500 = 3 seconds; from the middle the next request goes on to the end.
    const Stop& stop = x >= justBeforeMiddle.x() ? onToMiddle : onToEnd;
    moveToStop(stop.place.x(), 1 + (x - stop.timedTo.x()) / Place::halfScreen());
}

void chapter2_p17::turnBackPage() {
    if (!parallax->active) {
        if (earlyBackTurn) StoryPage::turnBackPage();
        return;
    }
    const float x = layers()->getPositionX();
    if (turnsBackFrom(x)) return StoryPage::turnBackPage();
    if (touchBeganAtEnd) return;
    const Stop& stop = x >= justPastMiddle.x() ? backToStart : backToMiddle;
    moveToStop(stop.place.x(), 1 + (stop.timedTo.x() - x) / Place::halfScreen());
}

void chapter2_p17::moveToStop(float x, float seconds) {
    // Blocks drags and further turns until the callback at the end of the move.
    parallax->active = false;
    // A glide would add to the move, and carry the street past the stop and beyond its own end.
    scroller().stopGliding();
    layers()->runAction(
        sequence(easeInOut(moveTo(seconds, {x, 0})), call([this] { parallax->active = true; })));
}

}  // namespace vantry
