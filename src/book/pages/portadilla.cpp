#include "book/pages/portadilla.h"

#include "book/runtime/PLXSpine.h"

namespace vantry {
namespace {

struct MusicCue {
    float delay;
    int track;
    const char* pageParameter;
};

MusicCue musicCueFor(const std::string& chapterDigit) {
    if (chapterDigit == "1") return {0, 1, "pags_ch1"};
    if (chapterDigit == "2") return {3, 2, "pags_ch2_a"};
    return {chapterDigit == "3" ? 2.0f : 3.0f, 4, "pags_ch3"};
}

constexpr PerDevice<float> titleScale{.tablet = 1.0f, .phone = 0.65f};
/// The words stand in the middle of the screen, and a phone's title hangs above their box: on a 640 × 1136
/// phone its origin lies 190 below the foot, which is 758 below their middle, and it keeps to that on every
/// phone.
constexpr float phoneTitleBelowWords = 1136.0f / 2 + 190;

}  // namespace

void portadilla::onEnter() {
    const std::string chapterDigit = customPropertyOf(*this);
    cueMusic(chapterDigit);
    animationName = "portadilla" + chapterDigit;
    addTitle();
    // Last, so that the text lies over the title.
    StoryPage::onEnter();
}

void portadilla::cueMusic(const std::string& chapterDigit) {
    const MusicCue cue = musicCueFor(chapterDigit);
    runAction(after(cue.delay, [this, cue] {
        // The page may be turning away by now: the music is then the next page's to choose.
        if (isLeaving()) return;
        audio().loadAndPlayMusic(cue.track);
        audio().setParameter(cue.pageParameter, static_cast<float>(bookModel().getCurrentPage()));
    }));
}

void portadilla::addTitle() {
    title = PLXSpine::loadSpineNamed("", 1, "", "Common/spine_chapter1_p1_portadilla");
    const Size screen = visibleSize();
    title->setPosition({screen.width / 2, manager->isIpad() ? 0 : screen.height / 2 - phoneTitleBelowWords});
    title->setScale(titleScale);
    title->setAnimation(0, animationName, false).setTimeScale(0);
    addChild(title);
}

void portadilla::animate() {
    if (std::exchange(armed, false)) title->setAnimation(0, animationName, false);
}

bool portadilla::onTouchBegan(Touch*, Event*) {
    animate();
    return true;
}

void portadilla::turnForwardPage() {
    if (armed) {
        animate();
    } else {
        StoryPage::turnForwardPage();
    }
}

}  // namespace vantry
