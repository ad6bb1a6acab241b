/*
 * Loads a fragment shader into a program state and relinks that state's program on each
 * renderer-recreated event; before a load, or after a failed one, the event does nothing.
 */
#include "book/toolkit/lights/PLXEffect.h"

#include "book/runtime/PLXShaders.h"
#include "platform/render/Program.h"

namespace vantry {

PLXEffect::PLXEffect() {
    rendererRecreatedListener = EventDispatcher::instance().listen(-1, "event_renderer_recreated", [this] {
        if (programState) programState->getProgram().link();
    });
}

bool PLXEffect::initGLProgramState(const std::string& fragmentFile) {
    programState = PLXShaders::initGLProgramState(fragmentFile, false);
    return programState != nullptr;
}

}  // namespace vantry
