/*
 * Drives one carriage skeleton on two kinds of page. On the arrival page it waits out of sight and
 * rolls in once; on the dialog page it stands at the door, and each stage sends it off to the
 * right and brings it back from the left with other skins and carts. `canStart` keeps a stage from
 * starting during a ride, and `armed` holds back the answers to taps. Scheduled nudges of `pan`
 * move the sound of the wheels along with the picture.
 */
#include "book/views/chapter2/View_chapter2_P8_carruajes.h"

#include <algorithm>

#include "book/runtime/PLXTextPage.h"
#include "book/views/chapter2/CarriagePages.h"

// The animations: "camina" walks, "trote" trots, "cola" is the tail, "relincho" a neigh, "caca" what a horse
// leaves in the road, and "sube" someone climbing aboard.

namespace vantry {
namespace {

using Carriage = View_chapter2_P8_carruajes;

// Each part has a track of its own, so the head can toss or the tail swing while the cart's
// animation runs on.
enum Track { horseTrack, cartTrack, tailTrack, headTrack, passengerTrack };

// `wheelBones` must have room for every name here, as `onEnter` copies the bones over without
// checking.
constexpr std::array wheelNames{"c1-rueda1", "c1-rueda2", "c1-rueda3", "c1-rueda4", "c2-rueda1",
                                "c2-rueda2", "c2-rueda3", "c2-rueda4", "c3-rueda1", "c3-rueda2"};
constexpr int lastCart = 3;
constexpr int lastStage = 3;
constexpr float boardingTime = 4.9f;
constexpr float legTime = 4.5f;

/// A place along the road, in half widths of the screen.
struct RoadX {
    PerDevice<float> halfWidths;

