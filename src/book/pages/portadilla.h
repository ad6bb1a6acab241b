#pragma once

#include "book/pages/StoryPage.h"
#include "platform/skeleton/Skeleton.h"

namespace vantry {

/// A chapter's title page ("portadilla"). Its title stands still until the reader touches it or turns.
class portadilla : public StoryPage {
public:
    PLX_SCENE_CLASS(portadilla)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch*, Event*) override { armed = false; }
    void turnForwardPage() override;

private:
    void cueMusic(const std::string& chapterDigit);
    void addTitle();
    void animate();

    Skeleton* title = nullptr;
    std::string animationName;
    bool armed = true;
};
using portadillaReader = Reader<portadilla>;

}  // namespace vantry
