#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

// Places are in world points, times in seconds, angles in degrees.

namespace vantry {

/// What a recogniser saw. A handler that wants to keep one holds it in a `RefPtr`.
class TGesture : public Ref {
public:
    /// Counted from 0 for each kind. A pan, pinch or rotation keeps its id for as long as it lasts.
    int getID() const { return id; }
    void setID(int newID) { id = newID; }
    Vec2 getLocation() const { return location; }
    void setLocation(Vec2 point) { location = point; }

private:
    int id = 0;
    Vec2 location;
};

/// A single or a double tap.
class TGestureTap : public TGesture {
public:
    int getNumClicks() const { return numClicks; }
    void setNumClicks(int clicks) { numClicks = clicks; }

private:
    int numClicks = 0;
};

/// A finger that has been held still for the threshold.
class TGestureLongPress : public TGesture {
public:
    float getThreshold() const { return threshold; }
    void setThreshold(float seconds) { threshold = seconds; }

private:
    float threshold = 0;
};

/// A lone finger's movement since its previous move.
class TGesturePan : public TGesture {
public:
    Vec2 getTranslation() const { return translation; }
    void setTranslation(Vec2 step) { translation = step; }

private:
    Vec2 translation;
};

/// The distance between two fingers, as a multiple of the distance between their reference points.
class TGesturePinch : public TGesture {
public:
    float getScale() const { return scale; }
    void setScale(float factor) { scale = factor; }

private:
    float scale = 0;
};

/// A turn of two fingers about the location, clockwise.
class TGestureRotation : public TGesture {
public:
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

private:
    float rotation = 0;
};

/// A quick stroke that started at the location.
class TGestureSwipe : public TGesture {
public:
    Vec2 getEndLocation() const { return endLocation; }
    void setEndLocation(Vec2 point) { endLocation = point; }
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }

private:
    Vec2 endLocation;
    float duration = 0;
};

/// What the owner of a recogniser implements. The recogniser ignores the results.
class TGestureHandler {
public:
    virtual bool onGestureTap(TGestureTap*) { return false; }
    virtual bool onGestureLongPress(TGestureLongPress*) { return false; }
    virtual bool onGesturePan(TGesturePan*) { return false; }
    virtual bool onGesturePinch(TGesturePinch*) { return false; }
    virtual bool onGestureRotation(TGestureRotation*) { return false; }
    virtual bool onGestureSwipe(TGestureSwipe*) { return false; }

protected:
    ~TGestureHandler() = default;
};

}  // namespace vantry
