/*
 * Drives the running actions, per-frame updates and timers of nodes, in that order within a
 * step(), and then runs what was posted to the main thread. An inactive node is passed over but
 * keeps its entries, so its actions and timers go on later from where they stood. Callbacks may
 * stop what is being served, so both advance() methods check the state again after handing over
 * control.
 */
#include "platform/action/Scheduler.h"

#include "platform/base/Immortal.h"
#include "platform/base/MainThread.h"
#include "platform/scene/Node.h"

namespace vantry {

Scheduler& Scheduler::instance() {
    static Immortal<Scheduler> scheduler;
    return *scheduler;
}

void Scheduler::step(float dt) {
    // Each node is held while it is served: it may remove itself.
    actions.forEach([&](RunningAction& running) {
        if (const RefPtr<Node> node = running.node; node->isActive()) advance(running, dt);
    });
    updates.forEach([&](const RefPtr<Node>& node) {
        if (node->isActive()) node->update(dt);
    });
    timers.forEach([&](Timer& timer) {
        if (const RefPtr<Node> node = timer.node; node->isActive()) advance(timer, dt);
    });
    MainThread::runPosted();
}

void Scheduler::advance(RunningAction& running, float dt) {
    Action& action = *running.action;
    // If a callback has stopped the action, stopActions() has already taken it off the list and
    // called stop(), so nothing is left to do.
    if (!action.advance(dt) || !action.getTarget()) return;
    actions.remove(running);
    action.stop();
}

void Scheduler::advance(Timer& timer, float dt) {
    const auto isScheduled = [&] {
        // Compared by address, since the callback may have put another timer under the same node
        // and key.
        return timers.find([&](const Timer& other) { return &other == &timer; });
    };

    timer.waited += dt;
    // Catches up after a long frame: at an interval of 0.5, a wait of 1.2 s makes two calls of 0.5
    // and leaves 0.2. An interval of 0 hands over the whole time waited, once a step.
    while (hasReached(timer.waited, timer.wait)) {
        const float passed = timer.wait > 0 ? timer.wait : static_cast<float>(timer.waited);
        timer.waited -= passed;
        timer.wait = timer.interval;
        // A count of 2 gives three calls, the last after removal; a negative count is not lowered,
        // so the timer repeats until unscheduled.
        if (timer.repeatsLeft == 0) timers.remove(timer);
        if (timer.repeatsLeft > 0) --timer.repeatsLeft;

        timer.callback(passed);
        if (timer.interval <= 0 || !isScheduled() || !timer.node->isActive()) return;
    }
}

void Scheduler::runAction(Node& node, Action& action) {
    actions.add({&node, &action});
    action.start(node);
}

void Scheduler::stopActions(const Node& node, const std::function<bool(const Action&)>& matches) {
    actions.forEach([&](RunningAction& running) {
        if (running.node != &node || !matches(*running.action)) return;
        actions.remove(running);
        running.action->stop();
    });
}

bool Scheduler::hasActions(const Node& node) const {
    return actions.find([&](const RunningAction& running) { return running.node == &node; });
}

void Scheduler::scheduleUpdate(Node& node) {
    updates.add(&node);
}

void Scheduler::unscheduleUpdate(const Node& node) {
    updates.removeIf([&](const Node* scheduled) { return scheduled == &node; });
}

void Scheduler::schedule(Node& node, std::string_view key, Timing timing,
                         std::function<void(float)> callback) {
    // One timer per node and key: the new one replaces the old.
    unschedule(node, key);
    timers.add({.node = &node,
                .key = std::string(key),
                .callback = std::move(callback),
                .interval = timing.interval,
                .repeatsLeft = timing.repeat,
                .wait = timing.delay > 0 ? timing.delay : timing.interval});
}

void Scheduler::unschedule(const Node& node, std::string_view key) {
    timers.removeIf([&](const Timer& timer) { return timer.node == &node && timer.key == key; });
}

void Scheduler::forget(const Node& node) {
    actions.removeIf([&](const RunningAction& running) { return running.node == &node; });
    unscheduleUpdate(node);
    timers.removeIf([&](const Timer& timer) { return timer.node == &node; });
}

}  // namespace vantry
