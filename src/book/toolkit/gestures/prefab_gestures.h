#pragma once

#include "book/runtime/Reader.h"
#include "book/toolkit/FrictionSound.h"
#include "book/toolkit/gestures/TSimpleGestureRecognizer.h"
#include "platform/scene/WeakNode.h"

namespace vantry {

/// A picture, its first child, that one finger drags and two turn. A scene file places two as siblings, named
/// "imagen1" and "imagen2" (image). The custom property, if any, names the sound of dragging.
class prefab_gestures : public Node, public TGestureHandler {
public:
    PLX_SCENE_CLASS(prefab_gestures)

    bool init() override;
    void initGestureRecognizer();
    void onEnter() override;

    bool onGestureRotation(TGestureRotation* gesture) override;

    bool TouchBegan(Touch* touch, Event* event);
    void TouchMoved(Touch* touch, Event* event);
    void TouchEnded(Touch* touch, Event* event);
    void TouchCancelled(Touch* touch, Event* event);

private:
    void findImages();
    bool hits(const Touch* touch);
    /// The counter that goes with this node's name; null for any other name.
    int* ownCounter();
    int imageTouches() const { return imageOneTouches + imageTwoTouches; }
    bool bothImagesAreTurning() const;

    void follow(Vec2 step);
    void letGo(const Touch* touch);
    void countReleaseInside();
    void countReleaseOutside();

    /// Every finger that this node has claimed, on its picture or not.
    int fingersDown = 0;
    /// The fingers on the picture; counted only when there are both images.
    int touchCount = 0;
    /// The same, always counted, but only under the name that matches.
    int imageOneTouches = 0;
    int imageTwoTouches = 0;
    /// Lets one release outside the picture lower `imageOneTouches` to 0.
    bool pendingOutsideRelease = false;

    WeakNode imageOne;
    WeakNode imageTwo;
    bool bothImages = false;

    float rotationOffset = 0;
    FrictionSound dragSound{*this, 1984};
    RefPtr<TSimpleGestureRecognizer> recognizer;
};
using prefab_gesturesReader = Reader<prefab_gestures>;

}  // namespace vantry
