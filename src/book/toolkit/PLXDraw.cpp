/*
 * Paints by rendering brush sprites into a texture that keeps what was drawn before. Each touch
 * goes through the same path: it begins with a few stamps and a particle system, strokes fill the
 * gap between two touch positions, and its end lets the particles die away. A map ties touches to
 * their systems, while the particle layer holds the systems themselves, so the two must be cleared
 * together.
 */
#include "book/toolkit/PLXDraw.h"

#include "book/runtime/MenuEvents.h"
#include "book/runtime/PLXManager.h"
#include "platform/action/Actions.h"
#include "platform/base/Journal.h"
#include "platform/base/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace vantry {
namespace {

// New particle systems wait here until a stroke moves them to the finger.
constexpr Vec2 outOfSight{-10000, -10000};
constexpr float particleLingerTime = 2.0f;

float minimumOrRandom(float minimum, float maximum, bool random) {
    return random ? randomBetween(minimum, maximum) : minimum;
}

MenuEvents* menu() {
    Node* root = hub().menuRootNode;
    // Null without a menu, or when the root's parent does not handle menu events. Callers check
    // for it.
    return root ? dynamic_cast<MenuEvents*>(root->getParent()) : nullptr;
}

}  // namespace

bool PLXDraw::init() {
    if (!Node::init()) return false;
    addMultiTouchListener({.began = std::bind_front(&PLXDraw::onTouchesBegan, this),
                           .moved = std::bind_front(&PLXDraw::onTouchesMoved, this),
                           .ended = std::bind_front(&PLXDraw::onTouchesEnded, this),
                           .cancelled = std::bind_front(&PLXDraw::onTouchesCancelled, this)});
    return true;
}

void PLXDraw::onEnter() {
    Node::onEnter();
    // Made on the first entry only, so the painting outlives leaving and entering again.
    if (!canvas) {
        canvas = RenderTexture::create(visibleSize());
        canvas->setPosition(visibleSize().center());
        addChild(canvas);
        addChild(particleLayer = Node::create());
    }
    if (menu()) menu()->setOnHideMenuAnimationEndedEventListener([this] { removeAllParticles(); });
}

void PLXDraw::onExit() {
    // The listener captures `this`, so it must not stay behind once the node has left.
    if (menu()) menu()->removeOnHideMenuAnimationEndedEventListener();
    Node::onExit();
}

void PLXDraw::update(float dt) {
    Node::update(dt);
    paintSound.update(dt);
}

bool PLXDraw::chechTouch(const Touch* touch) const {
    // Without a "rect" child the whole screen takes paint.
    const Node* area = getChildByName("rect");
    return enabled && (!area || area->getBoundingBox().contains(touch->getLocation()));
}

void PLXDraw::onTouchesBegan(const Touches& touches, Event*) {
    for (const Touch* touch : touches) {
        // With no step between them these stamps land on one point, where they build up a denser
        // first dab.
        if (chechTouch(touch)) stamp(stampsOnBegin, convertToNodeSpace(touch->getLocation()), {});
        // Also for a touch outside the area, since the finger may slide in later.
        createParticle(touch);
    }
}

void PLXDraw::onTouchesMoved(const Touches& touches, Event*) {
    for (const Touch* touch : touches) {
        ParticleSystem* particles = particlesOf(touch);
        if (chechTouch(touch)) {
            paintStroke(touch, particles);
        } else if (particles) {
            // The finger has left the area. `paintStroke` restarts the system if it comes back.
            particles->stop();
        }
    }
}

void PLXDraw::paintStroke(const Touch* touch, ParticleSystem* particles) {
    if (particles && !particles->isEmitting()) particles->restart();

    const Vec2 current = convertToNodeSpace(touch->getLocation());
    // Strokes run backwards, from where the finger is now to where it was.
    const Vec2 wayBack = convertToNodeSpace(touch->getPreviousLocation()) - current;
    const float distance = wayBack.length();
    // Shorter moves leave no stamp. This also keeps the division below away from zero.
    if (distance <= 1) return;

    // About one stamp per point of the way. From (100, 50) to (103, 54) the distance is 5 and the
    // step (-0.6, -0.8), so five stamps run from (103, 54) back to (100.6, 50.8).
    const int count = static_cast<int>(distance);
    const Vec2 step = wayBack / distance;
    stamp(count, current, step);
    // The last stamp lies nearest the previous position, so the particles trail the finger a
    // little.
    if (particles && drawMode && particlesFollow)
        particles->setPosition(current + step * static_cast<float>(count - 1));
    paintSound.noteMovement();
}

