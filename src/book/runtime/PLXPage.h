#pragma once

#include <functional>

#include "book/runtime/PLXManager.h"

namespace vantry {

/// The root node of a page's scene file.
class PLXPage : public Node {
public:
    /// The page that the reader's requests go to. Null between a turn and the moment the next page enters,
    /// and when the scene's root is of another class.
    static PLXPage* current();

    bool init() override;
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;

    /// What an arrow or a swipe asks for. A page that lacks some of its data may never reach the end of its
    /// own steps, so it simply turns.
    void requestTurn(Direction direction);

    virtual void fadeMusicDidEnd() {}
    virtual void showMenu();
    /// A page with steps of its own overrides these, and calls them when no step is left.
    virtual void turnForwardPage();
    virtual void turnBackPage();

    /// From the moment the next page is built. The page's timers still run then, but it turns nothing.
    bool isLeaving() const { return manager->currentPageNode != this; }

protected:
    /// For a turn that the page makes by itself: runs `turn` now or, while the menu is still closing, as soon
    /// as turning is allowed; never once the page is leaving.
    void whenTurningIsAllowed(std::function<void()> turn);
    static void turnFlashOff();

    PLXManager* manager = nullptr;

private:
    void resetHubDefaults();
    void bringMusicUp();
    void turn(Direction direction);

    int missingReportsAtStart = 0;
    std::function<void()> waitingTurn;
};

}  // namespace vantry
