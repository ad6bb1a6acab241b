#pragma once

#include "platform/base/Ref.h"

namespace vantry {

class Node;

/// A change to a node over time. The ready-made ones are in Actions.h; a new kind overrides `update`.
class Action : public Ref {
public:
    /// A duration of zero or less completes on the first step.
    explicit Action(float duration) : duration(duration > 0 ? duration : 0) {}

    float getDuration() const { return duration; }
    /// Null unless the action is running.
    Node* getTarget() const { return target; }

    /// An override calls this first.
    virtual void start(Node& node);
    /// Shows the state at `progress`, 0 to 1. The last call of a full run passes exactly 1.
    virtual void update(float progress) = 0;
    /// Called once for every start, whether the action ran out or was stopped. An override calls this last.
    virtual void stop() { target = nullptr; }

    /// Moves on by `dt` seconds; true when the action has run out.
    virtual bool advance(float dt);

    int tag = -1;

protected:
    void setDuration(float seconds) { duration = seconds; }

private:
    float duration;
    double elapsed = 0;
    Node* target = nullptr;
};

}  // namespace vantry
