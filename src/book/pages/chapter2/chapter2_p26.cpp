/*
 * A tap starts a chain of stages that ends where it began, ready for another tap. initAnimation is
 * the one way in, for taps and for the chain itself: it closes the `armed` gate and plays the
 * stage that is due. Each stage names its successor in `stage` and queues an action that reopens
 * the gate; all but the last then call initAnimation again. From the tap, the stages follow at
 * about 10, 11, 12.9 and at most 16.9 seconds.
 */
#include "book/pages/chapter2/chapter2_p26.h"

#include "book/runtime/PLXFilters.h"
#include "book/views/chapter2/Beggars.h"
#include "book/views/chapter2/View_chapter2_P20_golpe.h"
#include "book/views/chapter2/View_chapter2_P26_cura.h"
#include "book/views/chapter2/View_chapter2_P26_vandrel.h"

namespace vantry {
namespace {

constexpr float phoneTextScale = 1.55f;
constexpr Vec2 cityDrift{-1000, 0};
constexpr Vec2 beggarsDrift{-1400, 0};
constexpr PerDevice<float> rippleRadius{.tablet = 1000, .phone = 400};
// One call and 99 repeats make 100 steps in about one second.
constexpr Timing amplitudeSteps{.interval = 0.01f, .repeat = 99};

Action* dissolveIn() {
    return easeInOut(fadeIn(3));
}

Action* dissolveOut() {
    return easeInOut(fadeOut(3));
}

Action* drift(Vec2 distance) {
    return easeIn(moveBy(11, distance));
}

}  // namespace

void chapter2_p26::registerElements() {
    registerReaders<View_chapter2_P26_curaReader, View_chapter2_P26_vandrelReader,
                    View_chapter2_P17_pobre1Reader, View_chapter2_P17_pobre2Reader,
                    View_chapter2_P20_golpeReader>();
}

void chapter2_p26::onEnter() {
    StoryPage::onEnter();
    findNodes();
    for (Beggar* beggar : std::initializer_list<Beggar*>{beggar1, beggar2}) {
        beggar->initSpine();
        beggar->armed = false;
        PLXBlackAndWhite::init(beggar->skeleton);
    }
    // Scale 0 keeps the beggars out of sight until the past begins.
    setBeggarsScale(0);
    restBlow();
    blow->setFx(loadFX("fx_chapter2_p26_golpe"));
    makeGrid();
    memorySound = loadFX("fx_chapter2_p26_recuerdo");
}

void chapter2_p26::findNodes() {
    cityBackground = inBackground("fondo_ciudad");
    figureBackground = inBackground("fondo_vandrel");
    greyFrame = inBackground("marco_gris");
    colourFrame = inBackground("marco_color");
    beggars = inBackground("pobres");
    whiteFlash = inBackground("whiteSolid");
    priest = inBackground<View_chapter2_P26_cura>("cura");
    figure = inBackground("vandrel");
    beggar1 = require<View_chapter2_P17_pobre1>(beggars, "pobre1");
    beggar2 = require<View_chapter2_P17_pobre2>(beggars, "pobre2");
    blow = inBackground<View_chapter2_P20_golpe>("golpePH/golpe");
}

void chapter2_p26::makeGrid() {
    grid = GridNode::create();
    for (Node* node : std::initializer_list<Node*>{figure, colourFrame, greyFrame, textImage}) {
        // The ripple runs on the grid, so it bends just the nodes moved under it. They are added
        // in the order of this list.
        node->moveToParent(grid);
    }
    placeText();
    background()->addChild(grid);
}

void chapter2_p26::placeText() {
    if (manager->isIpad()) return;
    textImage->setScale(phoneTextScale);
    textImage->setPosition(inBackground("textPH")->getPosition());
    textImage->setAnchorPoint({0.5f, 0.5f});
}

void chapter2_p26::changeLanguage() {
    StoryPage::changeLanguage();
    // Sets scale, position and anchor again once the base class has dealt with the new language.
    placeText();
}

bool chapter2_p26::onTouchBegan(Touch*, Event*) {
    initAnimation();
    return true;
}

void chapter2_p26::initAnimation() {
    if (!std::exchange(armed, false)) return;
    switch (stage) {
        case Stage::intoThePast: return goIntoThePast();
        case Stage::flash: return flash();
        case Stage::blow: return strike();
        case Stage::slowMotion: return slowDown();
        case Stage::backToThePresent: return returnToThePresent();
    }
}

void chapter2_p26::goIntoThePast() {
    startRipple();
    greyFrame->runAction(dissolveIn());
    setBeggarsScale(1);
    figure->runAction(dissolveOut());
    figureBackground->runAction(dissolveOut());
    beggar2->smoke->restart();
    cityBackground->runAction(drift(cityDrift));
    beggars->runAction(drift(beggarsDrift));
    // The gate must open before nextStage, or initAnimation would return at once and the chain
    // would halt.
    runAction(sequence(rearmAfter(10), nextStage()));
    stage = Stage::flash;
}

void chapter2_p26::flash() {
    beggar2->smoke->stop();
    runAction(sequence(rearmAfter(1), nextStage()));
    // Full white is reached after one second, just as strike begins, so the beggars vanish and the
    // blow appears behind it.
    whiteFlash->runAction(sequence(delay(0.5f), fadeIn(0.5f), fadeOut(0.3f)));
    stage = Stage::blow;
}

void chapter2_p26::strike() {
    // Needed on every round, since the fade below leaves the blow at 0.
    blow->setOpacity(255);
    setBeggarsScale(0);
    runAction(sequence(after(1, [this] { blow->startAnimation("golpe2"); }), rearmAfter(0.9f), nextStage()));
    blow->runAction(sequence(delay(1.5f), easeInOut(fadeOut(0.8f))));
    // White again at 1.9 seconds, when the gate opens (1 + 0.9) and slowDown brings in the priest.
    whiteFlash->runAction(sequence(delay(1.6f), fadeIn(0.3f)));
    stage = Stage::slowMotion;
}

void chapter2_p26::slowDown() {
    whiteFlash->runAction(fadeOut(0.3f));
    priest->setOpacity(255);
    runAction(call([this] { priest->initSpine(); }));
    priest->reset();
    // A tap in the last second cuts it short; the call that is still due then finds the gate shut.
    runAction(sequence(rearmAfter(3), delay(1), nextStage()));
    stage = Stage::backToThePresent;
}

void chapter2_p26::returnToThePresent() {
    priest->runAction(dissolveOut());
    greyFrame->runAction(dissolveOut());
    colourFrame->runAction(dissolveIn());
    figureBackground->runAction(dissolveIn());
    figure->runAction(sequence(dissolveIn(), call([this] { grid->runAction(stopGrid()); })));
    // Undoes the drift for the next round: an x of 0 went to -1000 and comes back to 0. This
    // relies on the 11-second moves being over, and this stage comes no sooner than 15.9 seconds
    // after they began.
    cityBackground->setPosition(cityBackground->getPosition() - cityDrift);
    beggars->setPosition(beggars->getPosition() - beggarsDrift);
    restBlow();
    // No nextStage here, so the chain rests until a tap, which counts again after three seconds.
    runAction(rearmAfter(3));
    startRipple();
    stage = Stage::intoThePast;
}

Action* chapter2_p26::rearmAfter(float seconds) {
    return after(seconds, [this] { armed = true; });
}

Action* chapter2_p26::nextStage() {
    return call([this] { initAnimation(); });
}

void chapter2_p26::startRipple() {
    // Starts with amplitude 0. easeIn lifts it to 100 in the first second, and easeOut, begun at
    // 1.5 seconds, brings it back to 0 as the ripple ends at 2.5. The two need the same number of
    // steps, or the picture would jump when the grid stops.
    Ripple* rings = vantry::ripple(2.5f, {5, 5}, visibleSize().center(), rippleRadius, 3, 0);
    ripple = rings;
    grid->runAction(sequence(rings, stopGrid()));
    playFX(memorySound);
    schedule("easeIn", amplitudeSteps, [this](float) { easeIn(); });
    runAction(after(1.5f, [this] { schedule("easeOut", amplitudeSteps, [this](float) { easeOut(); }); }));
}

void chapter2_p26::easeIn() {
    ripple->setAmplitude(ripple->getAmplitude() + 1);
}

void chapter2_p26::easeOut() {
    ripple->setAmplitude(ripple->getAmplitude() - 1);
}

void chapter2_p26::setBeggarsScale(float scale) {
    beggar1->skeleton->setScale(scale);
    beggar2->skeleton->setScale(scale);
}

// Loops the resting pose, at the start and after each round, so that the next strike sets out from
// it.
void chapter2_p26::restBlow() {
    blow->skeleton->setAnimation(0, "reposo", true);
}

}  // namespace vantry
