#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// One of three people in conversation. They stand close, so each answers only to a tap on the area that the
/// scene file gives it as its first child.
class Talker : public ElementView {
public:
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    explicit Talker(const char* skeletonName) : skeletonName(skeletonName) {}

    /// The animation that answers this tap.
    virtual std::string_view nextAnswer() { return "tap"; }

private:
    const char* skeletonName;
    Node* hitArea = nullptr;
};

/// The priest ("cura"), whose patience wears thin.
class View_chapter2_P11_cura : public Talker {
public:
    PLX_SCENE_CLASS(View_chapter2_P11_cura)
    View_chapter2_P11_cura() : Talker("spine_chapter2_p11_cura") {}

    void onEnter() override;

private:
    std::string_view nextAnswer() override;

    int tapCount = 1;
};
using View_chapter2_P11_curaReader = Reader<View_chapter2_P11_cura>;

/// Renholt, who listens.
class View_chapter2_P11_renholt : public Talker {
public:
    PLX_SCENE_CLASS(View_chapter2_P11_renholt)
    View_chapter2_P11_renholt() : Talker("spine_chapter2_p11_renholt") {}
};
using View_chapter2_P11_renholtReader = Reader<View_chapter2_P11_renholt>;

/// Maelis, who asks.
class View_chapter2_P11_maelis : public Talker {
public:
    PLX_SCENE_CLASS(View_chapter2_P11_maelis)
    View_chapter2_P11_maelis() : Talker("spine_chapter2_p11_maelis") {}
};
using View_chapter2_P11_maelisReader = Reader<View_chapter2_P11_maelis>;

}  // namespace vantry
