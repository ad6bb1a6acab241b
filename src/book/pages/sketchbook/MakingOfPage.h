#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// Shows, without words, how an illustration is made: each tap on it plays the next of four steps, round
/// and round. A step lasts `stepTime`, and takes no tap meanwhile.
class MakingOfPage : public StoryPage {
public:
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    static constexpr float stepTime = 2;

    virtual bool isOnPicture(Vec2 location) const = 0;

    virtual void showFrozenFigures() = 0;
    virtual void moveWithBones() = 0;
    virtual void showColour() = 0;
    virtual void clearAway() = 0;

    /// Fades that last a step.
    static void bringIn(std::initializer_list<Node*> nodes);
    static void takeAway(std::initializer_list<Node*> nodes);

private:
    void playNextStep();

    bool armed = true;
    int step = 0;
};

}  // namespace vantry
