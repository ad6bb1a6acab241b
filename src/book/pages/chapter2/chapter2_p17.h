#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

class Beggar;
class PLXParallax;
class SmokingBeggar;

/// A crowded street, longer than the screen. The view follows the rich to its start; from then on a finger
/// or a tilt pans it, and the arrows step between its start, its middle and its end.
class chapter2_p17 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p17)

    void onEnter() override;
    void update(float dt) override;
    void turnForwardPage() override;
    void turnBackPage() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    void registerElements() override;

    void findBeggars();
    void slideIn();
    void makeLayers();
    void placeWords();
    void startCrowd();
    void armBeggars(bool armed);
    void setDialogOpacity(std::uint8_t opacity);
    void sendRichBack();
    void moveToStop(float x, float seconds);

    /// Its x says where the street stands: 0 at the start, and less further on.
    Node* layers() const;

    PLXParallax* parallax = nullptr;
    Node* beggars = nullptr;
    Beggar* pobre1 = nullptr;
    SmokingBeggar* pobre2 = nullptr;
    SmokingBeggar* pobre3 = nullptr;
    Node* dialog1 = nullptr;
    Node* dialog2 = nullptr;

    bool touchBeganAtEnd = false;
    /// Until the crowd starts, the page can be left backwards although the street is not live.
    bool earlyBackTurn = true;
    bool richTurnPending = true;
};
using chapter2_p17Reader = Reader<chapter2_p17>;

}  // namespace vantry
