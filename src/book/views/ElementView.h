#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "book/runtime/Reader.h"
#include "book/runtime/Require.h"
#include "book/runtime/SoundEffects.h"
#include "book/runtime/TouchHandlers.h"
#include "platform/action/Actions.h"
#include "platform/base/Random.h"
#include "platform/skeleton/Skeleton.h"

namespace vantry {

/// One character or prop of a page. It builds its figure when it enters, and its page finds it by name.
///
/// Most figures share these animations: "reposo" (at rest), "caminar" (walking), "parpadeo" (a blink).
class ElementView : public Node, public TouchHandlers {
public:
    bool init() override;
    /// An element that is moved to a new parent enters again. This takes the old figure away, so an override
    /// calls it and then builds as if for the first time.
    void onEnter() override;

    /// Blinks now and from time to time, until a blink finds `canBlink` false.
    void blink();

    /// The first skeleton that was added; what the operations below act on.
    Skeleton* skeleton = nullptr;
    /// Whether a one-shot reaction may start.
    bool armed = true;
    bool canBlink = true;

protected:
    /// The pause between blinks is `shortestPause` plus up to `pauseRange` seconds.
    struct BlinkRhythm {
        enum class Pause { afterTheBlink, fromItsStart };

        Pause counts = Pause::afterTheBlink;
        float shortestPause = 1;
        float pauseRange = 1.5f;
        int track = 1;
    };
    static constexpr BlinkRhythm blinkByTimer{BlinkRhythm::Pause::fromItsStart, 2, 1.5f, 1};

    /// At the element's place in the drawing order, unless overridden.
    virtual void listenForTouches();

    /// Loads a skeleton by its name, and adds it at the element's origin.
    Skeleton* addSkeleton(const std::string& name, const std::string& sharedAtlas = {});

    using AnimationPair = std::pair<std::string_view, std::string_view>;
    void mix(std::initializer_list<AnimationPair> pairs, float seconds = 0.3f);
    /// Mixes the two into each other.
    void mixBothWays(std::string_view first, std::string_view second);

    TrackEntry loop(std::string_view animation, int track = 0);
    TrackEntry playOnce(std::string_view animation, int track = 0);
    /// Plays `animation` once and then loops `afterwards`. Returns the entry of the first.
    TrackEntry playOnce(std::string_view animation, std::string_view afterwards, int track = 0);
    /// The usual answer to a tap: disarmed while `animation` plays, then armed again and back at rest.
    TrackEntry react(std::string_view animation = "tap");

    /// Whether the touch lies on the skeleton, or on a child of the element.
    bool hits(const Touch* touch) const;
    bool hits(const Touch* touch, const Node* child) const;

    BlinkRhythm blinkRhythm;

private:
    std::vector<RefPtr<Skeleton>> figures;
};

}  // namespace vantry
