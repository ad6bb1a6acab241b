#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The blow ("golpe"), and the whistle ("pitido") that it leaves in the ears. The custom property "1"
/// chooses the figure of the flashback.
class View_chapter2_P20_golpe : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P20_golpe)

    void onEnter() override;

    /// Strikes the one blow that there is, whatever its name.
    void startAnimation(std::string_view name);
    /// Another sound for the blow, with no whistle after it.
    void setFx(FMOD::Sound sound);

private:
    void easeIn();
    void easeOut();
    void changeWhistleBy(double step);

    FMOD::Sound hitSound;
    FMOD::Channel whistleChannel;
    float whistleVolume = 0;
    bool whistleRamp = true;
};
using View_chapter2_P20_golpeReader = Reader<View_chapter2_P20_golpe>;

}  // namespace vantry
