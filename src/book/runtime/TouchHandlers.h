#pragma once

#include "platform/input/Touch.h"

namespace vantry {

/// How pages and elements hear touches: each claims every touch, swallows none, and overrides what it needs.
class TouchHandlers {
public:
    virtual bool onTouchBegan(Touch*, Event*) { return true; }
    virtual void onTouchMoved(Touch*, Event*) {}
    virtual void onTouchEnded(Touch*, Event*) {}
    virtual void onTouchCancelled(Touch*, Event*) {}

protected:
    ~TouchHandlers() = default;
};

}  // namespace vantry
