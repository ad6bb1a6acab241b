#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace vantry {

class Renderer;
class Scene;

/// How one scene gives way to the next. The director keeps the time; a transition only draws.
class Transition : public Ref {
public:
    Transition(std::string style, float duration) : style(std::move(style)), duration(duration) {}

    /// `progress` runs from 0 to 1.
    virtual void draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) = 0;

    /// Its name in the journal.
    const std::string style;
    const float duration;
};

}  // namespace vantry
