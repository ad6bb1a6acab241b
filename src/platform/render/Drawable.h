#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Program.h"
#include "platform/scene/Node.h"

namespace vantry {

/// A node that draws triangles, with a program and a blend function that can be changed.
class Drawable : public Node {
public:
    /// Null while the node draws the ordinary way.
    ProgramState* getProgramState() const { return programState; }
    void setProgramState(ProgramState* state) { programState = state; }
    /// Gives the node the program's shared state, unless it has a state of that program already.
    void setProgram(Program& program) {
        if (!programState || &programState->getProgram() != &program)
            programState = &program.getSharedState();
    }

    BlendFunc getBlendFunc() const { return blend; }
    void setBlendFunc(BlendFunc newBlend) { blend = newBlend; }

protected:
    Material materialWith(Texture* texture) const { return {texture, programState, blend}; }

private:
    RefPtr<ProgramState> programState;
    BlendFunc blend;
};

}  // namespace vantry
