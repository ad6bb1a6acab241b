#pragma once

#include "book/pages/StoryPage.h"
#include "book/toolkit/physics/DraggableBox.h"

namespace vantry {

/// A page whose picture, "image", the reader pushes about with a finger.
class PaintingPage : public StoryPage {
public:
    void onEnter() override;
    void onExit() override;

protected:
    /// Whatever the page adds to its picture before that becomes a body.
    virtual void decorate(Node* /*picture*/) {}

private:
    void createPaintingPhysics();

    RefPtr<DraggableBox> draggable;
};

/// A letter on a desk. Its words are a dialog, which travels with it.
class chapter1_p11 : public PaintingPage {
public:
    PLX_SCENE_CLASS(chapter1_p11)

private:
    void decorate(Node* picture) override;
};
using chapter1_p11Reader = Reader<chapter1_p11>;

/// A portrait on the palace wall.
class chapter1_p21 : public PaintingPage {
public:
    PLX_SCENE_CLASS(chapter1_p21)
};
using chapter1_p21Reader = Reader<chapter1_p21>;

/// The author's likeness, at the end of the biography.
class biografia_p2 : public PaintingPage {
public:
    PLX_SCENE_CLASS(biografia_p2)
};
using biografia_p2Reader = Reader<biografia_p2>;

}  // namespace vantry