void PLXDraw::stamp(int count, Vec2 first, Vec2 step) {
    Texture* brush = TextureCache::instance().load(brushImage);
    if (!brush) return reportMissing(brushImage);
    canvas->render([&](Renderer& renderer) {
        for (int i = 0; i < count; ++i) {
            // A new sprite for each stamp, so that each draws its own random opacity, rotation and
            // scale.
            const RefPtr<Sprite> sprite = getSpriteWithProperties(brush);
            sprite->setPosition(first + step * static_cast<float>(i));
            sprite->visit(renderer, {});
        }
    });
}

RefPtr<Sprite> PLXDraw::getSpriteWithProperties(Texture* brush) const {
    auto sprite = makeRef<Sprite>();
    sprite->setTexture(brush);
    // The fraction is dropped: 14.9 becomes 14.
    sprite->setOpacity(static_cast<std::uint8_t>(static_cast<int>(getBrushOpacity())));
    sprite->setRotation(getBrushRotation());
    if (useColor) sprite->setColor(brushColor);
    sprite->setScale(drawMode ? getBrushScaleDraw() : getBrushScaleErase());
    // Erasing uses the same brush; only the blending and the range of scales differ.
    if (!drawMode) sprite->setBlendFunc(BlendFunc::erase());
    return sprite;
}

float PLXDraw::getBrushOpacity() const {
    return minimumOrRandom(minOpacity, maxOpacity, randomOpacity);
}

float PLXDraw::getBrushRotation() const {
    return minimumOrRandom(minRotation, maxRotation, randomRotation);
}

float PLXDraw::getBrushScaleDraw() const {
    return minimumOrRandom(minScaleDraw, maxScaleDraw, randomScaleDraw);
}

float PLXDraw::getBrushScaleErase() const {
    return minimumOrRandom(minScaleErase, maxScaleErase, randomScaleErase);
}

ParticleSystem* PLXDraw::particlesOf(const Touch* touch) const {
    // A lookup with `[]` would add a null entry for an unknown touch.
    const auto found = touchParticles.find(touch->getId());
    return found == touchParticles.end() ? nullptr : found->second;
}

void PLXDraw::createParticle(const Touch* touch) {
    if (particleFile.empty()) return;
    particlesFollow = true;
    ParticleSystem* particles = ParticleSystem::create(particleFile);
    if (!particles) return reportMissing(particleFile);
    particles->setSpace(ParticleSpace::world);
    particles->setPosition(outOfSight);
    particles->setScale(particleScale);
    touchParticles[touch->getId()] = particles;
    particleLayer->addChild(particles);
}

void PLXDraw::removeParticle(const Touches& touches) {
    for (const Touch* touch : touches) {
        if (ParticleSystem* particles = particlesOf(touch)) removeParticleLogic(particles);
        // The entry goes at once, though the system lingers, so no later touch with this id can
        // reach a system that is dying away.
        touchParticles.erase(touch->getId());
    }
}

void PLXDraw::removeParticleLogic(ParticleSystem* particles) {
    // Ends the emission only; particles already in the air get the linger time to fade.
    particles->stop();
    // The call holds the system, which `removeAllParticles` may take away first.
    runAction(after(particleLingerTime, [held = RefPtr(particles)] { held->removeFromParent(); }));
}

void PLXDraw::removeAllParticles() {
    // The map holds plain pointers, which must not outlast the children removed below. Fingers
    // still down paint on without particles.
    touchParticles.clear();
    // The layer does not exist before the first entry.
    if (particleLayer) particleLayer->removeAllChildren();
}

}  // namespace vantry
