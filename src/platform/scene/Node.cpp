/*
 * Keeps the tree of nodes: who is whose child, the order in which siblings are drawn, and how a
 * subtree enters and leaves the stage. Children sit in an internal and an ordinary list, each
 * sorted by z-order, then arrival, and drawing and isDrawnAbove rely on that same order. Hooks may
 * change the tree while it is being worked on, so methods hold references, go over copies or a
 * Walk, and look at the parent or owner again before they go on. Timing and touches are handed to
 * the Scheduler and the EventDispatcher.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <tuple>

#include "platform/action/Action.h"
#include "platform/action/Scheduler.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Scene.h"

namespace vantry {

/// A walk over a node's children as they are now, which survives whatever the visited nodes do to the tree.
/// All walks share one stack, so none allocates once it has grown to the depth of the scene.
class Node::Walk {
public:
    // Pushes four groups in drawing order: internal, then ordinary children with a negative
    // z-order, then internal and ordinary ones from zero up. Internal children at -1 and 2 with
    // ordinary ones at -3 and 0 give -1, -3, 2, 0.
    explicit Walk(Node& parent) : parent(&parent), first(stack().size()) {
        const auto behind = [](const Node* child) { return child->zOrder < 0; };
        for (const bool wanted : {true, false}) {
            for (const Children* list : {&parent.internalChildren, &parent.children}) {
                for (const auto& child : *list) {
                    if (behind(child) == wanted) stack().push_back(child);
                }
            }
            (wanted ? firstInFront : end) = stack().size();
        }
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    ~Walk() {
        // Each reference leaves the stack before it is released, because the release may destroy a
        // node and run code that walks again.
        while (stack().size() > first) {
            const RefPtr<Node> last = std::move(stack().back());
            stack().pop_back();
        }
    }

    void behind(auto visit) const { over(first, firstInFront, visit); }
    void inFront(auto visit) const { over(firstInFront, end, visit); }
    void all(auto visit) const { over(first, end, visit); }

private:
    static Children& stack() {
        static Immortal<Children> nodes;
        return *nodes;
    }

    void over(std::size_t from, std::size_t to, auto visit) const {
        // By index, since a nested walk may grow the stack and move its storage. A child that has
        // left this parent since the walk began is passed over.
        for (std::size_t i = from; i < to; ++i) {
            if (Node& child = *stack()[i]; child.parent == parent) visit(child);
        }
    }

    RefPtr<Node> parent;
    std::size_t first;
    std::size_t firstInFront = 0;
    std::size_t end = 0;
};

// Children and components may outlive the node if something else holds them, so their pointers
// back to it are cleared.
Node::~Node() {
    Scheduler::instance().forget(*this);
    EventDispatcher::instance().forget(*this);
    for (const auto& component : components) component->owner = nullptr;
    for (const auto& child : children) child->parent = nullptr;
    for (const auto& child : internalChildren) child->parent = nullptr;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, contentSize});
}

// Skew acts on a point first, then scale, then rotation, as the right-hand factor of a product
// applies first.
Transform Node::getNodeToParentTransform() const {
    Transform transform{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        const float cosine = std::cos(toRadians(rotation));
        const float sine = std::sin(toRadians(rotation));
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    if (skew != Vec2{}) {
        transform =
            transform * Transform{{1, std::tan(toRadians(skew.y))}, {std::tan(toRadians(skew.x)), 1}, {}};
    }
    // Puts the anchor point on the position. A 100 by 50 node with anchor (0.5, 0.5), scale 2 and
    // position (200, 100) gets the origin (200 - 100, 100 - 50) = (100, 50).
    transform.origin = position - transform.applyToVector(anchorPoint * contentSize.toVec2());
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    const Transform toParent = getNodeToParentTransform();
    return parent ? parent->getNodeToWorldTransform() * toParent : toParent;
}

ColorF Node::getDisplayedColor() const {
    const ColorF own = ColorF::from(color, opacity);
    // The recursion climbs until it meets a node that takes no colour from its parent.
    return parent && (parent->cascading || internal) ? own * parent->getDisplayedColor() : own;
}

Scene* Node::getScene() {
    return parent ? parent->getScene() : dynamic_cast<Scene*>(this);
}

void Node::setLocalZOrder(int z) {
    if (z == zOrder) return;
    zOrder = z;
    if (!parent) return;
    // Holds the node while it is in neither list, as the list's reference may be the last.
    const RefPtr<Node> self = this;
    std::erase(parent->listHolding(*this), self);
    parent->insertInOrder(this);
}

Node* Node::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find(getChildren(), childName, &Node::name);
    return found == getChildren().end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(getChildren(), childTag, &Node::tag);
    return found == getChildren().end() ? nullptr : found->get();
}

void Node::addChild(Node* child, int z) {
    adopt(child, z, false);
}

void Node::addInternalChild(Node* child, int z) {
    adopt(child, z, true);
}

void Node::adopt(Node* child, int z, bool asInternal) {
    if (!verify(child && child != this && !child->parent, "A child must exist and have no parent yet"))
        return;
    const RefPtr<Node> held = child;
    child->parent = this;
    child->zOrder = z;
    child->internal = asInternal;
    insertInOrder(child);
    // Comes last, so that the child finds its parent and its place among the siblings when it
    // enters.
    if (running) child->onEnter();
}

void Node::insertInOrder(Node* child) {
    static std::uint64_t arrivals = 0;
    child->arrival = ++arrivals;
    Children& list = listHolding(*child);
    // Lands after equal z-orders: into -1, 0, 0, 2 a new 0 goes in at index 3. The fresh arrival
    // number tells isDrawnAbove the same.
    list.insert(std::ranges::upper_bound(list, child->zOrder, {}, &Node::zOrder), child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent == this) detach(child, cleanup);
}

void Node::detach(Node* child, bool cleanup) {
    const RefPtr<Node> held = child;
    // Exit and clean-up run while the parent is still set, so the child can still reach its scene.
    if (child->running) child->onExit();
    if (cleanup) child->cleanup();
    // Either may have moved the child on already.
    if (child->parent != this) return;
    child->parent = nullptr;
    std::erase(listHolding(*child), held);
}

void Node::removeAllChildren(bool cleanup) {
    // Goes over a copy, since removals change the list. Calling the virtual removeChild lets an
    // override drop its own records; internal children stay.
    for (const auto& child : Children(getChildren())) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (!parent) return;
    // An internal child bypasses the virtual removeChild, so overrides are not told of a child
    // that was never added through addChild.
    if (internal) {
        parent->detach(this, cleanup);
    } else {
        parent->removeChild(this, cleanup);
    }
}

void Node::moveToParent(Node* newParent, int z) {
    const RefPtr<Node> self = this;
    removeFromParent();
    newParent->addChild(this, z);
}

bool Node::isDrawnAbove(const Node& other) const {
    // A node's place is the list of its ancestors' places among their siblings. Its own drawing comes
    // between the children behind it and those in front.
    using Place = std::tuple<int, bool, int, std::uint64_t>;
    const auto placeOf = [](const Node* node) {
        std::vector<Place> path{{0, false, 0, 0}};
        for (; node; node = node->parent) {
            path.emplace_back(node->zOrder < 0 ? -1 : 1, !node->internal, node->zOrder, node->arrival);
        }
        std::ranges::reverse(path);
        return path;
    };
    // Paths compare from the root down. A child at z-order -1 has -1 where its parent has the
    // closing 0, so it lies below the parent's own drawing; a child at 0 has 1 there and lies
    // above. A node is not above itself.
    return placeOf(this) > placeOf(&other);
}

void Node::addComponent(Component* component) {
    if (!verify(component && !component->owner, "A component must exist and have no owner yet")) return;
    components.emplace_back(component);
    component->owner = this;
    component->onAttached();
    if (running) component->onEnter();
}

void Node::removeComponent(Component* component) {
    if (!component || component->owner != this) return;
    const RefPtr<Component> held = component;
    if (running) component->onExit();
    component->owner = nullptr;
    std::erase(components, held);
}

void Node::forEachComponent(void (Component::*hook)()) {
    // The copy keeps the components alive and the loop valid when a hook adds or removes some.
    // Those removed meanwhile are skipped.
    for (const auto& component : std::vector(components)) {
        if (component->owner == this) (component.get()->*hook)();
    }
}

void Node::onEnter() {
    // Set first, so that a child added by a hook enters through adopt; the check on the child then
    // keeps it from entering twice. If a hook takes this node off the stage, the remaining
    // children do not enter.
    running = true;
    forEachComponent(&Component::onEnter);
    Walk(*this).all([this](Node& child) {
        if (running && !child.running) child.onEnter();
    });
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit does not enter. Children leave before
    // the components, the reverse of onEnter.
    running = false;
    Walk(*this).all([this](Node& child) {
        if (!running && child.running) child.onExit();
    });
    forEachComponent(&Component::onExit);
}

void Node::onExitTransitionDidStart() {
    Walk(*this).all([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::cleanup() {
    // Taken before anything is cancelled, so that the node and its children stay alive while
    // actions and callbacks are dropped.
    const Walk walk(*this);
    stopAllActions();
    // Must agree with what the Scheduler forgets, or a later scheduleUpdate would take the node
    // for scheduled and do nothing.
    updateScheduled = false;
    Scheduler::instance().forget(*this);
    walk.all([](Node& child) { child.cleanup(); });
}

void Node::scheduleUpdate() {
    if (!std::exchange(updateScheduled, true)) Scheduler::instance().scheduleUpdate(*this);
}

void Node::unscheduleUpdate() {
    if (std::exchange(updateScheduled, false)) Scheduler::instance().unscheduleUpdate(*this);
}

void Node::schedule(std::string_view key, Timing timing, std::function<void(float)> callback) {
    Scheduler::instance().schedule(*this, key, timing, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback) {
    schedule(key, {.repeat = 0, .delay = delay}, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(*this, key);
}

void Node::runAction(Action* action) {
    if (verify(action && !action->getTarget(), "An action must exist and not be running yet")) {
        Scheduler::instance().runAction(*this, *action);
    }
}

void Node::runAction(Action* action, int actionTag) {
    if (action) action->tag = actionTag;
    runAction(action);
}

void Node::stopActionByTag(int actionTag) {
    Scheduler::instance().stopActions(*this,
                                      [actionTag](const Action& other) { return other.tag == actionTag; });
}

void Node::stopAllActions() {
    Scheduler::instance().stopActions(*this, [](const Action&) { return true; });
}

bool Node::hasRunningActions() const {
    return Scheduler::instance().hasActions(*this);
}

void Node::addTouchListener(TouchListener listener) {
    EventDispatcher::instance().listen(*this, std::move(listener));
}

void Node::addMultiTouchListener(MultiTouchListener listener) {
    EventDispatcher::instance().listenToAllTouches(*this, std::move(listener));
}

void Node::visit(Renderer& renderer, const Transform& parentTransform) {
    if (visible) drawWithChildren(renderer, parentTransform * getNodeToParentTransform());
}

void Node::drawWithChildren(Renderer& renderer, const Transform& transform, const Node* skipped) {
    const auto visitChild = [&](Node& child) {
        if (&child != skipped) child.visit(renderer, transform);
    };
    // One walk serves both halves, so a child added while drawing waits for the next draw.
    const Walk walk(*this);
    walk.behind(visitChild);
    draw(renderer, transform);
    walk.inFront(visitChild);
}

}  // namespace vantry
