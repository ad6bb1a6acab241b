#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The door ("puerta") of a safe ("caja fuerte"), which opens once and stays open. `armed` while it is shut.
class SafeDoor : public ElementView {
public:
    void onEnter() override;

    /// "Open". Returns the seconds that it takes, or 0 when the door is open already.
    float abrir() { return open("fx_chapter2_p27_cajafuerte"); }

protected:
    explicit SafeDoor(const char* skeletonName) : skeletonName(skeletonName) {}
    float open(const std::string& sound);

private:
    const char* const skeletonName;
};

/// The safe in the cellar. Its page opens it as a `SafeDoor`.
class View_chapter2_P27_puerta : public SafeDoor {
public:
    PLX_SCENE_CLASS(View_chapter2_P27_puerta)

    View_chapter2_P27_puerta() : SafeDoor("spine_chapter2_p27_puerta") {}

    /// Opens with a sound of its own. False when the door is open already.
    bool abrir();
};
using View_chapter2_P27_puertaReader = Reader<View_chapter2_P27_puerta>;

/// The safe that holds the letter.
class View_chapter3_P6_puerta : public SafeDoor {
public:
    PLX_SCENE_CLASS(View_chapter3_P6_puerta)

    View_chapter3_P6_puerta() : SafeDoor("spine_chapter3_p6_puerta") {}
};
using View_chapter3_P6_puertaReader = Reader<View_chapter3_P6_puerta>;

}  // namespace vantry
