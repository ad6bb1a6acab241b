/*
 * Keeps a particle emitter on a beggar's bone and times it with his gesture. initSpine comes
 * first, as it finds the bone and attaches the emitter. After that, update moves the emitter
 * along.
 */
#include "book/views/chapter2/Beggars.h"

namespace vantry {

void Beggar::initSpine() {
    Bystander::initSpine();
    refBone = skeleton->findBone("ref");
    // The move into a layer or under a mask has cancelled it.
    scheduleUpdate();
}

ParticleSystem* Beggar::attachEmitter(std::string_view name) {
    emitter = require<ParticleSystem>(this, name);
    emitter->stop();
    return emitter;
}

// Taps count again once the gesture ends, unless the page directs the beggars. The idle loop is
// queued behind the gesture and becomes the new idleEntry.
void Beggar::startAnimation() {
    playOnce("tap").onEnd([this] {
        if (!dynamic_cast<DirectsBeggars*>(hub().currentPageNode)) armed = true;
    });
    idleEntry = skeleton->queueAnimation(0, "reposo", true);
}

void Beggar::update(float) {
    if (emitter) emitter->setPosition(refBone.getWorldPosition());
}

void View_chapter2_P17_pobre1::initSpine() {
    Beggar::initSpine();
    blink();
    spit = attachEmitter("escupitajo");
}

void View_chapter2_P17_pobre1::startAnimation() {
    Beggar::startAnimation();
    runAction(after(0.2f, [this] { spit->restart(); }));
}

void SmokingBeggar::initSpine() {
    Beggar::initSpine();
    smoke = attachEmitter("humo");
    smoke->setLocalZOrder(skeleton->getLocalZOrder() + 1);
}

}  // namespace vantry
