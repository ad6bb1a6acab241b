#pragma once

#include <string>

#include "platform/input/EventDispatcher.h"
#include "platform/render/ProgramState.h"

namespace vantry {

/// A shader program for sprites, which is linked again whenever the graphics context has been recreated.
class PLXEffect : public Ref {
public:
    PLXEffect();

    /// False, and a report, when the file is missing or does not compile.
    bool initGLProgramState(const std::string& fragmentFile);
    ProgramState* getGLProgramState() const { return programState; }

private:
    RefPtr<ProgramState> programState;
    Subscription rendererRecreatedListener;
};

}  // namespace vantry
