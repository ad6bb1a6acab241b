#pragma once

#include "book/views/chapter2/StreetFigure.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {

/// Mixed into a page that plays the beggars' gestures itself: there a gesture does not arm them for a tap.
class DirectsBeggars {
protected:
    ~DirectsBeggars() = default;
};

/// A beggar ("pobre"), with an emitter that follows the bone "ref".
class Beggar : public Bystander {
public:
    void initSpine() override;
    void startAnimation() override;
    void update(float dt) override;

protected:
    explicit Beggar(const char* name) : Bystander(name, name) {}

    /// The child of that name, stopped, and from now on kept at the bone.
    ParticleSystem* attachEmitter(std::string_view name);

private:
    Bone refBone;
    ParticleSystem* emitter = nullptr;
};

/// The beggar who blinks, and spits ("escupitajo") as he gestures.
class View_chapter2_P17_pobre1 : public Beggar {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_pobre1)
    View_chapter2_P17_pobre1() : Beggar("pobre1") {}

    void initSpine() override;
    void startAnimation() override;

private:
    ParticleSystem* spit = nullptr;
};
using View_chapter2_P17_pobre1Reader = Reader<View_chapter2_P17_pobre1>;

/// A beggar whose smoke ("humo") rises once the page restarts it.
class SmokingBeggar : public Beggar {
public:
    void initSpine() override;

    ParticleSystem* smoke = nullptr;

protected:
    using Beggar::Beggar;
};

class View_chapter2_P17_pobre2 : public SmokingBeggar {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_pobre2)
    View_chapter2_P17_pobre2() : SmokingBeggar("pobre2") {}
};
using View_chapter2_P17_pobre2Reader = Reader<View_chapter2_P17_pobre2>;

class View_chapter2_P17_pobre3 : public SmokingBeggar {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_pobre3)
    View_chapter2_P17_pobre3() : SmokingBeggar("pobre3") {}
};
using View_chapter2_P17_pobre3Reader = Reader<View_chapter2_P17_pobre3>;

}  // namespace vantry