    // Worked out at each use, because the screen's size is known only at run time. On a tablet
    // screen 1000 wide, `leftX` is 500 * -3 = -1500.
    operator float() const { return visibleSize().width / 2 * halfWidths; }
};

constexpr RoadX leftX{{.tablet = -3, .phone = -6}};
constexpr RoadX centreX{{.tablet = 0.9f, .phone = 2.2f}};
constexpr RoadX rightX{{.tablet = 3, .phone = 6.5f}};
// To drive in, the skeleton stays far to the left inside the element, and the element moves.
constexpr RoadX driveInSkeletonX{{.tablet = -4, .phone = -8}};
constexpr RoadX driveInElementX{{.tablet = 6.43f, .phone = 13.35f}};
constexpr PerDevice<float> driveInWait{.tablet = 17, .phone = 0};

std::string cartRolling(int cart) {
    return "carreta" + std::to_string(cart);
}

std::string cartResting(int cart) {
    return cartRolling(cart) + "reposo";
}

}  // namespace

template <class Page>
Page* Carriage::currentPage() {
    // Climbs from the parent to the page on show. The result is null if this element belongs to
    // another page or the page is of another type, so callers can also use it to tell the pages
    // apart.
    Node* page = getParent();
    while (page && page != hub().currentPageNode) page = page->getParent();
    return dynamic_cast<Page*>(page);
}

// Entering

void Carriage::onEnter() {
    ElementView::onEnter();
    // An empty node that only carries a rotation: actions turn it, and `update` copies its angle
    // to all the wheels.
    wheelSpinner = Node::create();
    addChild(wheelSpinner);

    addSkeleton("spine_chapter2_p8_carruajes", "spine_chapter2_p8");
    setMixes();
    skeleton->setSkin("caballo1");
    std::ranges::transform(wheelNames, wheelBones.begin(),
                           [this](const char* name) { return skeleton->findBone(name); });
    headArea = require(this, "caballoRelinche");
    // As a child of the skeleton, the area travels with the horse.
    headArea->moveToParent(skeleton);

    if (currentPage<CarriageDialogPage>()) {
        standAtTheDoor();
    } else {
        waitToDriveIn();
    }
    neighSound = loadFX("fx_chapter2_p7_relincha");
}

void Carriage::setMixes() {
    mixBothWays("carreta1renholt", "carreta1renholtreposo");
    mix({{"caca", "caballoreposo"}}, 0.5f);
    mix({{"camina", "caballoreposo"}}, 0.78f);
    mix({{"caballoreposo", "camina"}}, 0.75f);
    mix({{"caballoreposo", "caca"},
         {"carreta1sube", "carreta1renholt"},
         {"carreta2sube", "maelis"},
         {"colacamina", "colacamina"}});
    // For cart 1 this blends "carreta1reposo" with "carreta1", in both directions.
    for (int number = 1; number <= lastCart; ++number) mixBothWays(cartResting(number), cartRolling(number));
}

void Carriage::standAtTheDoor() {
    loop("caballoreposo", horseTrack);
    loop("carreta1reposo", cartTrack);
    skeleton->setPositionX(centreX);
    // This area is set only on the dialog page, so only code for that page may use it.
    horseArea = require(this, "carruajesTap");
    horseArea->moveToParent(skeleton);
}

void Carriage::update(float dt) {
    ElementView::update(dt);
    for (const Bone& wheel : wheelBones) wheel.setRotation(wheelSpinner->getRotation());
}

void Carriage::turnWheels(float secondsPerTurn) {
    wheelSpinner->runAction(repeatForever(rotateBy(secondsPerTurn, -360)));
}

// The drive-in

void Carriage::waitToDriveIn() {
    turnWheels(3);
    loop("camina", horseTrack);
    loop("colacamina", tailTrack);
    loop("carreta1renholt", cartTrack);
    skeleton->setPosition({driveInSkeletonX, getPositionY()});
    runAction(after(driveInWait, [this] {
        // The page is looked up after the wait, as the reader may have moved on by then. Clearing
        // its flag lets the drive-in start only once.
        auto* page = currentPage<CarriageArrivalPage>();
        if (page && std::exchange(page->waitingForCarriage, false)) startAnimationP7();
    }));
}

void Carriage::startAnimationP7() {
    startRolling(0);
    pan = -1;
    // With 99 calls from -1, the pan stops just short of the threshold in `fromRight`, so that
    // sweep doesn't neigh. The neigh comes when the carriage stops, after 3 + 8 = 11 seconds.
    sweep(&Carriage::fromRight, 0.07f, 99);
    runAction(sequence(delay(3), easeOut(moveTo(8, {driveInElementX, getPositionY()}), 3), call([this] {
                           playFX(neighSound);
                           skeleton->runAction(after(0.4f, [this] { endDriveIn(); }));
                       })));
}

void Carriage::endDriveIn() {
    carriageChannel.stop();
    wheelSpinner->stopAllActions();  // A pause would not do: closing the menu resumes every node.
    loop("caballoreposo", horseTrack);
    loop("carreta1renholtreposo", cartTrack);
    if (auto* page = currentPage<CarriageArrivalPage>()) page->zoomEnabled = true;
}

// The stages

void Carriage::startAnimation() {
    if (!canStart) return;
    canStart = false;
    armed = false;
    ++stage;
    if (cart < lastCart) ++cart;
    if (cart > 0 && !forward) tapAdvance = true;

    // Stages 0 and 1 show the same carriage, and that of the last stage is never at the door.
    if (stage <= 0 || (stage == 1 && forward)) {
        armed = true;
    } else if (stage == lastStage - 1 && !forward) {
        loop("camina", horseTrack);
        runAction(call([this] { comeBack(); }));
    } else {
        // `cart` is already the one to come. Going forward to cart 2, cart 1 leaves; going back to
        // cart 2, cart 3 does.
        rideOff(cart <= 0 ? 1 : forward ? cart - 1 : cart + 1);
    }
}

void Carriage::rideOff(int leavingCart) {
    board();
    if (forward) playFX("fx_chapter2_p8_subecarruaje");
    // The carriage stands for 4.9 seconds of boarding and drives for 4.5, so it comes back after
    // 9.4.
    skeleton->runAction(sequence(after(boardingTime, [this, leavingCart] { depart(leavingCart); }),
                                 moveTo(legTime, {rightX, 0}), call([this] { comeBack(); })));
}

void Carriage::board() {
    // `cart` is the next cart here, so 2 means that someone is climbing aboard cart 1.
    if (cart == 2) {
        playOnce("carreta1sube", cartTrack);
        // The wait matches the one in `rideOff`, so the driver's animation takes over as the
        // carriage sets off.
        runAction(
            after(boardingTime, [this] { skeleton->queueAnimation(cartTrack, "carreta1renholt", true); }));
    } else if (cart == 3) {
        // The passenger has a separate track, because `depart` puts the rolling cart on
        // `cartTrack`.
        playOnce("carreta2sube", passengerTrack);
        skeleton->queueAnimation(passengerTrack, "maelis", false);
    }
}

void Carriage::depart(int leavingCart) {
    startRolling(1);
    // The sweep takes 100 * 0.038 = 3.8 seconds, which fits into the 4.5 of the drive. Its last
    // call puts `pan` back to -1 for the return.
    sweep(&Carriage::toRight, 0.038f, 100);
    turnWheels(2);
    // The first cart leaves with its driver, whom `board` sees to.
    if (leavingCart != 1) loop(cartRolling(leavingCart), cartTrack);
    loop("camina", horseTrack).setTimeScale(1.2f);
    loop("colacamina", tailTrack);
}

void Carriage::comeBack() {
    // The jump from right to left and the change of skin happen off screen.
    skeleton->setPosition({leftX, 0});
    skeleton->setSkin("caballo" + std::to_string(stage));
    if (cart == 1) playOnce(cartResting(cart), cartTrack);
    loop(cartRolling(cart), cartTrack);
    // The old sound is stopped before `startRolling` puts a new channel in its place; after that,
    // nothing here could reach it.
    carriageChannel.stop();
    if (stage == lastStage) {
        canStart = true;  // It waits out of sight for `showVandrel`.
        return;
    }

    startRolling(0);
    // The hundredth call brings the neigh, shortly before the carriage stops.
    sweep(&Carriage::fromRight, 0.038f, 100);
    skeleton->runAction(sequence(easeOut(moveTo(legTime, {centreX, 0})), call([this] { arrive(); })));
}

void Carriage::arrive() {
    wheelSpinner->stopAllActions();
    rest();
}

void Carriage::rest() {
    carriageChannel.stop();
    loop("caballoreposo", horseTrack);
    const TrackEntry tail = playOnce("colacamina", tailTrack);
    // Setting the tail to the last frame of a single pass leaves it still.
    tail.setTime(tail.getEndTime());
    loop(cartResting(cart), cartTrack);
    canStart = true;
    armed = true;
}

void Carriage::showVandrel() {
    loop("trote", horseTrack);
    // The trot crosses the whole road without a stop, and `rest` then allows stages and taps
    // again.
    skeleton->runAction(sequence(moveTo(legTime, {rightX, 0}), call([this] { rest(); })));
    startRolling(0);
    sweep(&Carriage::fromRight, 0.019f, 99);
    // The first sweep makes 99 calls and so doesn't neigh; this one needs 101 to bring `pan` past
    // 0.99 and back to -1. It ends at about 2.5 + 1.9 = 4.4 seconds, just before the drive does.
    runAction(after(2.5f, [this] { sweep(&Carriage::toRight, 0.019f, 101); }));
    tapAdvance = false;
}

// The sound of the wheels

void Carriage::startRolling(float volume) {
    carriageChannel = loopFX("fx_chapter2_p7_carruaje");
    carriageChannel.setVolume(volume);
}

void Carriage::sweep(Sweep nudge, float interval, int calls) {
    // The first call is not counted as a repeat, so 100 calls need a repeat of 99.
    schedule(nudge == &Carriage::toRight ? "toRight" : "fromRight",
             {.interval = interval, .repeat = calls - 1}, [this, nudge](float) { (this->*nudge)(); });
}

void Carriage::nudgePan() {
    // The rounding decides which call crosses the thresholds below: the hundredth, and no earlier one.
    pan = static_cast<float>(pan + 0.01);
    carriageChannel.setPan(pan);
}

void Carriage::toRight() {
    nudgePan();
    // From the centre, at 0, to the far right, at 1, the volume falls from full to silent.
    carriageChannel.setVolume(1 - pan);
    if (pan > 0.99) pan = -1;
}

void Carriage::fromRight() {
    nudgePan();
    // From the far left, at -1, to the centre, the volume rises from silent to full.
    carriageChannel.setVolume(pan + 1);
    if (pan > -0.01) playFX(neighSound);
}

// Taps

bool Carriage::onTouchBegan(Touch* touch, Event*) {
    const auto* page = currentPage<PLXTextPage>();
    if (!page || !page->isOnEnterFinished()) return true;

    // Both areas were moved into the skeleton, so the touch has to be compared in its space.
    const Vec2 point = skeleton->convertToNodeSpace(touch->getLocation());
    const bool onHead = headArea->getBoundingBox().contains(point);
    // Touch ids are used again, so a new touch must not inherit the mark of an earlier one.
    if (advancingTouch == touch->getId()) advancingTouch.reset();

    if (currentPage<CarriageDialogPage>()) {
        if (horseArea->getBoundingBox().contains(point)) {
            tapHorse();
        } else if (onHead) {
            tossHead();
        } else if (tapAdvances()) {
            advancingTouch = touch->getId();
        }
    }
    // On the dialog page, a tap on the head alone has just cleared `armed` in `tossHead`. This is
    // left for the arrival page, and for a point where both areas overlap.
    if (onHead && armed) {
        playFX(neighSound);
        tossHead();
    }
    return true;
}

void Carriage::onTouchEnded(Touch* touch, Event*) {
    // Not before the finger lifts: it may be a swipe, which has then taken its own step, forwards or back.
    if (advancingTouch != touch->getId() || !tapAdvances()) return;
    if (auto* page = currentPage<CarriageDialogPage>()) page->initAnimation();
}

bool Carriage::tapAdvances() const {
    return stage == lastStage && tapAdvance;
}

void Carriage::tapHorse() {
    // Taps while not armed aren't counted. Up to a count of 3 nothing is played, and as the count
    // isn't reset here, each armed tap after that gets the answer.
    if (!armed || ++horseTaps <= 3) return;
    armed = false;
    playOnce("caca", "caballoreposo", horseTrack).onEnd([this] { armed = true; });
}

void Carriage::tossHead() {
    playOnce("relincho", headTrack).onEnd([this] { armed = true; });
    armed = false;  // Only now, as a toss that this one cut short has just set it.
}

}  // namespace vantry
