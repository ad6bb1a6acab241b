/*
 * Draws three simple changes of scene and makes all four kinds for callers. The fade shows one
 * scene at a time under a veil, the cross-fade lays a picture of the old scene over the new one,
 * and the slide moves both side by side. How far each has come follows from the `progress` passed
 * to `draw`.
 */
#include "platform/transition/Transitions.h"

#include "platform/render/Renderer.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Scene.h"
#include "platform/transition/PageTurn.h"

namespace vantry {
namespace {

class Fade : public Transition {
public:
    Fade(float seconds, Color through) : Transition("fade", seconds), through(through) {}

    void draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) override {
        (progress < 0.5f ? outgoing : incoming).visit(renderer, {});
        ColorF veil = ColorF::from(through);
        // 0 at both ends, 0.5 at progress 0.25 and 1 in the middle, where the full veil hides the
        // switch of scenes. This replaces the alpha of `through`.
        veil.a = 1 - std::abs(2 * progress - 1);
        renderer.fillRect({{}, renderer.getViewSize()}, veil);
    }

private:
    Color through;
};

class CrossFade : public Transition {
public:
    explicit CrossFade(float seconds) : Transition("cross-fade", seconds) {}

    void draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) override {
        Texture* leaving = picture.take(renderer, [&] {
            renderer.clear(ColorF::from(Color::black()));
            outgoing.visit(renderer, {});
        });
        incoming.visit(renderer, {});
        // Only the old picture fades, over a new scene drawn in full. As one flat quad, its
        // overlapping parts fade together instead of showing through each other.
        const Pixel tint = Pixel::from({1, 1, 1, 1 - progress});
        renderer.drawQuad({leaving}, makeQuad({{}, renderer.getViewSize()}, tint, {{}, {1, 1}}));
    }

private:
    Snapshot picture;
};

class SlideIn : public Transition {
public:
    SlideIn(float seconds, Side from) : Transition("slide", seconds), from(from) {}

    void draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) override {
        const float start = renderer.getViewSize().width * (from == Side::right ? 1 : -1);
        // Fast at first, then slowing. From the right on a view 1000 wide, progress 0.5 leaves
        // 0.25: the incoming scene is at 250 and the outgoing one at -750, one width apart as at
        // any progress.
        const float remaining = (1 - progress) * (1 - progress);
        drawAt(renderer, outgoing, start * (remaining - 1));
        drawAt(renderer, incoming, start * remaining);
    }

private:
    /// Clipped, for pages reach beyond the screen's edges.
    static void drawAt(Renderer& renderer, Scene& scene, float x) {
        renderer.clipToBox({{x, 0}, renderer.getViewSize()}, [&] {
            scene.visit(renderer, {.origin = {x, 0}});
        });
    }

    Side from;
};

}  // namespace

// The factories return the base type, so `Fade`, `CrossFade` and `SlideIn` can stay in the unnamed
// namespace and change without touching callers.
Transition* fadeTransition(float seconds, Color through) {
    return make<Fade>(seconds, through);
}

Transition* crossFadeTransition(float seconds) {
    return make<CrossFade>(seconds);
}

Transition* slideInTransition(float seconds, Side from) {
    return make<SlideIn>(seconds, from);
}

Transition* pageTurnTransition(float seconds, bool backwards) {
    return make<PageTurn>(seconds, backwards);
}

}  // namespace vantry
