/*
 * Plays a blow and its sound, then lets a whistle swell and die away. The whistle loops silently
 * from the start, and scheduled calls change only its volume.
 */
#include "book/views/chapter2/View_chapter2_P20_golpe.h"

namespace vantry {
namespace {

// The first call is not a repeat, so 99 means 100 calls: about 2 seconds up, and 4 down at the
// slower interval.
constexpr Timing whistleRise{.interval = 0.02f, .repeat = 99};
constexpr Timing whistleFall{.interval = 0.04f, .repeat = 99};
constexpr double whistleStep = 0.01;

}  // namespace

void View_chapter2_P20_golpe::onEnter() {
    ElementView::onEnter();
    addSkeleton(customPropertyOf(*this) == "1" ? "spine_chapter2_p26_golpe" : "spine_chapter2_p20_golpe");
    mix({{"reposo", "golpe"}});
    loop("reposo");
    blink();
    hitSound = loadFX("fx_chapter2_p20_chuck");
    whistleChannel = loopSilentFX("fx_chapter2_p20_pitido");
}

void View_chapter2_P20_golpe::startAnimation(std::string_view) {
    playFX(hitSound);
    playOnce("golpe");
    canBlink = false;
    // After `setFx` the blow ends here, with no whistle.
    if (!whistleRamp) return;
    runAction(after(1.1f, [this] { schedule("easeIn", whistleRise, [this](float) { easeIn(); }); }));
}

void View_chapter2_P20_golpe::setFx(FMOD::Sound sound) {
    // This must come after `onEnter`, which would overwrite it with the default sound.
    hitSound = sound;
    whistleRamp = false;
}

void View_chapter2_P20_golpe::easeIn() {
    changeWhistleBy(whistleStep);
    if (whistleVolume > 0.99) schedule("easeOut", whistleFall, [this](float) { easeOut(); });
}

void View_chapter2_P20_golpe::easeOut() {
    changeWhistleBy(-whistleStep);
}

void View_chapter2_P20_golpe::changeWhistleBy(double step) {
    whistleVolume = static_cast<float>(whistleVolume + step);
    whistleChannel.setVolume(whistleVolume);
}

}  // namespace vantry
