// The actions that give others their place in time.
//
// A call among them may stop the very action that holds it, so each looks at its own target again after
// handing control to an inner one.

#include <algorithm>

#include "platform/action/Actions.h"
#include "platform/scene/Node.h"

namespace vantry {
namespace {

// A target marks an action as running, so one that was not reached, or has already stopped, does
// not get a stop() without a start.
void stopIfRunning(Action& action) {
    if (action.getTarget()) action.stop();
}

class Delay : public Action {
public:
    using Action::Action;
    void update(float) override {}
};

class Call : public Action {
public:
    explicit Call(std::function<void(Node&)> function) : Action(0), function(std::move(function)) {}
    void update(float) override { function(*getTarget()); }

private:
    std::function<void(Node&)> function;
};

/// Plays each of its actions from a moment of its own: sequences and spawns differ only in those moments.
class Timeline : public Action {
public:
    enum class Order { successive, simultaneous };

    // Durations are read here, so they must be final. delay(1), fadeIn(2) and a call get the
    // moments 0, 1 and 3 in a sequence, with a length of 3; in a spawn all begin at 0 and the
    // length is 2.
    Timeline(const std::vector<Action*>& actions, Order order) : Action(0) {
        for (Action* action : actions) {
            const double begins = order == Order::successive ? length : 0;
            cues.push_back({action, begins});
            length = std::max(length, begins + action->getDuration());
        }
        setDuration(static_cast<float>(length));
    }

    void start(Node& node) override {
        Action::start(node);
        // Lets the same timeline play again, as repeatForever() needs.
        for (Cue& cue : cues) cue.over = false;
    }

    void update(float progress) override {
        const double now = progress * length;
        for (Cue& cue : cues) {
            // Cues stand in order of their moments, so the first that is not due ends the search.
            // The target is looked at again because a call in the cue before may have stopped this
            // timeline.
            if (!getTarget() || !hasReached(now, cue.begins)) return;
            if (!cue.over) play(cue, now - cue.begins);
        }
    }

    void stop() override {
        for (const Cue& cue : cues) stopIfRunning(*cue.action);
        Action::stop();
    }

private:
    struct Cue {
        RefPtr<Action> action;
        double begins;
        bool over = false;
    };

    void play(Cue& cue, double elapsed) {
        Action& action = *cue.action;
        // Started only when reached, so a step takes its starting values from what the steps
        // before it left.
        if (!action.getTarget()) action.start(*getTarget());
        cue.over = hasReached(elapsed, action.getDuration());
        // A step that is over gets exactly 1, however late the frame; this also spares a zero
        // duration the division.
        action.update(cue.over ? 1 : static_cast<float>(std::max(elapsed, 0.0) / action.getDuration()));
        // The update may have stopped the timeline, and this action with it.
        if (cue.over) stopIfRunning(action);
    }

    std::vector<Cue> cues;
    double length = 0;
};

/// An action that runs another for as long as it runs itself.
class Wrapper : public Action {
public:
    explicit Wrapper(Action* inner) : Action(inner->getDuration()), inner(inner) {}

    void start(Node& node) override {
        Action::start(node);
        inner->start(node);
    }

    void stop() override {
        stopIfRunning(*inner);
        Action::stop();
    }

protected:
    RefPtr<Action> inner;
};

class Ease : public Wrapper {
public:
    using Curve = float (*)(float t, float rate);

    Ease(Action* inner, Curve curve, float rate) : Wrapper(inner), curve(curve), rate(rate) {}
    void update(float progress) override { inner->update(curve(progress, rate)); }

private:
    Curve curve;
    float rate;
};

class RepeatForever : public Wrapper {
public:
    using Wrapper::Wrapper;

    void update(float progress) override { inner->update(progress); }

    // Returns false even at the end of a pass, so it runs until something stops it. With passes of
    // 1 s and 1.25 s counted, the next pass begins 0.25 s in; after 2.5 s, whole passes are
    // dropped and 0.5 s remains.
    bool advance(float dt) override {
        intoPass += dt;
        if (!inner->advance(dt) || !getTarget()) return false;

        // The next pass gets the rest of the frame, so that a wheel does not stutter once a turn.
        intoPass = getDuration() > 0 ? std::fmod(std::max(intoPass - getDuration(), 0.0), getDuration()) : 0;
        // A new start takes new starting values, so that a rotateBy() goes on from where the last
        // pass ended.
        inner->stop();
        inner->start(*getTarget());
        if (intoPass > 0) inner->advance(static_cast<float>(intoPass));
        return false;
    }

private:
    double intoPass = 0;
};

float curveIn(float t, float rate) {
    return std::pow(t, rate);
}

float curveOut(float t, float rate) {
    return std::pow(t, 1 / rate);
}

// At rate 2, t = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75 gives the mirror image, 1 - 0.125 =
// 0.875.
float curveInOut(float t, float rate) {
    return t < 0.5f ? curveIn(2 * t, rate) / 2 : 1 - curveIn(2 - 2 * t, rate) / 2;
}

}  // namespace

Action* delay(float seconds) {
    return make<Delay>(seconds);
}

Action* call(std::function<void()> function) {
    return make<Call>([function = std::move(function)](Node&) { function(); });
}

Action* after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action* removeSelf() {
    return make<Call>([](Node& node) { node.removeFromParent(); });
}

Action* easeIn(Action* action, float rate) {
    return make<Ease>(action, curveIn, rate);
}

Action* easeOut(Action* action, float rate) {
    return make<Ease>(action, curveOut, rate);
}

Action* easeInOut(Action* action, float rate) {
    return make<Ease>(action, curveInOut, rate);
}

Action* sequence(const std::vector<Action*>& steps) {
    return make<Timeline>(steps, Timeline::Order::successive);
}

Action* spawn(const std::vector<Action*>& actions) {
    return make<Timeline>(actions, Timeline::Order::simultaneous);
}

Action* repeatForever(Action* action) {
    return make<RepeatForever>(action);
}

}  // namespace vantry
