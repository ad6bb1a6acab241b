// The actions that change one property of a node.

#include "platform/action/Actions.h"
#include "platform/scene/Node.h"

namespace vantry {
namespace {

/// Leads a value from what `read` gives at the start to what `aim` makes of that.
template <class Read, class Aim, class Write>
class Tween : public Action {
public:
    Tween(float seconds, Read read, Aim aim, Write write)
        : Action(seconds), read(read), aim(aim), write(write) {}

    // The starting value is read here, not on construction, so a tween that begins later sets out
    // from what the node has by then.
    void start(Node& node) override {
        Action::start(node);
        from = std::invoke(read, node);
    }

    // At each step `aim` gets the stored start, not the current value, so the end does not shift
    // with the tween's own writes.
    void update(float progress) override {
        using std::lerp;
        // Unqualified, so that floats take `std::lerp` while `Vec2` finds the one in its own
        // namespace.
        std::invoke(write, *getTarget(), lerp(from, aim(from), progress));
    }

private:
    Read read;
    Aim aim;
    Write write;
    std::invoke_result_t<Read, Node&> from{};
};

template <class Read, class Aim, class Write>
Action* tween(float seconds, Read read, Aim aim, Write write) {
    return make<Tween<Read, Aim, Write>>(seconds, read, aim, write);
}

// An aim that ignores the start, for tweens with a fixed end.
auto towards(auto value) {
    return [value](auto) { return value; };
}

/// Follows `path(start, progress)`.
template <class Path>
class Move : public Action {
public:
    Move(float seconds, Path path) : Action(seconds), path(path) {}

    void start(Node& node) override {
        Action::start(node);
        from = lastWritten = node.getPosition();
        drift = {};
    }

    void update(float progress) override {
        // Whatever else has moved the node since the last step stays on top of this move.
        drift += getTarget()->getPosition() - lastWritten;
        // Drift is added to the path's result and `from` stays as it was. Moving by (10, 0) from
        // (0, 0), a node that something else lifts by 3 at the halfway point (5, 0) ends at (10,
        // 3).
        lastWritten = path(from, progress) + drift;
        getTarget()->setPosition(lastWritten);
    }

private:
    Path path;
    Vec2 from;
    Vec2 lastWritten;
    Vec2 drift;
};

template <class Path>
Action* moveAlong(float seconds, Path path) {
    return make<Move<Path>>(seconds, path);
}

}  // namespace

// Any drift is added to `destination` too, so the node ends exactly there only if nothing else
// moved it.
Action* moveTo(float seconds, Vec2 destination) {
    return moveAlong(seconds, [=](Vec2 from, float t) { return lerp(from, destination, t); });
}

Action* moveBy(float seconds, Vec2 displacement) {
    return moveAlong(seconds, [=](Vec2 from, float t) { return from + displacement * t; });
}

Action* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 destination) {
    return moveAlong(seconds, [=](Vec2 from, float t) {
        const Vec2 middle = lerp(firstControl, secondControl, t);
        // Blends four points pairwise down to one, which gives a cubic Bézier curve: `from` at 0,
        // `destination` at 1.
        return lerp(lerp(lerp(from, firstControl, t), middle, t),
                    lerp(middle, lerp(secondControl, destination, t), t), t);
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(
        seconds,
        [](Node& node) {
            return Vec2{node.getScaleX(), node.getScaleY()};
        },
        towards(Vec2{scaleX, scaleY}), [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

Action* rotateTo(float seconds, float degrees) {
    // Starts from the same angle, written so that it lies within half a turn of the end.
    const auto nearby = [degrees](Node& node) {
        // From 10 to 350 the difference is 340 and its remainder -20, so the tween runs from 370
        // down to 350, a turn of 20.
        return degrees - std::remainder(degrees - node.getRotation(), 360.0f);
    };
    return tween(seconds, nearby, towards(degrees), &Node::setRotation);
}

// The end is not wrapped: by 720 from 30 aims at 750.
Action* rotateBy(float seconds, float degrees) {
    return tween(
        seconds, &Node::getRotation, [degrees](float from) { return from + degrees; }, &Node::setRotation);
}

Action* skewTo(float seconds, Vec2 degrees) {
    return tween(seconds, &Node::getSkew, towards(degrees), &Node::setSkew);
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    // Blends in floats and rounds only on writing, so 127.5 is set as 128.
    return tween(
        seconds, [](Node& node) -> float { return node.getOpacity(); }, towards(static_cast<float>(opacity)),
        [](Node& node, float value) { node.setOpacity(static_cast<std::uint8_t>(std::lround(value))); });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

}  // namespace vantry
