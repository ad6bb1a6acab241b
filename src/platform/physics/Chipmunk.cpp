/*
 * Makes the physics space and frees the library's objects for their handles. The deleters of
 * bodies, constraints and shapes first take the object out of the space that holds it, if one
 * does, so resetting a handle is enough.
 */
#include "platform/physics/Chipmunk.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace vantry {
namespace {

/// Discards what is printed while it lives.
class MutedStdout {
public:
    MutedStdout() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        pointAt(nowhere);
    }
    MutedStdout(const MutedStdout&) = delete;
    MutedStdout& operator=(const MutedStdout&) = delete;
    ~MutedStdout() { pointAt(original); }

private:
    // Flushing first sends text still in the buffer to the file that was current when it was
    // printed, not to the next one.
    static void pointAt(int file) {
        std::fflush(stdout);
        dup2(file, STDOUT_FILENO);
        close(file);
    }

    // Initialised before the constructor's body runs, so it still refers to the real stdout.
    const int original = dup(STDOUT_FILENO);
};

}  // namespace

PhysicsHandle<cpSpace> createSpace() {
    // The first space prints a banner, and stdout belongs to the control channel.
    const MutedStdout muted;
    return PhysicsHandle<cpSpace>(cpSpaceNew());
}

void FreePhysicsObject::operator()(cpBody* body) const {
    if (cpSpace* space = cpBodyGetSpace(body)) cpSpaceRemoveBody(space, body);
    cpBodyFree(body);
}

void FreePhysicsObject::operator()(cpConstraint* constraint) const {
    if (cpSpace* space = cpConstraintGetSpace(constraint)) cpSpaceRemoveConstraint(space, constraint);
    cpConstraintFree(constraint);
}

void FreePhysicsObject::operator()(cpShape* shape) const {
    if (cpSpace* space = cpShapeGetSpace(shape)) cpSpaceRemoveShape(space, shape);
    cpShapeFree(shape);
}

void FreePhysicsObject::operator()(cpSpace* space) const {
    cpSpaceFree(space);
}

}  // namespace vantry
