#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/action/Action.h"
#include "platform/action/Timing.h"
#include "platform/base/CallList.h"

namespace vantry {

/// Keeps what nodes have asked to happen in time; they reach it through their own operations.
class Scheduler {
public:
    static Scheduler& instance();

    /// One frame: the actions, the updates, the scheduled calls, then what other threads handed over.
    /// Within each, first come first served; what is added meanwhile waits for the next frame.
    void step(float dt);

    void runAction(Node& node, Action& action);
    void stopActions(const Node& node, const std::function<bool(const Action&)>& matches);
    bool hasActions(const Node& node) const;

    void scheduleUpdate(Node& node);
    void unscheduleUpdate(const Node& node);
    void schedule(Node& node, std::string_view key, Timing timing, std::function<void(float)> callback);
    void unschedule(const Node& node, std::string_view key);

    /// Drops all that is kept for the node, calling nothing.
    void forget(const Node& node);

private:
    struct RunningAction {
        Node* node;
        RefPtr<Action> action;
    };

    struct Timer {
        Node* node;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        int repeatsLeft;
        /// The length of the present wait, and how much of it has passed.
        float wait;
        double waited = 0;
    };

    void advance(RunningAction& running, float dt);
    void advance(Timer& timer, float dt);

    CallList<RunningAction> actions;
    CallList<Node*> updates;
    CallList<Timer> timers;
};

}  // namespace vantry
